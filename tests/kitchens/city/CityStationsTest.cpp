// The city's stations one by one, on levels whose station records the tests
// set: plates and their dish rule, the magic station's pairs and charges,
// the roaster's ticks, the dough and the chocolate supply, and the faults
// mended in them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/DataGame.h"
#include "engine/Sprite.h"
#include "kitchens/CityGoodsCandies.h"
#include "kitchens/MaterialBrew.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/city/CityGoodsChocolate.h"
#include "kitchens/city/CityGoodsFashu.h"
#include "kitchens/city/CityGoodsJianGuo.h"
#include "kitchens/city/CityGoodsPanzi.h"
#include "kitchens/city/CityGoodsXiaoMai.h"
#include "kitchens/city/CityLevelDriver.h"
#include "kitchens/city/CityPoints.h"
#include "kitchens/city/GameLayerCity.h"
#include "kitchens/city/TeachCityLayer.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "support/EffectsPlayed.h"

using namespace city_layout;

namespace {

// Level 20 opens every station but thunder's (level 18 has it too); one
// customer far off keeps the level open.
SceneGame* StartLate(CityLevelDriver& city)
{
    // The only customer comes at 250 seconds, so the stations can be worked without orders getting
    // in the way. Tests that change station records do so with SetGoods before calling this.
    return city.Start(20, {{1, 0, 0, 250, 3}});
}

// A kneaded dough ball waits on the work area.
engine::Vec2 KneadedBall(CityLevelDriver& city)
{
    // Often called inside the argument list of PutOnPlate, so the kneading is finished before the
    // drag begins. The check is EXPECT because the function returns a value.
    EXPECT_TRUE(city.Knead());
    return kWork;
}

// A chocolate counts as stock while it is still being brought, so stock alone does not tell
// whether one can be taken. This asks each place and is true as soon as one is available.
bool Ready(CityGoodsChocolate* supply)
{
    for (int p = 0; p < supply->GetNum(); ++p)
        if (supply->IsAvailable(p))
            return true;
    return false;
}

} // namespace

TEST(CityStations, ThePlatePileLaysTheBoughtPlatesOnce)
{
    CityLevelDriver city;
    // The Num of goods 0 is the number of plates. With 2, places 0 and 1 can be laid, while place
    // 2 has no touch node at all.
    city.SetGoods(0, "Num", 2);
    ASSERT_NE(StartLate(city), nullptr);
    CityGoodsPanzi* plates = city.City()->GetPanzi();
    EXPECT_EQ(plates->GetTouch(2), nullptr) << "places 2 and 3 are not bought";
    city.LayPlates();
    EXPECT_TRUE(plates->IsPresent(0));
    EXPECT_TRUE(plates->IsPresent(1));
    EXPECT_FALSE(plates->IsPresent(2));
    // Both plates are laid by a single tap with one sound. The second tap finds no free place,
    // which is why the count stays at 1.
    EXPECT_EQ(EffectsPlayed(27), 1);
    city.LayPlates();
    EXPECT_EQ(EffectsPlayed(27), 1) << "nothing to lay, no sound";
    EXPECT_TRUE(plates->GetPlate(1)->getPosition().equals(DataGame::LayoutPointTable[240]));
}

