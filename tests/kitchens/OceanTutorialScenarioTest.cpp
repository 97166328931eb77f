/*
 * Walks the ocean kitchen's three tutorials with real touches and checks that each shows its
 * bubble, opens only the station it is teaching, and ends on the right event. The fixture reads
 * the tutorial layer for the step, bubble and gates, and the level for the clock. WalkToTheFlame
 * plays the long dish tutorial up to the point where two tests part: one finishes it, the other
 * tries to spend the flame elsewhere. Changes to goods or to the pending flags have to be made
 * before the level starts, since the tutorial is chosen then.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenChargeStock.h"
#include "kitchens/OceanLevelDriver.h"
#include "kitchens/OceanPoints.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/ocean/OceanGoodsAnBan.h"
#include "kitchens/ocean/OceanGoodsDrinks.h"
#include "kitchens/ocean/OceanGoodsFashu.h"
#include "kitchens/ocean/OceanGoodsPanzi.h"
#include "kitchens/ocean/OceanGoodsYuGan.h"
#include "kitchens/ocean/TeachOceanLayer.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"

using namespace ocean;

namespace {

const engine::Vec2 kBoardFood{527, 267};
constexpr int kOctopusRodGoods = 1;
constexpr int kDrinksGoods = 8;

class OceanTutorial : public OceanLevelDriver
{
public:
    SceneGame* StartTutorial(int level) { return StartPackageLevel(level); }
    int Step() const { return Teach()->GetTeachStep(); }
    bool ClockRuns() const { return Level()->GetGameStatus()->IsClockRunning(); }
    // The bubble background is null in a level that starts without its tutorial, so this and
    // BubbleShown are only for levels that have shown one.
    engine::Vec2 Bubble() const { return Teach()->GetInfoBg()->getPosition(); }
    bool BubbleShown() const { return Teach()->GetInfoBg()->isVisible(); }
    std::string Text() const { return Teach()->GetShownText(); }
    // Builds the key from both numbers, so English(8, 3) looks up en_Scene_3_Teach_ID_8_3. An
    // absent key gives a visible marker instead of an empty string, which a blank bubble could
    // match.
    static std::string English(int textId, int textStep)
    {
        const auto texts = engine::PropertyList::readStringDictionary(TeachLayer::kTextFile);
        const auto found =
            texts.find("en_Scene_3_Teach_ID_" + std::to_string(textId) + "_" + std::to_string(textStep));
        return found == texts.end() ? std::string("(missing)") : found->second;
    }
    // The only gate the tutorial opens now, -1 for none.
    int OpenGate() const
    {
        // 99 stands for more than one open gate: with 13 and 14 both open the scan holds 13 and
        // then turns to 99. Gate -1 is asked too, but if it alone were open the result would still
        // read as none.
        int open = -1;
        for (int gate = -1; gate <= 20; ++gate)
            if (Teach()->TeachShowStep(gate))
                open = open == -1 ? gate : 99;
        return open;
    }

    // Tutorial 8 from its opening bubble to the flame it waits for at step 11.
    void WalkToTheFlame()
    {
        // The assertions here end only this helper, so a caller has to check for a fatal failure
        // before going on.
        ASSERT_NE(StartTutorial(1), nullptr);
        ASSERT_EQ(Ocean()->GetTeachId(), TeachOceanLayer::kTeachDish);
        EXPECT_FALSE(ClockRuns()) << "the tutorial holds the clock";
        // StepTo takes a time on the level's running count, not a length: 2 and 3.6 lie on either
        // side of the 3.5 s at which the bubble appears.
        StepTo(2);
        Game().Tap(kNowhere);
        EXPECT_EQ(Step(), -1) << "nothing moves on before 3.5 s";
        StepTo(3.6f);
        ASSERT_EQ(Step(), 1);
        EXPECT_EQ(Text(), English(8, 0));
        EXPECT_EQ(OpenGate(), -1);

        Game().Tap(kNowhere);
        ASSERT_EQ(Step(), 3) << "a tap moves the opening bubble to the plates";
        EXPECT_TRUE(Bubble().equals(engine::Vec2(1001, 236)));
        EXPECT_EQ(OpenGate(), 13);
        // Gate 13 is the only one open, so this tap must leave the rod idle and the step
        // unchanged.
        Game().Tap(kRod);
        EXPECT_EQ(Ocean()->GetYuGan()->GetRodState(), OceanGoodsYuGan::kIdle) << "the rod waits for its step";

        Game().Tap(kPlatePile);
        ASSERT_EQ(Step(), 4);
        EXPECT_TRUE(Ocean()->GetPanzi()->IsPlatePresent(0));
        EXPECT_EQ(OpenGate(), 14);
        Game().Tap(kRod);
        ASSERT_EQ(Step(), 5) << "the cast";
        EXPECT_EQ(Text(), English(8, 3));
        OceanGoodsYuGan* rod = Ocean()->GetYuGan();
        ASSERT_TRUE(StepUntil([this] { return Step() == 6; }, 12)) << "the bite";
        // The step changes with the bite, but the rod may not take input at that moment; a tap
        // sent too early would not count as the catch.
        ASSERT_TRUE(StepUntil([rod] { return rod->IsRodInputEnabled(); }, 1));
        Game().Tap(kRod);
        ASSERT_EQ(Step(), 7) << "the catch";
        // The step moves on with the tap, while the fish reaches the trough only after its flight.
        Game().StepSeconds(0.8f);
        ASSERT_EQ(rod->FishCount(), 1);

        // At this step the board alone takes the fish.
        Game().TouchDown(kFishTrough);
        EXPECT_TRUE(Bubble().equals(engine::Vec2(757, 434))) << "out of the way while the fish is held";
        Game().TouchMove(kPlates[0] - kLift);
        Game().TouchUp(kPlates[0] - kLift);
        // The refused fish has to travel back before the trough is counted and the bubble is back
        // in its place.
        ASSERT_TRUE(UntilIdle());
        EXPECT_EQ(rod->FishCount(), 1) << "the plate refused the fish";
        EXPECT_TRUE(Bubble().equals(engine::Vec2(544, 459)));
        EXPECT_EQ(Step(), 7);
        DropOn(kFishTrough, kBoard);
        ASSERT_EQ(Step(), 8);
        EXPECT_EQ(rod->FishCount(), 0);

        DropOn(kKnife, kBoard);
        ASSERT_EQ(Step(), 9) << "the cut starts";
        // No station answers during the cut; step 10 comes from the cut ending, not from a touch.
        EXPECT_EQ(OpenGate(), -1);
        ASSERT_TRUE(StepUntil([this] { return Step() == 10; }, 10)) << "the cut ends";
        DropOn(kBoardFood, kPlates[0]);
        ASSERT_EQ(Step(), 11);
        // The cut fish is content 2 on the plate; the flame later turns it into 8.
        EXPECT_EQ(Ocean()->GetPanzi()->GetContents(0)[0], 2);
        KitchenChargeStock* flames = Ocean()->GetFashu()->GetFlames();
        // Callers drag a flame straight away, so the walk ends only once one is there.
        ASSERT_TRUE(StepUntil([flames] { return flames->PresentCount() > 0; }, 10));
        EXPECT_FALSE(ClockRuns());
    }

    // May be null, so each caller asserts it before use.
    GamePeople* TutorialCustomer() const { return LevelFixture::Customer(Level(), 1); }
};

} // namespace

TEST(OceanTutorial, DishTutorialWalksFromThePlatesToThePaymentAndReleasesTheClock)
{
    OceanTutorial ocean;
    ocean.WalkToTheFlame();
    // A fatal assertion inside the walk returns only from the walk. Without this check the test
    // would go on from a step it never reached.
    if (testing::Test::HasFatalFailure())
        return;
    GamePeople* customer = ocean.TutorialCustomer();
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(customer->IsWaiting());
    ocean.DropOn(kFlames, kPlates[0]);
    ASSERT_EQ(ocean.Step(), 12);
    EXPECT_EQ(ocean.Ocean()->GetPanzi()->GetContents(0)[0], 8);
    // Text numbers are not step numbers: step 1 shows text 0, step 5 text 3 and step 12 text 10.
    EXPECT_EQ(ocean.Text(), ocean.English(8, 10));
    EXPECT_EQ(ocean.OpenGate(), 19);

    ocean.DropOnCustomer(kPlates[0], customer);
    EXPECT_FALSE(customer->IsWaiting());
    // Serving alone does not end the tutorial; the money reaches the table later, so the end is
    // checked after this wait.
    ASSERT_TRUE(ocean.StepUntil([customer] { return customer->HasMoneyOnTable(); }, 3));
    EXPECT_EQ(ocean.Ocean()->GetTeachId(), -1) << "the payment ends the tutorial";
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachOceanLayer::kTeachDish));
    EXPECT_FALSE(ocean.BubbleShown());
    EXPECT_TRUE(ocean.ClockRuns());
    EXPECT_EQ(ocean.OpenGate(), 99) << "every station answers again";
}

TEST(OceanTutorial, DishTutorialKeepsItsFlameForThePlateAndItsRod)
{
    OceanTutorial ocean;
    // A kitchen with the second rod and the drinks open on level 1.
    ocean.EditGoods(kOctopusRodGoods, [](GoodsLevelRecord& r) { r.ClearLevel = 0; });
    // These edits come before the walk because the walk starts the level. The short MakeTime lets
    // a cup be poured by the time the flame is due.
    ocean.EditGoods(kDrinksGoods, [](GoodsLevelRecord& r) {
        r.ClearLevel = 0;
        r.MakeTime = 2;
    });
    ocean.WalkToTheFlame();
    if (testing::Test::HasFatalFailure())
        return;
    GameLayerOcean* kitchen = ocean.Ocean();
    ASSERT_NE(kitchen->GetYuGan()->GetTabButton(), nullptr);
    ocean.Game().Tap(kRodChange);
    ocean.Game().StepSeconds(0.8f);
    EXPECT_TRUE(kitchen->GetYuGan()->IsFishRodActive()) << "no rod change while the dish tutorial runs";

    GamePeople* customer = ocean.TutorialCustomer();
    ASSERT_NE(customer, nullptr);
    // The flame can be picked up at this step, so the refusal has to come from what it offers and
    // where it is dropped.
    ocean.Game().TouchDown(kFlames);
    ASSERT_TRUE(kitchen->GetDragFlag(GameLayerOcean::kDragFlame));
    EXPECT_EQ(kitchen->GetMoveFoodID(), -1) << "no fireball for the tutorial's customer";
    ocean.Game().TouchUp(TestDriver::WorldCenter(customer->GetBody()) - kLift);
    ASSERT_TRUE(ocean.UntilIdle());
    EXPECT_TRUE(customer->IsWaiting());
    EXPECT_EQ(ocean.Step(), 11);

    OceanGoodsDrinks* drinks = kitchen->GetDrinks();
    // The cup must already be plain; otherwise the unchanged state below would say nothing about
    // the flame.
    ASSERT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kPlain);
    ocean.DropOn(kFlames, kCups[0]);
    ASSERT_TRUE(ocean.UntilIdle());
    EXPECT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kPlain) << "nor a hot drink";
    EXPECT_EQ(ocean.Step(), 11);

    // The same flame station still serves the plate after two refused drops, and only this drop
    // moves the tutorial on.
    ocean.DropOn(kFlames, kPlates[0]);
    EXPECT_EQ(ocean.Step(), 12);
}

TEST(OceanTutorial, FlameTutorialShowsAtOnceAndEndsOnAHotDrink)
{
    OceanTutorial ocean;
    ASSERT_NE(ocean.StartTutorial(4), nullptr);
    ASSERT_EQ(ocean.Ocean()->GetTeachId(), TeachOceanLayer::kTeachFlame);
    EXPECT_TRUE(ocean.BubbleShown());
    EXPECT_TRUE(ocean.Bubble().equals(engine::Vec2(736, 254)));
    EXPECT_EQ(ocean.Text(), ocean.English(19, 0));
    KitchenChargeStock* flames = ocean.Ocean()->GetFashu()->GetFlames();
    OceanGoodsDrinks* drinks = ocean.Ocean()->GetDrinks();
    // The first flame after 1 s, the first cup 3 s after pouring starts.
    ocean.StepTo(0.9f);
    EXPECT_EQ(flames->PresentCount(), 0);
    ocean.StepTo(1.1f);
    EXPECT_EQ(flames->PresentCount(), 1);
    // The cup is plain at 6.5 s, which puts the start of pouring at 3.5 s: 6.4 is still pouring
    // and 6.6 is done.
    ocean.StepTo(6.4f);
    EXPECT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kPouring);
    ocean.StepTo(6.6f);
    ASSERT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kPlain);
    EXPECT_EQ(ocean.Step(), 100);
    EXPECT_TRUE(ocean.ClockRuns()) << "this tutorial does not hold the clock";
    EXPECT_EQ(ocean.OpenGate(), 18);

    // Picking up the flame is enough to move the bubble from the flames to the cup.
    ocean.Game().TouchDown(kFlames);
    EXPECT_TRUE(ocean.Bubble().equals(engine::Vec2(942, 260)));
    ocean.Game().TouchMove(kCups[0] - kLift);
    ocean.Game().TouchUp(kCups[0] - kLift);
    EXPECT_EQ(drinks->GetCupState(0), OceanGoodsDrinks::kHot);
    // Checked with no step after the release: the hot drink itself ends the tutorial, without
    // waiting for a sale.
    EXPECT_EQ(ocean.Ocean()->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachOceanLayer::kTeachFlame));
    EXPECT_FALSE(ocean.BubbleShown());
}

TEST(OceanTutorial, RodChangeTutorialHoldsEveryStationUntilTheButton)
{
    OceanTutorial ocean;
    ASSERT_NE(ocean.StartTutorial(8), nullptr);
    GameLayerOcean* kitchen = ocean.Ocean();
    ASSERT_EQ(kitchen->GetTeachId(), TeachOceanLayer::kTeachRodChange);
    EXPECT_TRUE(ocean.Teach()->IsOneBubble());
    EXPECT_TRUE(ocean.Bubble().equals(engine::Vec2(299, 399)));
    EXPECT_EQ(ocean.Text(), ocean.English(9, 0));
    EXPECT_TRUE(ocean.ClockRuns());
    // Well past the 3.5 s opening, so the closed gates come from the tutorial and not from a level
    // that has yet to begin.
    ocean.StepTo(5);
    EXPECT_EQ(ocean.OpenGate(), -1);
    ocean.Game().Tap(kPlatePile);
    ocean.Game().Tap(kRod);
    EXPECT_FALSE(kitchen->GetPanzi()->IsPlatePresent(0));
    EXPECT_EQ(kitchen->GetYuGan()->GetRodState(), OceanGoodsYuGan::kIdle);

    // The button works although OpenGate reports no open gate.
    ocean.Game().Tap(kRodChange);
    EXPECT_EQ(kitchen->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachOceanLayer::kTeachRodChange));
    EXPECT_FALSE(ocean.BubbleShown());
    // The rods take time to change places, and a cast tapped before input returns would be lost.
    ASSERT_TRUE(ocean.StepUntil([kitchen] { return kitchen->GetYuGan()->IsRodInputEnabled(); }, 2));
    EXPECT_FALSE(kitchen->GetYuGan()->IsFishRodActive());
    ocean.Game().Tap(kRod);
    EXPECT_EQ(kitchen->GetYuGan()->GetRodState(), OceanGoodsYuGan::kCast);
}

TEST(OceanTutorial, RodChangeTutorialWaitsForBothRods)
{
    OceanTutorial ocean;
    // A ClearLevel of 9 keeps the second rod locked at level 8, so there is no button for the
    // tutorial to point at.
    ocean.EditGoods(kOctopusRodGoods, [](GoodsLevelRecord& r) { r.ClearLevel = 9; });
    ASSERT_NE(ocean.StartTutorial(8), nullptr);
    GameLayerOcean* kitchen = ocean.Ocean();
    EXPECT_EQ(kitchen->GetTeachId(), -1);
    EXPECT_TRUE(TeachLayer::IsTeachPending(TeachOceanLayer::kTeachRodChange)) << "kept for a level with both rods";
    EXPECT_EQ(kitchen->GetYuGan()->GetTabButton(), nullptr);
    // Past the opening, where a running tutorial would hold back the cast.
    ocean.StepTo(3.7f);
    EXPECT_TRUE(ocean.ClockRuns());
    ocean.Game().Tap(kRod);
    EXPECT_EQ(kitchen->GetYuGan()->GetRodState(), OceanGoodsYuGan::kCast);
}

TEST(OceanTutorial, ALevelPlayedAgainAfterItsTutorialShowsNoBubble)
{
    OceanTutorial ocean;
    // Cleared before the level is built, because the pending flag decides whether the layer makes
    // a bubble at all; hence the null background below.
    ocean.beforeLevel = [] { TeachLayer::SetTeachPending(TeachOceanLayer::kTeachDish, false); };
    ASSERT_NE(ocean.StartTutorial(1), nullptr);
    EXPECT_EQ(ocean.Ocean()->GetTeachId(), -1);
    EXPECT_EQ(ocean.Teach()->GetInfoBg(), nullptr);
    EXPECT_TRUE(ocean.ClockRuns());
    ocean.StepTo(3.7f);
    ocean.Game().Tap(kPlatePile);
    EXPECT_TRUE(ocean.Ocean()->GetPanzi()->IsPlatePresent(0));
}
