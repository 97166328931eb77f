/*
 * Checks the marsh-forest stations one by one: the maker with its vessels, the combiner with its
 * piles, the trees and the work table. Pure rules such as ProductOfRotation and ProductOf are
 * tried from tables of cases; the rest runs in a started level, where the driver's taps and drags
 * go in and the stations' getters tell what came of them. Records are changed through SetGoods
 * before Start, since the stations take their counts when they are built. Much of the checking is
 * about time, so the seconds stepped in one place decide what the next lines may expect.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/GameControl.h"
#include "data/DataGame.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenGoodsLayer.h"
#include "kitchens/MaterialBrew.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"
#include "kitchens/marshforest/MarshForestGoodsCompound.h"
#include "kitchens/marshforest/MarshForestGoodsFoodLeft.h"
#include "kitchens/marshforest/MarshForestGoodsMaterialMake.h"
#include "kitchens/marshforest/MarshForestGoodsTreeBotany.h"
#include "kitchens/marshforest/MarshForestGoodsYcMake.h"
#include "kitchens/marshforest/MarshForestLevelDriver.h"
#include "kitchens/marshforest/MarshForestPoints.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "support/TestDriver.h"

using namespace marsh_layout;

namespace {

using Maker = MarshForestGoodsYcMake;
using Trees = MarshForestGoodsTreeBotany;

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Where a picture stands on the screen.
engine::Vec2 WorldPoint(const engine::Node* node)
{
    // A node's position is given in its parent's coordinates, so it is the parent that converts
    // it.
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

} // namespace

// A boundary belongs to the third below it: 120 is still product 0 and 240 still product 1. A full
// 360 counts as the end of the last third and does not wrap round to product 0.
TEST(MarshForestMaker, ThePointerStopsOnTheThirdItPointsAt)
{
    struct Case { float degrees; int product; };
    const Case kCases[] = {{0, 0}, {60, 0}, {120, 0}, {120.5f, 1}, {240, 1}, {240.5f, 2}, {359, 2}, {360, 2}};
    for (const Case& c : kCases)
        EXPECT_EQ(Maker::ProductOfRotation(c.degrees), c.product) << c.degrees;
}

// Follows one use of the maker from the opening tap to the product in its vessel. The steps are
// timed against each other, so a changed duration shifts the angles expected further down.
TEST(MarshForestMaker, TheSelectorAppearsThenTurnsOnceEveryTwoSecondsAndAPickMakesOneProduct)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    GameLayerMarshForest* kitchen = marsh.Marsh();
    Maker* maker = kitchen->GetYcMake();
    ASSERT_EQ(maker->GetState(), Maker::kIdle);

    // A tap is a tap: nothing is held, the trash lid does not move.
    marsh.Game().TouchDown(kMaker);
    // The maker is opened by this touch yet not carried, so moving on to the trash must leave the
    // lid alone.
    EXPECT_FALSE(kitchen->IsMoveBusy());
    marsh.Game().TouchMove(kTrashCan);
    EXPECT_FALSE(kitchen->IsTrashLidOpen());
    marsh.Game().TouchUp(kTrashCan);
    ASSERT_NE(maker->GetSelector(), nullptr);
    EXPECT_EQ(maker->GetState(), Maker::kBusy);

    // Stops short of the half second the selector takes to appear; the 0.15 s stepped after the
    // tap carry it to 0.55 s, just into the turning.
    marsh.Game().StepSeconds(0.4f);
    marsh.Game().Tap(kMaker);
    EXPECT_EQ(maker->GetState(), Maker::kBusy) << "no pick while the selector appears";
    EXPECT_NE(maker->GetSelector(), nullptr);
    marsh.Game().StepSeconds(0.15f);
    ASSERT_EQ(maker->GetState(), Maker::kSpinning);
    // 1.05 s into its first turn, then 0.15 s into its second.
    marsh.Game().StepSeconds(1.0f);
    // A turn of 360 degrees in 2 s is 180 degrees a second, and 1.05 s of it make 189. The
    // tolerance of 4 degrees is about 0.02 s of turning.
    EXPECT_NEAR(maker->GetPointer()->getRotation(), 189, 4);
    marsh.Game().StepSeconds(1.1f);
    // By now 2.15 s have been turned; less the full turn of 2 s, the remaining 0.15 s make 27
    // degrees.
    EXPECT_NEAR(maker->GetPointer()->getRotation(), 27, 4) << "a new turn starts from 0";

    // Past 140 the pointer is well within the middle third, 120 to 240, so the tap picks product
    // 1.
    ASSERT_TRUE(marsh.StepUntil([maker] { return maker->GetPointer()->getRotation() > 140; }, 3));
    marsh.Game().Tap(kMaker);
    EXPECT_EQ(maker->GetSelector(), nullptr);
    ASSERT_NE(maker->GetMaking(), nullptr);
    marsh.Game().Tap(kMaker);
    EXPECT_EQ(maker->GetState(), Maker::kBusy) << "a tap while making does nothing";
    // The two steps bracket the making time: 0.1 s before its end the vessel is still empty, and
    // 0.1 s after it the product is there.
    marsh.Game().StepSeconds(maker->MakeSeconds() - 0.1f);
    EXPECT_EQ(maker->VesselCount(1), 0);
    marsh.Game().StepSeconds(0.2f);
    EXPECT_EQ(maker->GetMaking(), nullptr);
    EXPECT_EQ(maker->GetState(), Maker::kIdle);
    EXPECT_EQ(maker->VesselCount(1), 1);
    EXPECT_EQ(maker->VesselCount(0) + maker->VesselCount(2), 0);
}

// Vessel 1 is cut to two places through goods 2 while the other two keep the package's number, so
// both a shortened and a normal vessel are filled.
TEST(MarshForestMaker, ProductsLieOnTheirVesselAndAFullVesselLosesThem)
{
    MarshForestLevelDriver marsh;
    marsh.SetGoods(2, "Num", 2);
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    Maker* maker = marsh.Marsh()->GetYcMake();
    // The inner loop runs to kPlaces inclusive, one call more than there are places, so that even
    // the largest vessel is offered a product it cannot take.
    for (int v = 0; v < Maker::kVessels; ++v) {
        for (int n = 0; n <= Maker::kPlaces; ++n)
            maker->CreateYcVesselFood(v);
        EXPECT_EQ(maker->VesselCount(v), maker->VesselNum(v)) << "vessel " << v;
        const engine::Vec2 vessel = DataGame::LayoutPointTable[GameLayerMarshForest::kRowVessel + v];
        for (int p = 0; p < maker->VesselNum(v); ++p) {
            SCOPED_TRACE(testing::Message() << "vessel " << v << " place " << p);
            // The picture's position is relative to its parent while the vessel and its hit box
            // are compared on the screen, hence the conversion.
            const engine::Vec2 at = WorldPoint(maker->GetPicture(v, p));
            EXPECT_LE(at.distance(vessel), 12) << "every place sits on its vessel";
            EXPECT_TRUE(GameControl::IfRectTouch(maker->GetVesselTouch(v), at));
        }
    }
    EXPECT_EQ(maker->VesselNum(1), 2);

    // The lowest product goes first and a made product lost to a full
    // vessel leaves the maker idle at once.
    marsh.Game().Drag(kVessel[0], kTrashCan);
    // The products above do not move down: place 0 is empty and place 1 keeps its own.
    EXPECT_FALSE(maker->IsOccupied(0, 0));
    EXPECT_TRUE(maker->IsOccupied(0, 1));
    // Vessel 1 is already full with two, so the product made here is lost. MakeProduct still
    // returns true, as it waits for the maker to be idle and not for the vessel to fill.
    ASSERT_TRUE(marsh.MakeProduct(1));
    EXPECT_EQ(maker->VesselCount(1), 2);
    EXPECT_EQ(maker->GetState(), Maker::kIdle);
}

// A record may ask for more places than there are pictures for, or for fewer than none. A count of
// 9 is kept at 5 and -2 at 0, for the vessels, the piles and the trees alike.
TEST(MarshForestStations, CountsBeyondTheArtAreKeptWithinIt)
{
    struct Case { int num; int kept; };
    const Case kCases[] = {{9, 5}, {-2, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.num);
        MarshForestLevelDriver marsh;
        // Goods 1 to 3 set the vessels and 6 to 8 the piles, and the last entry is the trees' own
        // goods.
        for (int goods : {1, 2, 3, 6, 7, 8, Trees::kGoods})
            marsh.SetGoods(goods, "Num", c.num);
        ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
        GameLayerMarshForest* kitchen = marsh.Marsh();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kitchen->GetYcMake()->VesselNum(i), c.kept);
            EXPECT_EQ(kitchen->GetMaterialMake()->PileNum(i), c.kept);
        }
        EXPECT_EQ(kitchen->GetTreeBotany()->TreesInUse(), c.kept);
        // Seven calls overrun five places by two, and with no places at all each call has to do
        // nothing.
        for (int n = 0; n < 7; ++n) {
            kitchen->GetYcMake()->CreateYcVesselFood(0);
            kitchen->GetMaterialMake()->CreateMaterialNeedID(0);
        }
        EXPECT_EQ(kitchen->GetYcMake()->VesselCount(0), c.kept);
        EXPECT_EQ(kitchen->GetMaterialMake()->PileCount(0), c.kept);
    }
}

// The order of the two materials does not count. The gate matters to 10 with 12 alone: 12 with 11
// makes product 1 even with the gate shut. The same material twice gives -1, no product.
TEST(MarshForestCombiner, TwoDifferentMaterialsMakeTheirProduct)
{
    struct Case { int a; int b; bool gate; int product; };
    const Case kCases[] = {{10, 11, true, 0}, {11, 10, true, 0}, {11, 12, true, 1}, {12, 11, false, 1},
                           {10, 12, true, 2}, {12, 10, true, 2}, {10, 12, false, -1}, {10, 10, true, -1},
                           {12, 12, true, -1}};
    for (const Case& c : kCases)
        EXPECT_EQ(MarshForestGoodsMaterialMake::ProductOf(c.a, c.b, c.gate), c.product)
            << c.a << " + " << c.b << (c.gate ? "" : ", gate shut");
}

// Both work places are emptied after each working, whether or not the pair makes something, so a
// wrong pair costs its materials.
TEST(MarshForestCombiner, MaterialsAreLaidWorkedAndUsedUpWhateverTheyMake)
{
    MarshForestLevelDriver marsh;
    // Goods 6 sets the size of pile 0, which the last steps of the test overfill.
    marsh.SetGoods(6, "Num", 1);
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    GameLayerMarshForest* kitchen = marsh.Marsh();
    MarshForestGoodsMaterialMake* combiner = kitchen->GetMaterialMake();

    const int puts = LevelFixture::EffectCount("fangfood2");
    const int spells = LevelFixture::EffectCount("s6_fashu_begin");
    marsh.Game().Tap(kMaterial[2]);
    // A laid material is known by 10 plus its index, so the third one is 12. The value -1 marks an
    // empty work place.
    EXPECT_EQ(combiner->GetWorkPlace(0), 12);
    EXPECT_EQ(LevelFixture::EffectCount("fangfood2"), puts + 1);
    // One material alone does not start the work; the second tap does, even when it brings the
    // same material.
    EXPECT_FALSE(combiner->IsWorking());
    marsh.Game().Tap(kMaterial[2]);
    EXPECT_EQ(combiner->GetWorkPlace(1), 12);
    EXPECT_EQ(LevelFixture::EffectCount("s6_fashu_begin"), spells + 1);
    ASSERT_TRUE(combiner->IsWorking());
    // While it works a material tap is no tap of the combiner's.
    EXPECT_FALSE(combiner->IfTouchGoodsPile(kMaterial[0]));
    marsh.Game().StepSeconds(combiner->MakeSeconds() + 0.1f);
    EXPECT_FALSE(combiner->IsWorking());
    EXPECT_EQ(combiner->GetWorkPlace(0), -1);
    EXPECT_EQ(combiner->GetWorkPlace(1), -1);
    EXPECT_EQ(combiner->GetWorkPicture(0), nullptr);
    for (int pile = 0; pile < 3; ++pile)
        EXPECT_EQ(combiner->PileCount(pile), 0) << "the same material twice makes nothing";

    // Herb and root need the root tea's goods open.
    Store().setBool("Game_Big7_Goods8_Save_Lock", false);
    // The lock key holds true for open goods. The combiner asks for it at each working, since the
    // same station refuses this pair here and makes it a few lines below without being built
    // again.
    ASSERT_TRUE(marsh.Combine(0, 2));
    EXPECT_EQ(combiner->PileCount(2), 0);
    Store().setBool("Game_Big7_Goods8_Save_Lock", true);
    // Laid the other way round than before, so the reopened goods are shown to serve either order.
    ASSERT_TRUE(marsh.Combine(2, 0));
    EXPECT_EQ(combiner->PileCount(2), 1);

    // A pile of one place keeps one stew; the next is lost.
    ASSERT_TRUE(marsh.Combine(0, 1));
    ASSERT_TRUE(marsh.Combine(1, 0));
    // The count stays at 1 after two stews, and the second Combine returned true although its stew
    // was lost.
    EXPECT_EQ(combiner->PileCount(0), 1);
}

// Looks at the combiner's pictures, first while it works and then on a full pile, whose order and
// tilt must agree with what MaterialBrew computes.
TEST(MarshForestCombiner, WorksAndPilesLikeTheCitysMagicStation)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    MarshForestGoodsMaterialMake* combiner = marsh.Marsh()->GetMaterialMake();
    marsh.Game().Tap(kMaterial[0]);
    marsh.Game().Tap(kMaterial[1]);
    ASSERT_TRUE(combiner->IsWorking());
    // Both laid materials pulse, fading and shrinking together; the first
    // step takes them from their laid size into the beat.
    marsh.Game().StepSeconds(0.4f);
    bool dimmed = false;
    // Sixty steps of a sixtieth make one second of pulsing. The scale is checked in each of them,
    // while the fading need only be seen once, as it comes and goes.
    for (int frame = 0; frame < 60; ++frame) {
        marsh.Game().StepSeconds(1.0f / 60);
        for (int place = 0; place < 2; ++place) {
            const engine::Sprite* laid = combiner->GetWorkPicture(place);
            ASSERT_NE(laid, nullptr);
            // The thousandth on either side allows for float rounding at the ends of the beat, 0.8
            // and 0.85.
            EXPECT_GE(laid->getScale(), 0.8f - 1e-3f);
            EXPECT_LE(laid->getScale(), 0.85f + 1e-3f);
            dimmed = dimmed || laid->getOpacity() < 200;
        }
    }
    EXPECT_TRUE(dimmed);
    ASSERT_TRUE(marsh.StepUntil([combiner] { return !combiner->IsWorking(); }, combiner->MakeSeconds() + 1));
    // This first stew is why the filling loop that follows starts at 1: it adds just enough to
    // fill the pile.
    EXPECT_EQ(combiner->PileCount(0), 1);

    // A full pile stacks and tilts its products as the city piles its charges.
    for (int n = 1; n < MarshForestGoodsMaterialMake::kPlaces; ++n)
        combiner->CreateMaterialNeedID(0);
    for (int place = 0; place < MarshForestGoodsMaterialMake::kPlaces; ++place) {
        const engine::Sprite* product = combiner->GetPicture(0, place);
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->getLocalZOrder(), MaterialBrew::PileZ(0, place));
        EXPECT_FLOAT_EQ(product->getRotation(), MaterialBrew::PileRotation(0, place));
        // For pile 0 the layout row is kRowPile plus the place; another pile would need an offset
        // of its own.
        EXPECT_TRUE(product->getPosition().equals(DataGame::LayoutPointTable[GameLayerMarshForest::kRowPile + place]));
    }
}

// Unlike a vessel, which gives up its lowest product first, a pile is taken from the top.
TEST(MarshForestCombiner, TheHighestProductIsTakenAndComesBackWhereItLay)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    MarshForestGoodsMaterialMake* combiner = marsh.Marsh()->GetMaterialMake();
    for (int n = 0; n < 3; ++n)
        combiner->CreateMaterialNeedID(1);
    marsh.Game().StepSeconds(0.5f);
    marsh.Game().TouchDown(kProductPile[1]);
    ASSERT_EQ(combiner->GetHeldPile(), 1);
    // Three products lie in places 0 to 2, so the top one is in place 2.
    EXPECT_EQ(combiner->GetHeldPlace(), 2);
    // The lying product is hidden and not removed while a separate drag sprite stands in for it.
    // That is how it can come back to the very same place.
    EXPECT_FALSE(combiner->GetPicture(1, 2)->isVisible());
    EXPECT_TRUE(combiner->GetDragSprite(1)->isVisible());
    marsh.Game().TouchMove(kFloor);
    marsh.Game().TouchUp(kFloor);
    ASSERT_TRUE(marsh.Settle());
    EXPECT_FALSE(combiner->GetDragSprite(1)->isVisible());
    EXPECT_TRUE(combiner->GetPicture(1, 2)->isVisible());
    EXPECT_FLOAT_EQ(combiner->GetPicture(1, 2)->getScale(), 1.0f);
    // Nothing was lost or doubled on the way: the count is again the three that were made.
    EXPECT_EQ(combiner->PileCount(1), 3);
    EXPECT_EQ(combiner->GetHeldPile(), -1);
}

// Trees ripen two seconds apart, the first at 9 s, in the order 0, 1, 3, 2, 4. With sixteen
// seconds ripe, tree 0 drops its fruit at 25 s.
TEST(MarshForestTrees, FirstFruitsComeApartRipenAndDrop)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    Trees* trees = marsh.Marsh()->GetTreeBotany();
    // The package's top level: six seconds to grow, sixteen ripe.
    ASSERT_EQ(trees->TreesInUse(), 5);
    // Each character is the state of one tree, 1 for a ripe fruit and 0 for none; a tree still
    // growing reads 0 too. The row for 13.1 s, "11010", shows tree 3 ripening before tree 2.
    struct Due { float seconds; const char* states; };
    const Due kDue[] = {{8.9f, "00000"},  {9.1f, "10000"},  {11.1f, "11000"}, {13.1f, "11010"},
                        {15.1f, "11110"}, {17.1f, "11111"}, {24.9f, "11111"}, {25.1f, "01111"}};
    for (const Due& d : kDue) {
        // The times run on within one level, so the rows have to stay in ascending order.
        marsh.fixture.StepTo(d.seconds);
        std::string states;
        for (int t = 0; t < Trees::kTrees; ++t)
            states += char('0' + trees->GetState(t));
        EXPECT_EQ(states, d.states) << "at " << d.seconds << " s";
    }
    EXPECT_EQ(trees->GetFruit(0), nullptr);
}

// Holding a fruit stops its clock and letting go starts it again, so a player can neither lose a
// fruit in the hand nor win it extra time.
TEST(MarshForestTrees, AHeldFruitDoesNotSpoilAndTheGroveGivesTheFirstRipeOne)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    GameLayerMarshForest* kitchen = marsh.Marsh();
    Trees* trees = kitchen->GetTreeBotany();
    // At 11.5 s trees 0 and 1 are ripe, since 9 s and 11 s, so the grove has two to choose from
    // and the next one is not due until 13 s.
    marsh.fixture.StepTo(11.5f);
    ASSERT_EQ(trees->GetState(1), Trees::kRipe);

    // Between the trees: the first ripe one, tree 0.
    marsh.Game().TouchDown(kGrove);
    ASSERT_EQ(trees->GetHeldTree(), 0);
    EXPECT_EQ(trees->GetState(0), Trees::kHeld);
    const int counter = trees->GetCounter(0);
    // Far longer than the sixteen seconds a fruit stays ripe, so one whose count went on would be
    // gone by now.
    marsh.Game().StepSeconds(30);
    EXPECT_EQ(trees->GetState(0), Trees::kHeld);
    EXPECT_EQ(trees->GetCounter(0), counter);
    marsh.Game().TouchMove(kFloor);
    marsh.Game().TouchUp(kFloor);
    ASSERT_TRUE(marsh.Settle());
    EXPECT_EQ(trees->GetState(0), Trees::kRipe);
    // The order and the position go back to what the tree gave the fruit, not to where the finger
    // left it.
    EXPECT_EQ(trees->GetFruit(0)->getLocalZOrder(), 2);
    EXPECT_TRUE(trees->GetFruit(0)->getPosition().equals(DataGame::LayoutPointTable[GameLayerMarshForest::kRowTree]));
    // Its count goes on from where it stood.
    const float left = float(16 - counter);
    // If the count stood at 2, for example, 14 s would be left. The extra second is slack for the
    // point within a second at which the fruit was picked.
    ASSERT_TRUE(marsh.StepUntil([trees] { return trees->GetState(0) == Trees::kNoFruit; }, left + 1));
    EXPECT_EQ(trees->GetCounter(0), 0);

    // A tree picked by its own box.
    ASSERT_TRUE(marsh.RipeFruit(3));
    marsh.Game().Drag(kTree[3], kTrashCan);
    EXPECT_EQ(trees->GetState(3), Trees::kNoFruit);
    EXPECT_FALSE(kitchen->IsMoveBusy());
}

// Num says how many trees grow, counted from tree 0. The hit boxes are made for all five
// regardless.
TEST(MarshForestTrees, TreesOutOfUseNeverGrowButKeepTheirBoxes)
{
    struct Case { int num; const char* states; };
    const Case kCases[] = {{0, "00000"}, {2, "11000"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.num);
        MarshForestLevelDriver marsh;
        marsh.SetGoods(Trees::kGoods, "Num", c.num);
        ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
        Trees* trees = marsh.Marsh()->GetTreeBotany();
        // Late enough for a second fruit: with six seconds to grow after the drop at 25 s, tree 0
        // ripens again at about 31 s and keeps its fruit until about 47 s.
        marsh.fixture.StepTo(40);
        std::string states;
        for (int t = 0; t < Trees::kTrees; ++t) {
            states += char('0' + (trees->GetFruit(t) ? 1 : 0));
            EXPECT_NE(trees->GetTreeTouch(t), nullptr);
        }
        EXPECT_EQ(states, c.states);
    }
}

// Takes the table through its whole range: nothing on it, six leftovers filling it, a seventh
// turned away, and the throw that clears it.
TEST(MarshForestWorkTable, AnEmptyTableGivesNoBundleAndAFullOneTakesNoMore)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    GameLayerMarshForest* kitchen = marsh.Marsh();
    MarshForestGoodsCompound* table = kitchen->GetCompound();
    marsh.Game().TouchDown(kWorkTable);
    // With nothing on the table a touch must not begin a hold, or an empty bundle could be carried
    // about.
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_EQ(table->GetBundle(), nullptr);
    marsh.Game().TouchUp(kWorkTable);

    // Subtracting 13 from a kind gives the leftover pile to drag from. The mixed order shows that
    // places are filled in the order of the drops and not sorted by kind.
    const int kinds[] = {13, 14, 15, 15, 14, 13};
    for (int kind : kinds)
        marsh.DropOn(kLeftover[kind - 13], kWorkTable);
    for (int place = 0; place < 6; ++place)
        EXPECT_EQ(table->GetPile().Kind(place), kinds[place]) << place;
    marsh.DropOn(kLeftover[0], kWorkTable);
    EXPECT_TRUE(kitchen->IsMoveBusy()) << "the seventh flies home";
    ASSERT_TRUE(marsh.Settle());
    // No place is free, which FirstEmpty reports as -1.
    EXPECT_EQ(table->GetPile().FirstEmpty(), -1);
    // The seventh leftover was a 13 as well; had it been laid, three would be counted.
    EXPECT_EQ(table->GetPile().Count(13), 2);

    // The bundle takes the six along, and all six go together.
    marsh.Game().TouchDown(kWorkTable);
    // Asserted because the moves that follow mean nothing unless it is the bundle that is held.
    ASSERT_TRUE(kitchen->GetDragFlag(GameLayerMarshForest::kDragBundle));
    EXPECT_FALSE(table->GetPile().Picture(5)->isVisible());
    marsh.Game().TouchMove(kTrashCan);
    EXPECT_TRUE(kitchen->IsTrashLidOpen());
    marsh.Game().TouchUp(kTrashCan);
    EXPECT_TRUE(table->GetPile().IsEmpty());
    EXPECT_EQ(table->GetBundle(), nullptr);
    EXPECT_EQ(kitchen->GetLevelInMap(), 1);
}

// The kitchen opens its goods while it is built, so the locks are cleared only after Start and a
// second set of stations is made by hand to see them closed.
TEST(MarshForestStations, StationsOfClosedGoodsBuildOnlyTheWorkTable)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    GameLayerMarshForest* kitchen = marsh.Marsh();
    for (int g = 0; g < GameLayerMarshForest::kGoodsCount; ++g)
        Store().setBool("Game_Big7_Goods" + std::to_string(g) + "_Save_Lock", false);

    auto* maker = MarshForestGoodsYcMake::create(kitchen);
    auto* combiner = MarshForestGoodsMaterialMake::create(kitchen);
    auto* leftovers = MarshForestGoodsFoodLeft::create(kitchen);
    auto* trees = MarshForestGoodsTreeBotany::create(kitchen);
    auto* table = MarshForestGoodsCompound::create(kitchen);
    for (engine::Node* station : std::initializer_list<engine::Node*>{maker, combiner, leftovers, trees, table})
        kitchen->addChild(station);
    // A maker without its goods counts as busy and never as idle, so it cannot be opened.
    EXPECT_EQ(maker->GetState(), Maker::kBusy);
    EXPECT_EQ(maker->GetMakerTouch(), nullptr);
    EXPECT_FALSE(maker->IfTouchGoodsPile(kMaker));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(maker->GetVesselTouch(i), nullptr);
        EXPECT_EQ(combiner->GetMaterialTouch(i), nullptr);
        EXPECT_EQ(combiner->GetPileTouch(i), nullptr);
        EXPECT_EQ(leftovers->GetTouch(i), nullptr);
    }
    EXPECT_EQ(trees->GetPileTouch(), nullptr);
    // Over twice the 9 s the first fruit takes on an open tree, so an empty tree here is one that
    // does not grow.
    marsh.Game().StepSeconds(20);
    EXPECT_EQ(trees->GetFruit(0), nullptr);
    EXPECT_NE(table->GetTouchSprite(), nullptr) << "the work table is always built";
}

// Calls station and kitchen operations directly where the other tests go through touches. The
// steps share one level: a leftover laid early on decides which place the next one gets.
TEST(MarshForestStations, OperationsNoScreenCallsDoWhatTheySay)
{
    MarshForestLevelDriver marsh;
    ASSERT_NE(marsh.Start(1, {{0, 0, 0, 250, 0}}), nullptr);
    GameLayerMarshForest* kitchen = marsh.Marsh();
    GameStatus* status = marsh.Level()->GetGameStatus();

    // The maker's selector taken away: the maker is idle and opens it again.
    Maker* maker = kitchen->GetYcMake();
    marsh.Game().Tap(kMaker);
    // One second is past the half second of appearing, so the selector is turning when it is taken
    // away.
    marsh.Game().StepSeconds(1);
    ASSERT_EQ(maker->GetState(), Maker::kSpinning);
    maker->DeleteYcLogo();
    EXPECT_EQ(maker->GetSelector(), nullptr);
    EXPECT_EQ(maker->GetState(), Maker::kIdle);
    marsh.Game().Tap(kMaker);
    EXPECT_NE(maker->GetSelector(), nullptr);

    // The work table's items hide and show.
    marsh.DropOn(kLeftover[1], kWorkTable);
    MarshForestGoodsCompound* table = kitchen->GetCompound();
    table->SetShowVesselMaterial(false);
    // Hiding touches only the picture; the item stays on the table and can be shown again.
    EXPECT_FALSE(table->GetPile().Picture(0)->isVisible());
    table->SetShowVesselMaterial(true);
    EXPECT_TRUE(table->GetPile().Picture(0)->isVisible());
    EXPECT_EQ(table->GetState(), 0);

    // The drop test for a held leftover: false previews, true puts it down.
    marsh.Game().TouchDown(kLeftover[2]);
    // The same point under the table's centre serves both calls, so only the flag makes the
    // difference between them.
    const engine::Vec2 below = kWorkTable - engine::Vec2(0, 50);
    kitchen->FoodMaterialTouch(below, false);
    EXPECT_FLOAT_EQ(table->GetPile().GetPile()->getScale(), 1.1f);
    // Place 1 is the one to watch, as the leftover dropped earlier lies in place 0. It must stay
    // empty, -1, during the preview.
    EXPECT_EQ(table->GetPile().Kind(1), -1);
    kitchen->FoodMaterialTouch(below, true);
    EXPECT_EQ(table->GetPile().Kind(1), 15);
    EXPECT_FALSE(kitchen->IsMoveBusy());
    // Ends the touch begun above. The leftover has already been put down, so this release has
    // nothing left to send home.
    marsh.Game().TouchUp(kFloor);

    // The trash charge is empty; the combiner shows nothing while working.
    kitchen->TrashRecycleMoney();
    kitchen->GetMaterialMake()->WorkingShowAct();
    EXPECT_EQ(status->GetEarnedMoney(), 0);

    // The stations made again answer the touches.
    kitchen->CreateGoodsFunction();
    // The kitchen now has other stations, so pointers fetched before, such as maker and table, no
    // longer stand for them. The checks below ask the kitchen again.
    EXPECT_NE(kitchen->GetYcMake(), maker);
    marsh.DropOn(kLeftover[0], kWorkTable);
    // The leftover goes to place 0, which shows that the new table started empty although the
    // former one held two.
    EXPECT_EQ(kitchen->GetCompound()->GetPile().Kind(0), 13);
    EXPECT_EQ(kitchen->GetMoveFoodID(), -1);
    EXPECT_EQ(kitchen->GetTableNode(), kitchen->GetCounter());
}