TEST(CityStations, ADishIsTheRowOfItsMainMagicAndCondiments)
{
    CityLevelDriver city;
    ASSERT_NE(StartLate(city), nullptr);
    CityGoodsPanzi* plates = city.City()->GetPanzi();
    struct Case { int main; int magic; std::array<bool, 3> condiments; int dish; };
    // The ids fit 2 + 21 * main + 3 * set + magic. Mains run dough, apple, chocolate from 0;
    // magics 4, 5, 6 count as 0, 1, 2; the condiment sets run none, 0, 1, 2, 0+1, 0+2, 1+2. Dough
    // with fire and set 0+2 is 2 + 0 + 15 + 0 = 17, and apple with thunder and set 1+2 is 2 + 21 +
    // 18 + 2 = 43. Combinations without a row give -1.
    const Case kCases[] = {
        {15, 4, {true, false, true}, 17},   // dough, fire, condiments 12 and 14
        {15, 5, {false, false, false}, 3},
        {11, 6, {false, true, true}, 43},
        {16, 4, {true, true, true}, -1},    // no dish has all three condiments
        {15, -1, {true, false, false}, -1}, // no magic, no dish
        {12, 4, {false, false, false}, -1}, // not a main
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dish);
        EXPECT_EQ(plates->DishOf(c.main, c.magic, c.condiments), c.dish);
    }

    // Condiments before the magic count; one that makes no dish keeps the
    // dish the plate was.
    city.LayPlates();
    city.PutOnPlate(KneadedBall(city), 0);
    // This condiment lies on the plate before there is a magic, so no dish exists yet. Once the
    // fire lands, the dish is worked out from all that lies there and becomes 5, not the 2 of
    // plain dough with fire.
    city.PutOnPlate(kCondiment[0], 0);
    EXPECT_EQ(plates->GetDishId(0), -1);
    ASSERT_TRUE(city.Brew(CityGoodsFashu::kFire));
    city.PutOnPlate(kChargeSpot[0], 0);
    EXPECT_EQ(plates->GetDishId(0), 5);
    city.PutOnPlate(kCondiment[1], 0);
    EXPECT_EQ(plates->GetDishId(0), 14);
    city.PutOnPlate(kCondiment[2], 0);
    // The two numbers 14 mean different things: slot 4 holds goods 14, the third condiment, while
    // the dish id stays 14, the row for dough, fire and the first two condiments. The plate takes
    // the third condiment although no dish has all three.
    EXPECT_EQ(plates->GetSlot(0, 4), 14);
    EXPECT_EQ(plates->GetDishId(0), 14);
}

TEST(CityStations, WhileTheFirstTutorialIsPendingOnlyPlateZeroTakesTheFirstItem)
{
    CityLevelDriver city;
    city.ReachCityLevel(12);
    // Set after ReachCityLevel, which marks the tutorials of earlier levels as done and could undo
    // it, and before the level runs. This is why the level is written and run step by step here
    // instead of through Start.
    TeachLayer::SetTeachPending(TeachCityLayer::kPlateTeach, true);
    city.fixture.WriteLevel(6, 12, 300, 10, 20, 30, {{1, 0, 0, 250, 3}});
    ASSERT_NE(city.Run(12), nullptr);
    // Goes just past the start of serving, so that touches reach the kitchen.
    city.Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    CityGoodsPanzi* plates = city.City()->GetPanzi();
    ASSERT_TRUE(plates->IsOnePlate());
    city.LayPlates();
    // The same point serves for both drags: plate 1 refuses the ball, it returns to the work area,
    // and it can be picked up there again for plate 0.
    const engine::Vec2 ball = KneadedBall(city);
    city.PutOnPlate(ball, 1);
    EXPECT_EQ(plates->GetMain(1), -1);
    city.PutOnPlate(ball, 0);
    EXPECT_EQ(plates->GetMain(0), GameLayerCity::kGoodsDoughBall);
    // The restriction ends with the first item that is accepted, not with the first attempt: the
    // refused drag to plate 1 left it in force.
    EXPECT_FALSE(plates->IsOnePlate());
    city.PutOnPlate(kCondiment[0], 1);
    EXPECT_EQ(plates->GetSlot(1, 2), 12) << "every plate takes items after the first";
}

TEST(CityStations, AHeldItemEnlargesThePlateThatWouldTakeIt)
{
    CityLevelDriver city;
    ASSERT_NE(StartLate(city), nullptr);
    CityGoodsPanzi* plates = city.City()->GetPanzi();
    city.LayPlates();
    city.Game().StepSeconds(0.5f);
    city.Game().TouchDown(kCondiment[2]);
    // The item is over plate 1 when the finger is 50 below that plate's centre. Only this plate
    // grows, by 0.1 over its base scale, and it shrinks back as soon as the item moves away.
    city.Game().TouchMove(kPlate[1] - kHeldLift);
    EXPECT_FLOAT_EQ(plates->GetPlate(1)->getScaleX(), CityGoodsPanzi::BaseScale(1) + 0.1f);
    EXPECT_FLOAT_EQ(plates->GetPlate(0)->getScaleX(), CityGoodsPanzi::BaseScale(0));
    city.Game().TouchMove(kFloor);
    EXPECT_FLOAT_EQ(plates->GetPlate(1)->getScaleX(), CityGoodsPanzi::BaseScale(1));
    // A magic has no plate to enlarge before the plate holds a main.
    city.Game().TouchUp(kFloor);
    // The condiment has to be home before anything else is touched, because no second item can be
    // picked up while one is flying.
    ASSERT_TRUE(city.Settle());
    ASSERT_TRUE(city.Brew(CityGoodsFashu::kFire));
    city.Game().TouchDown(kChargeSpot[0]);
    city.Game().TouchMove(kPlate[1] - kHeldLift);
    EXPECT_FLOAT_EQ(plates->GetPlate(1)->getScaleX(), CityGoodsPanzi::BaseScale(1));
    city.Game().TouchUp(kPlate[1] - kHeldLift);
    ASSERT_TRUE(city.Settle());
    // The magic is refused by a plate without a main, and both charges of the brew are still there
    // afterwards, so the failed drop cost nothing.
    EXPECT_EQ(plates->GetSlot(1, 1), -1);
    EXPECT_EQ(city.City()->GetFashu()->ChargeCount(CityGoodsFashu::kFire), 2);
}

