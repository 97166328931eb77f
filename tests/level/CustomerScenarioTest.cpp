/*
 * Plays whole customer visits in a scripted kitchen and checks patience, faces, doubling, payment
 * and seating at chosen moments. The kitchen and level data are written first and the level is
 * started afterwards, so the data is in place when it loads. Tests then move time with StepTo,
 * which takes a moment on the timeline, or StepSeconds, which takes a span, and serve food through
 * DropOnCustomer. Several moments are built from kCountdown, so a change in the walk-in or box
 * timing has to be made there first.
 */
#include <gtest/gtest.h>

#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"

namespace {

// A customer arriving at second a of the schedule (which starts at 3.5 s) walks
// in 3.5 s later, raises its box 2/3 s after that and starts counting down
// 0.2 s later.
constexpr float kBoxUp = 3.5f + 3.5f + 2.0f / 3;
// About 7.87 s for a customer scheduled at second 0; one scheduled at second 4 starts counting
// down at about 11.87 s.
constexpr float kCountdown = kBoxUp + 0.2f;
constexpr int kDrink = 2;   // ocean plain drink, price 10 in these kitchens
constexpr int kWheat = 1;

class CustomerScenario : public ::testing::Test
{
protected:
    // Plays level 1 of map 3 with star thresholds 10, 20 and 30. In a customer row the first two
    // fields are foods (0 for none), the fourth is the arrival second and the fifth the kind:
    // {kDrink, 0, 0, 2, 10} orders one drink, arrives at second 2 and is of kind 10.
    TestSceneGame* Run(const std::vector<FixtureCustomer>& customers, int seconds = 300)
    {
        fixture.WriteKitchen(3, 10);
        fixture.WriteLevel(3, 1, seconds, 10, 20, 30, customers);
        level = TestSceneGame::Run(fixture.Game(), 3, 1);
        return level;
    }
    GamePeople* Customer(int n) const { return LevelFixture::Customer(level, n); }
    // s_teachId is static and outlives the fixture, so a tutorial chosen by one test would carry
    // over into the next level started.
    void TearDown() override { TestSceneGame::s_teachId = -1; }

    LevelFixture fixture;
    TestSceneGame* level = nullptr;
};

} // namespace

TEST_F(CustomerScenario, ThirtySixSecondsOfPatienceTurnAtTwelveAndTwentyFourAndEndAtThirtySix)
{
    fixture.WriteClothing(0, 0, 1);   // 35 s on the ocean, one more from the clothes
    Run({{kDrink}});
    fixture.StepTo(kCountdown + 0.05f);
    GamePeople* customer = Customer(1);
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->GetMaxPatience(), 36);

    struct Stage { float after; int face; bool waiting; };
    // Thirds of 36 s put the changes at 12, 24 and 36. Sampling 0.1 s on either side of each pins
    // down the moment as well as the order of the faces.
    const Stage kStages[] = {
        {11.9f, GamePeople::kFaceCalm, true},      {12.1f, GamePeople::kFaceImpatient, true},
        {23.9f, GamePeople::kFaceImpatient, true}, {24.1f, GamePeople::kFaceAngry, true},
        {35.9f, GamePeople::kFaceAngry, true},     {36.1f, GamePeople::kFaceLeave, false},
    };
    for (const Stage& stage : kStages) {
        SCOPED_TRACE(stage.after);
        fixture.StepTo(kCountdown + stage.after);
        EXPECT_EQ(customer->GetFace(), stage.face);
        EXPECT_EQ(customer->IsWaiting(), stage.waiting);
    }
    EXPECT_TRUE(customer->IsLeaving());
}