TEST(CityStations, TwoMaterialsBrewTheirPairsMagicOrFail)
{
    // Material piles: 0 spark (10), 1 ember (9), 2 crystal (8).
    struct Case { int first; int second; bool thunderOpen; int kind; };
    // Spark with ember makes fire in either order, ember with crystal makes ice and spark with
    // crystal makes thunder. The last two rows fail: the thunder pair while thunder is closed, and
    // the same material laid twice.
    const Case kCases[] = {
        {1, 0, true, CityGoodsFashu::kFire}, {0, 1, true, CityGoodsFashu::kFire},
        {1, 2, true, CityGoodsFashu::kIce}, {0, 2, true, CityGoodsFashu::kThunder},
        {2, 0, false, -1}, {1, 1, true, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.thunderOpen);
        CityLevelDriver city;
        if (!c.thunderOpen)
            city.SetGoods(6, "ClearLevel", 30);
        ASSERT_NE(StartLate(city), nullptr);
        CityGoodsFashu* magic = city.City()->GetFashu();
        city.Game().Tap(kMaterial[c.first]);
        EXPECT_FALSE(magic->IsBrewing());
        city.Game().Tap(kMaterial[c.second]);
        ASSERT_TRUE(magic->IsBrewing());
        // The outcome is already settled when the second material is down, before any brewing time
        // has passed; -1 stands for a failure.
        EXPECT_EQ(magic->CountMagicBreakID(), c.kind);
        // No third material while brewing.
        city.Game().Tap(kMaterial[2]);
        // The second place has to keep the material laid there, so the extra tap on the crystal
        // pile neither replaces nor adds anything.
        EXPECT_EQ(magic->GetBrew().Goods(1), CityGoodsFashu::MaterialGoods(c.second));
        ASSERT_TRUE(city.StepUntil([magic] { return !magic->IsBrewing(); }, 10));
        EXPECT_TRUE(magic->GetBrew().IsEmpty()) << "both materials are used up";
        EXPECT_EQ(magic->GetTable()->getChildrenCount(), 0u);
        for (int k = 0; k < CityGoodsFashu::kKinds; ++k)
            EXPECT_EQ(magic->ChargeCount(k), k == c.kind ? 2 : 0);
        EXPECT_EQ(EffectsPlayed(46), c.kind == -1 ? 1 : 0);
        EXPECT_EQ(EffectsPlayed(64), c.kind == -1 ? 0 : 1);
    }
}

TEST(CityStations, ABrewFillsOnlyTheFreeChargePlaces)
{
    CityLevelDriver city;
    // Five places and two charges a brew make the count odd on purpose: the counts go 2, 4 and
    // then 5, with the third brew placing one charge and losing the other.
    city.SetGoods(4, "Num", 5);
    ASSERT_NE(StartLate(city), nullptr);
    CityGoodsFashu* magic = city.City()->GetFashu();
    ASSERT_TRUE(city.Brew(CityGoodsFashu::kFire));
    ASSERT_TRUE(city.Brew(CityGoodsFashu::kFire));
    EXPECT_EQ(magic->ChargeCount(CityGoodsFashu::kFire), 4);
    ASSERT_TRUE(city.Brew(CityGoodsFashu::kFire));
    EXPECT_EQ(magic->ChargeCount(CityGoodsFashu::kFire), 5);
    for (int j = 0; j < CityGoodsFashu::kSlots; ++j) {
        engine::Sprite* charge = magic->GetCharge(CityGoodsFashu::kFire, j);
        ASSERT_NE(charge, nullptr);
        // The charge in place j has its own layout row, 246 to 250, and takes its drawing order
        // and tilt from MaterialBrew's pile tables, so the charges look stacked.
        EXPECT_TRUE(charge->getPosition().equals(DataGame::LayoutPointTable[246 + j]));
        EXPECT_EQ(charge->getLocalZOrder(), MaterialBrew::PileZ(0, j));
        EXPECT_FLOAT_EQ(charge->getRotation(), MaterialBrew::PileRotation(0, j));
    }

    // The top charge is taken; let go nowhere it comes back to its place.
    city.Game().TouchDown(kChargeSpot[0]);
    // Charges are taken from the highest place down, so with five lying there place 4 is held.
    // While held, its own sprite is hidden and the node of the kind is shown instead; both are
    // switched back when it returns.
    EXPECT_EQ(magic->GetHeldSlot(), 4);
    EXPECT_FALSE(magic->GetCharge(CityGoodsFashu::kFire, 4)->isVisible());
    EXPECT_TRUE(magic->GetKindNode(CityGoodsFashu::kFire)->isVisible());
    city.Game().TouchMove(kFloor);
    city.Game().TouchUp(kFloor);
    ASSERT_TRUE(city.Settle());
    EXPECT_TRUE(magic->GetCharge(CityGoodsFashu::kFire, 4)->isVisible());
    EXPECT_FALSE(magic->GetKindNode(CityGoodsFashu::kFire)->isVisible());
    EXPECT_EQ(magic->ChargeCount(CityGoodsFashu::kFire), 5);
    // With every place full a brew makes nothing.
    ASSERT_TRUE(city.StepUntil([magic] { return !magic->IsBrewing(); }, 1));
    city.Game().Tap(kMaterial[0]);
    city.Game().Tap(kMaterial[1]);
    ASSERT_TRUE(city.StepUntil([magic] { return !magic->IsBrewing(); }, 10));
    EXPECT_EQ(magic->ChargeCount(CityGoodsFashu::kFire), 5);
}

TEST(CityStations, TheBrewsResultShowsWhileItsMaterialsLieThere)
{
    // A second (a failure 0.8 s) before the charges, never before the start.
    struct Delay { int makeTime; bool valid; float seconds; };
    // The delay is the make time less 1 second, or less 0.8 for a failure, and not below zero. A
    // make time of 5 gives 4.0 and 4.2, 1 gives 0.0 and 0.2, and 0 gives 0.0 for both.
    const Delay kDelays[] = {{5, true, 4.0f}, {5, false, 4.2f}, {1, true, 0.0f}, {1, false, 0.2f},
                             {0, true, 0.0f}, {0, false, 0.0f}};
    for (const Delay& d : kDelays) {
        SCOPED_TRACE(testing::Message() << d.makeTime << " " << d.valid);
        EXPECT_NEAR(CityGoodsFashu::ResultDelay(d.makeTime, d.valid), d.seconds, 1e-4);
    }
    // Brews of no time at all still show their result, then give charges.
    for (int makeTime : {0, 1}) {
        SCOPED_TRACE(makeTime);
        CityLevelDriver city;
        // The brewing time is in the record of goods 2, not in the records of the magics. With 0
        // or 1 the result is due at once, and it still has to be shown once and be followed by
        // both charges.
        city.SetGoods(2, "MakeTime", makeTime);
        ASSERT_NE(StartLate(city), nullptr);
        CityGoodsFashu* magic = city.City()->GetFashu();
        ASSERT_TRUE(city.Brew(CityGoodsFashu::kIce));
        EXPECT_EQ(EffectsPlayed(64), 1);
        EXPECT_EQ(magic->ChargeCount(CityGoodsFashu::kIce), 2);
    }
}