TEST_F(CustomerScenario, KindTenDoublesTheOthersWhileItStaysAndUndoublesThemWhenItGoes)
{
    Run({{kDrink, 0, 0, 0, 0}, {kDrink, 0, 0, 2, 10}, {kDrink, 0, 0, 4, 0}});
    // Customer 2 ends its walk-in at 9 + 1/6 s.
    fixture.StepTo(9.1f);
    GamePeople* first = Customer(1);
    GamePeople* doubler = Customer(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(doubler, nullptr);
    ASSERT_EQ(first->GetMaxPatience(), 33);
    // At 9.1 s and 9.25 s customer 1 is 1.23 s and 1.38 s into its countdown, inside the same
    // whole second. No tick falls between the two readings, so the value must double exactly.
    const int leftBefore = first->GetLeftPatience();
    fixture.StepTo(9.25f);
    EXPECT_TRUE(first->IsDoubled());
    EXPECT_EQ(first->GetMaxPatience(), 66);
    EXPECT_EQ(first->GetLeftPatience(), 2 * leftBefore);
    EXPECT_FALSE(doubler->IsDoubled()) << "kind 10 never doubles itself";
    EXPECT_TRUE(level->IfSQBuffExist());

    // A customer raising its box while kind 10 stays is doubled at once.
    fixture.StepTo(4.0f + kBoxUp + 0.1f);
    // This is 11.77 s: the third box is up but its countdown starts at 11.87 s, so the doubling
    // has to come with the box and not with a later tick.
    GamePeople* third = Customer(3);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->IsDoubled());
    EXPECT_EQ(third->GetMaxPatience(), 66);

    fixture.StepTo(13.0f);
    ASSERT_TRUE(doubler->IsWaiting());
    // Both values are read right before the doubler is served, because the expectations below
    // halve them. The halving is an integer division: 61 left would become 30.
    const int firstLeft = first->GetLeftPatience();
    const int thirdLeft = third->GetLeftPatience();
    DropOnCustomer(fixture.Game(), level->Kitchen(), doubler, kDrink);
    ASSERT_FALSE(doubler->IsWaiting()) << "served, it leaves";
    EXPECT_FALSE(level->IfSQBuffExist());
    for (GamePeople* other : {first, third}) {
        EXPECT_FALSE(other->IsDoubled());
        EXPECT_EQ(other->GetMaxPatience(), 33);
    }
    EXPECT_EQ(first->GetLeftPatience(), firstLeft / 2);
    EXPECT_EQ(third->GetLeftPatience(), thirdLeft / 2);
}

TEST_F(CustomerScenario, SecondOrderOfKindFourCountsDownWhileKindTenDoubles)
{
    Run({{kDrink, 0, 0, 0, 10}, {kDrink, 0, 0, 0, 4}});
    fixture.StepTo(kCountdown + 0.5f);
    // Both customers are scheduled for second 0, so kind 4 is looked up by its kind instead of by
    // an assumed place in the list.
    GamePeople* twice = level->GetPeople(0)->GetKind() == 4 ? level->GetPeople(0) : level->GetPeople(1);
    ASSERT_EQ(twice->GetKind(), 4);
    ASSERT_TRUE(twice->IsDoubled());

    DropOnCustomer(fixture.Game(), level->Kitchen(), twice, kDrink);
    EXPECT_FALSE(twice->IsWaiting()) << "the first box goes";
    EXPECT_EQ(twice->GetMoney(), 10) << "its first order is kept";
    EXPECT_FALSE(twice->HasMoneyOnTable());
    fixture.Game().StepSeconds(0.8f);
    ASSERT_TRUE(twice->IsWaiting()) << "the same order again";
    EXPECT_TRUE(twice->IsDoubled());
    EXPECT_EQ(twice->GetMaxPatience(), 66);
    // Doubling raises the maximum, not the pace: 3 s still cost 3 points out of 66.
    const int left = twice->GetLeftPatience();
    fixture.Game().StepSeconds(3.0f);
    EXPECT_EQ(twice->GetLeftPatience(), left - 3) << "the second order counts down";

    DropOnCustomer(fixture.Game(), level->Kitchen(), twice, kDrink);
    ASSERT_TRUE(twice->HasMoneyOnTable());
    EXPECT_EQ(twice->GetMoney(), 20) << "both orders paid";
    EXPECT_EQ(level->heroExpEarned, 16);
}

TEST_F(CustomerScenario, SecondOrderOfKindFourAfterKindTenLeftIsNoLongerDoubled)
{
    Run({{kDrink, 0, 0, 0, 10}, {kDrink, 0, 0, 0, 4}});
    fixture.StepTo(kCountdown + 0.5f);
    const bool twiceFirst = level->GetPeople(0)->GetKind() == 4;
    GamePeople* twice = level->GetPeople(twiceFirst ? 0 : 1);
    GamePeople* doubler = level->GetPeople(twiceFirst ? 1 : 0);
    ASSERT_TRUE(twice->IsDoubled());

    DropOnCustomer(fixture.Game(), level->Kitchen(), twice, kDrink);
    // Kind 4 must be between its two boxes before the doubler is served. Otherwise the test would
    // halve a running countdown instead of checking the maximum given to a new box.
    ASSERT_FALSE(twice->IsWaiting());
    // The doubler leaves while the second box is still to come.
    DropOnCustomer(fixture.Game(), level->Kitchen(), doubler, kDrink);
    ASSERT_FALSE(level->IfSQBuffExist());
    fixture.Game().StepSeconds(0.8f);
    ASSERT_TRUE(twice->IsWaiting());
    EXPECT_FALSE(twice->IsDoubled());
    EXPECT_EQ(twice->GetMaxPatience(), 33);
    EXPECT_LE(twice->GetLeftPatience(), 33);
}

TEST_F(CustomerScenario, KindFourIsPaidItsFirstOrderWhenTheLevelEndsBetweenItsTwoOrders)
{
    Run({{kDrink, 0, 0, 0, 4}}, 10);
    // The box went up at about 7.67 s, so the order can be served now, while the 10 s level ends
    // before the second box can follow.
    fixture.StepTo(9.8f);
    GamePeople* twice = Customer(1);
    ASSERT_NE(twice, nullptr);
    DropOnCustomer(fixture.Game(), level->Kitchen(), twice, kDrink);
    ASSERT_FALSE(twice->IsWaiting());

    fixture.StepTo(10.6f);   // the clock ran out before the second box
    ASSERT_TRUE(level->GetGameStatus()->IsGameOver());
    EXPECT_FALSE(twice->IsWaiting());
    ASSERT_TRUE(twice->HasMoneyOnTable());
    EXPECT_EQ(twice->GetMoney(), 10);
    // The level's result has to match everything the customer left, so the tip is added to the
    // price of the food.
    const int paid = twice->GetMoney() + twice->GetTip();

    fixture.StepTo(14.0f);
    EXPECT_EQ(level->results, 1);
    EXPECT_EQ(level->resultMoney, paid);
}

TEST_F(CustomerScenario, KindSevenRunningOutScaresTheOthersAwayPayingWhatTheyWereServed)
{
    Run({{kDrink, 0, 0, 0, 7}, {kDrink, kWheat, 0, 0, 0}, {kDrink, kWheat, 0, 0, 0}});
    fixture.StepTo(30.0f);
    GamePeople* seven = Customer(1);
    GamePeople* others[] = {Customer(2), Customer(3)};
    ASSERT_NE(seven, nullptr);
    for (GamePeople* other : others) {
        ASSERT_NE(other, nullptr);
        // All three customers start counting down together, and an unserved one with 33 s would
        // run out along with kind 7. Being half served gives these two the patience to be still
        // waiting at 34.9 s.
        DropOnCustomer(fixture.Game(), level->Kitchen(), other, kDrink);
        ASSERT_TRUE(other->IsWaiting()) << "half served";
    }

    // Kind 7 runs out at 33 s and frightens the others 2 s later.
    fixture.StepTo(kCountdown + 33.1f);
    EXPECT_TRUE(seven->IsLeaving());
    EXPECT_FALSE(seven->HasMoneyOnTable()) << "it was served nothing";
    // 34.9 s and 35.1 s bracket the fright, which comes at 33 + 2 = 35 s of countdown.
    fixture.StepTo(kCountdown + 34.9f);
    for (GamePeople* other : others)
        EXPECT_TRUE(other->IsWaiting());
    fixture.StepTo(kCountdown + 35.1f);
    for (GamePeople* other : others) {
        EXPECT_FALSE(other->IsWaiting());
        EXPECT_TRUE(other->IsScared());
        EXPECT_EQ(other->GetFace(), GamePeople::kFaceLeave);
        ASSERT_TRUE(other->HasMoneyOnTable());
        EXPECT_EQ(other->GetMoney(), 10) << "the drink it was served";
        EXPECT_EQ(other->GetTip(), 0);
    }
}