TEST(CityStations, AnAppleRipensAndBurnsOnItsWholeSecondTicks)
{
    CityLevelDriver city;
    city.SetGoods(1, "MakeTime", 5);
    city.SetGoods(1, "BadTime", 8);
    ASSERT_NE(StartLate(city), nullptr);
    CityGoodsJianGuo* roaster = city.City()->GetJianGuo();
    city.Game().Tap(kRoasterPile);
    EXPECT_EQ(EffectsPlayed(13), 1);
    EXPECT_TRUE(roaster->GetFire(0)->isVisible());
    // After 4.5 seconds four ticks have passed and the apple still cooks; at 5.5 the fifth has
    // made it ripe. Seven seconds later, at 12.5, seven of the eight ticks to burning are used up,
    // so it is still ripe.
    city.Game().StepSeconds(4.5f);
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kCooking);
    EXPECT_FALSE(city.City()->GetJianGuo()->IfTouchGoodsMain(kRoasterSlot[0])) << "a cooking apple stays";
    city.Game().StepSeconds(1);
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kRipe);
    city.Game().StepSeconds(7);
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kRipe);

    // Held, it neither ripens nor burns; back on the roaster it burns the
    // ticks it had left.
    city.Game().TouchDown(kRoasterSlot[0]);
    // Being held is added to the state instead of replacing it, so the station still knows that
    // the apple in the hand is ripe.
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kRipe + CityGoodsJianGuo::kHeld);
    EXPECT_TRUE(city.City()->GetJianGuo()->IfGoodsRipe());
    city.Game().StepSeconds(20);
    city.Game().TouchUp(kFloor);
    ASSERT_TRUE(city.Settle());
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kRipe);
    // The 20 seconds in the hand added nothing: the count is still 7 of 8. One more second on the
    // roaster completes it and the apple burns.
    EXPECT_EQ(roaster->GetSlotCounter(0), 7);
    city.Game().StepSeconds(1);
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kBurnt);
    EXPECT_EQ(EffectsPlayed(22), 1);
    // With only burnt apples left the roaster's clock stops.
    EXPECT_FALSE(roaster->IsTicking());
}