TEST_F(CustomerScenario, ArrivalFindingTheTutorialSeatTakenSitsElsewhere)
{
    TestSceneGame::s_teachId = 8;   // the ocean's scripted tutorial seats on seat 1
    Run({{kDrink}, {kDrink}});
    fixture.StepTo(4.0f);
    ASSERT_EQ(level->GetBoolSceneTeach(), 0);
    GamePeople* first = Customer(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSeat(), 1);

    // Without the tutorial the countdown would be 12.1 s old by now, past the first third of 33 s,
    // and the face would no longer be calm.
    fixture.StepTo(20.0f);
    EXPECT_EQ(first->GetFace(), GamePeople::kFaceCalm) << "the tutorial holds its patience";
    EXPECT_EQ(first->GetLeftPatience(), first->GetMaxPatience());

    level->AddCreatePeopleNum();
    GamePeople* second = Customer(2);
    ASSERT_NE(second, nullptr);
    // Which free seat is taken is left open; what matters is that both seats end up occupied, so
    // neither customer displaced the other.
    EXPECT_NE(second->GetSeat(), 1);
    EXPECT_TRUE(level->GetPeoplePost(second->GetSeat()));
    EXPECT_TRUE(level->GetPeoplePost(1));
}

TEST_F(CustomerScenario, HouseBeltServesSlotBySlotAndPaysTheWholeOrder)
{
    fixture.WriteKitchen(1, 10);
    fixture.WriteLevel(1, 1, 300, 10, 20, 30, {{1, 4, 0, 0, 0}});
    level = TestSceneGame::Run(fixture.Game(), 1, 1);
    fixture.StepTo(kCountdown + 3.1f);
    GamePeople* customer = Customer(1);
    ASSERT_NE(customer, nullptr);
    const int left = customer->GetLeftPatience();
    // The first argument is the slot, counted from 0, and the second the food ordered in it. What
    // the order returns is handed on to the customer, which then updates its patience or leaves.
    customer->ConveyorPeopleFoodNeed(customer->GetOrder()->ConveyorClearNeedFood(0, 1));
    EXPECT_TRUE(customer->IsWaiting());
    // A served slot gives back 8 s, capped at the maximum. Three seconds are gone here, so the cap
    // applies: 30 of 33 would become 33, not 38.
    EXPECT_EQ(customer->GetLeftPatience(), std::min(left + 8, customer->GetMaxPatience()));
    customer->ConveyorPeopleFoodNeed(customer->GetOrder()->ConveyorClearNeedFood(1, 4));
    EXPECT_FALSE(customer->IsWaiting());
    ASSERT_TRUE(customer->HasMoneyOnTable());
    EXPECT_EQ(customer->GetMoney(), level->CountFoodPrice(1) + level->CountFoodPrice(4));
    // Experience is booked for the finished order, not per food: 8 for these two foods together,
    // as against 16 for the two single-drink orders of kind 4 above.
    EXPECT_EQ(level->heroExpEarned, 8);
}