TEST(CityStations, OneTapLaysEveryDoughBallAndTheLastKneadedGoesFirst)
{
    CityLevelDriver city;
    city.SetGoods(3, "Num", 3);
    city.SetGoods(0, "Num", 4);
    ASSERT_NE(StartLate(city), nullptr);
    CityGoodsXiaoMai* dough = city.City()->GetXiaoMai();
    city.LayPlates();
    city.Game().Tap(kFlour);
    EXPECT_EQ(dough->GetCount(), 3);
    EXPECT_EQ(EffectsPlayed(21), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dough->GetBall(i)->getPosition().equals(DataGame::LayoutPointTable[267 + i]));
    EXPECT_FALSE(dough->IfTouchGoodsPile(kFlour)) << "the tray is full";
    city.Game().Tap(kWork);
    ASSERT_TRUE(dough->IsKneading());
    EXPECT_FALSE(dough->IfTouchGoodsPile(kFlour));
    ASSERT_TRUE(city.StepUntil([dough] { return dough->IsReady(); }, 10));

    city.Game().TouchDown(kWork);
    // Index 2 is the last of the three balls. Taking from the end leaves the lower places filled,
    // and the remaining balls are then laid out anew for the smaller count.
    EXPECT_EQ(dough->GetSelected(), 2);
    city.Game().TouchUp(kPlate[0] - kHeldLift);
    EXPECT_EQ(dough->GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(dough->GetBall(i)->getPosition().equals(DataGame::LayoutPointTable[264 + i]));
    EXPECT_FALSE(dough->IfTouchGoodsPile(kFlour)) << "kneaded balls are taken first";
    city.PutOnPlate(kWork, 1);
    city.PutOnPlate(kWork, 2);
    EXPECT_EQ(dough->GetCount(), 0);
    EXPECT_FALSE(dough->IsReady());
    // Flour is accepted again only now that the last kneaded ball is gone. It was refused with a
    // full tray, during the kneading and while kneaded balls were left.
    city.Game().Tap(kFlour);
    EXPECT_EQ(dough->GetCount(), 3);
}

TEST(CityStations, KneadedBallsStayInSightHoweverQuickTheKneading)
{
    CityLevelDriver city;
    city.SetGoods(3, "MakeTime", 0);
    ASSERT_NE(StartLate(city), nullptr);
    CityGoodsXiaoMai* dough = city.City()->GetXiaoMai();
    ASSERT_TRUE(city.Knead());
    // Gives any fading that is still running on the balls time to finish, so that a ball hidden
    // late would be noticed. Opacity 255 is fully visible.
    city.Game().StepSeconds(1);
    // The raw balls' sinking came after the kneading ended: it must not hide them.
    EXPECT_EQ(dough->GetBall(0)->getOpacity(), 255);
}

TEST(CityStations, ChocolatesComeAtTheirPaceAndStopAtTheStationsCount)
{
    CityLevelDriver city;
    city.SetGoods(7, "MakeTime", 4);
    city.SetGoods(7, "Num", 5);
    // The start is not stepped past, so the times below count from when the kitchen was built.
    // With a MakeTime of 4 the first chocolate is due at 4 + 3 = 7 seconds, and 6.95 and 7.05 lie
    // on either side of it.
    ASSERT_NE(city.Start(20, {{1, 0, 0, 250, 3}}, 300, false), nullptr);
    CityGoodsChocolate* supply = city.City()->GetChocolate();
    // The first is asked for MakeTime + 3 s after the kitchen is built.
    city.fixture.StepTo(6.95f);
    EXPECT_EQ(supply->GetStock(), 0);
    city.fixture.StepTo(7.05f);
    EXPECT_EQ(supply->GetStock(), 1);
    EXPECT_EQ(EffectsPlayed(65), 1);
    EXPECT_FALSE(supply->IfTouchGoodsPile(kChocolate)) << "still in the dragon's claws";
    // The stock rises when the chocolate is sent, but it can be taken only after kArrival more
    // seconds.
    city.fixture.StepTo(7.05f + CityGoodsChocolate::kArrival);
    EXPECT_TRUE(Ready(supply));
    // Then one every MakeTime - 1 s, up to five.
    city.fixture.StepTo(10.05f);
    EXPECT_EQ(supply->GetStock(), 2);
    // At one every 3 seconds the later chocolates come at 10, 13, 16 and 19, so the supply has
    // long been full at 30.
    city.fixture.StepTo(30);
    EXPECT_EQ(supply->GetStock(), 5);
    EXPECT_GT(supply->GetCounter(), 3) << "the count runs on while the supply is full";
    // Taking one away for good starts the count over.
    city.Game().Drag(kChocolate, kTrashCan);
    EXPECT_EQ(supply->GetStock(), 4);
    EXPECT_EQ(supply->GetCounter(), 0);
    EXPECT_FALSE(supply->IsPresent(0));
    // The count started over at 30 seconds, so the next chocolate is due at 33: not yet at 32.5,
    // and there at 33.1. If the count had kept its old value, which was above 3, the place would
    // have been filled sooner.
    city.fixture.StepTo(32.5f);
    EXPECT_EQ(supply->GetStock(), 4);
    city.fixture.StepTo(33.1f);
    EXPECT_EQ(supply->GetStock(), 5);
    EXPECT_TRUE(supply->IsPresent(0)) << "the free place is filled";
}

TEST(CityStations, StationCountsAreKeptToWhatTheArtShows)
{
    CityLevelDriver city;
    // Each station is given more than it can show and has to cut the count to its own limit. Goods
    // 4 to 6 are the three magics, whose places are counted for each kind.
    for (int goods : {0, 1, 3, 4, 5, 6, 7})
        city.SetGoods(goods, "Num", 9);
    ASSERT_NE(StartLate(city), nullptr);
    GameLayerCity* kitchen = city.City();
    EXPECT_EQ(kitchen->GetPanzi()->GetNum(), CityGoodsPanzi::kPlates);
    EXPECT_EQ(kitchen->GetJianGuo()->GetNum(), CityGoodsJianGuo::kSlots);
    EXPECT_EQ(kitchen->GetXiaoMai()->GetNum(), CityGoodsXiaoMai::kPlaces);
    EXPECT_EQ(kitchen->GetChocolate()->GetNum(), CityGoodsChocolate::kPlaces);
    for (int k = 0; k < CityGoodsFashu::kKinds; ++k)
        EXPECT_EQ(kitchen->GetFashu()->ChargeNum(k), CityGoodsFashu::kSlots);
    // Full counts work to the last place.
    city.LayPlates();
    EXPECT_TRUE(kitchen->GetPanzi()->IsPresent(3));
    city.Game().Tap(kFlour);
    EXPECT_EQ(kitchen->GetXiaoMai()->GetCount(), 3);
    // One tap more than there are roaster slots: the extra one has to change nothing while all the
    // slots are cooking.
    for (int i = 0; i < 4; ++i)
        city.Game().Tap(kRoasterPile);
    for (int s = 0; s < CityGoodsJianGuo::kSlots; ++s)
        EXPECT_EQ(kitchen->GetJianGuo()->GetSlotState(s), CityGoodsJianGuo::kCooking);
}

TEST(CityStations, AMagicOnAPlateThatLeavesAtOnceTouchesNothingLater)
{
    CityLevelDriver city;
    ASSERT_NE(StartLate(city), nullptr);
    GameLayerCity* kitchen = city.City();
    city.LayPlates();
    city.PutOnPlate(KneadedBall(city), 0);
    ASSERT_TRUE(city.Brew(CityGoodsFashu::kFire));
    // The magic goes on and the plate into the trash before its burst passed.
    city.DropOn(kChargeSpot[0], kPlate[0]);
    ASSERT_EQ(kitchen->GetPanzi()->GetSlot(0, 1), 4);
    city.Game().Drag(kPlate[0], kTrashCan);
    ASSERT_FALSE(kitchen->GetPanzi()->IsPresent(0));
    // A new plate in the same place at once is untouched by the old plate's wait.
    city.LayPlates();
    ASSERT_TRUE(kitchen->GetPanzi()->IsPresent(0));
    // Longer than the burst, so a wait left over from the old plate would have put its picture on
    // the new one by now.
    city.Game().StepSeconds(1);
    EXPECT_EQ(kitchen->GetPanzi()->GetSlotPicture(0, 0), nullptr);
    EXPECT_EQ(kitchen->GetPanzi()->GetSlotPicture(0, 1), nullptr);
}

TEST(CityStations, OperationsNoScreenUsesDoWhatTheySay)
{
    CityLevelDriver city;
    ASSERT_NE(StartLate(city), nullptr);
    GameLayerCity* kitchen = city.City();
    CityGoodsJianGuo* roaster = kitchen->GetJianGuo();
    city.Game().Tap(kRoasterPile);
    // The roaster's fire and the ripe glow, on and off.
    struct Switch { bool on; bool fire; size_t glowActions; };
    // Off comes first because the tap has already lit the fire, so each row brings a change that
    // can be seen. Switching the glow off also has to give the apple its plain white colour back.
    const Switch kSwitches[] = {{false, false, 0}, {true, true, 1}};
    for (const Switch& sw : kSwitches) {
        SCOPED_TRACE(sw.on);
        roaster->PlayBoilAct(0, sw.on);
        EXPECT_EQ(roaster->GetFire(0)->isVisible(), sw.fire);
        roaster->RoastChangeColor(0, sw.on);
        EXPECT_EQ(roaster->GetItem(0)->getNumberOfRunningActions(), sw.glowActions);
        if (!sw.on) {
            EXPECT_TRUE(roaster->GetItem(0)->getColor() == engine::Color3B(255, 255, 255));
        }
    }
    // The dough's balls laid out again where their count puts them.
    CityGoodsXiaoMai* dough = kitchen->GetXiaoMai();
    city.Game().Tap(kFlour);
    // The ball is moved away first, so finding it at its row shows that SetGoodsInitPost put it
    // there. The candy below is hidden beforehand for the same reason.
    dough->GetBall(0)->setPosition(0, 0);
    dough->SetGoodsInitPost();
    EXPECT_TRUE(dough->GetBall(0)->getPosition().equals(DataGame::LayoutPointTable[CityGoodsXiaoMai::BallRow(1, 0)]));
    // The candy jar shows its candies again.
    CityGoodsCandies* jar = kitchen->GetCandies();
    jar->GetCandy(0)->setVisible(false);
    jar->AddCandNum();
    EXPECT_TRUE(jar->GetCandy(0)->isVisible());
}

TEST(CityStations, ATutorialClearedEarlyIsDoneWithoutStartingTheClock)
{
    CityLevelDriver city;
    // The level is left before its start, so nothing else has set the clock going. Clearing the
    // tutorial has to end it and store it as done, and leave the clock standing.
    ASSERT_NE(city.StartPackageLevel(2, false), nullptr);
    TeachCityLayer* teach = city.Teach();
    ASSERT_EQ(teach->GetTeachId(), TeachCityLayer::kIceTeach);
    teach->InitClearTeach();
    EXPECT_EQ(teach->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachCityLayer::kIceTeach));
    EXPECT_FALSE(city.Level()->GetGameStatus()->IsClockRunning());
}
