/*
 * Plays small levels through to the payment of a customer and checks the money in three places: on
 * the table, in the level's earnings and in the result. The tests share one path: write the data
 * files, run the level, step to a known second, drop the ordered dish on the customer, then tap
 * the money node. The data has to be written before the level runs, and the dish can be dropped
 * only once the customer has arrived. Later tests use the same customer object beyond the payment,
 * to see when it is given back and seats the next arrival, and how scripted tutorials react to
 * paying and collecting.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"

namespace {

// About 7.87 s after the level starts, when the first customer's patience begins to count. A check
// at this time plus 0.5 s still finds the patience full, and one 6 s later finds 6 less.
constexpr float kCountdown = 3.5f + 3.5f + 2.0f / 3 + 0.2f;   // first customer, arriving at 0
constexpr int kDrink = 2;
constexpr int kClothingMoney = 5;

} // namespace

TEST(Payment, TipTable)
{
    // Ocean patience 35 s plus 1 from the clothes: 36 s (24 s for kind 2).
    struct Case {
        const char* name;
        int kind;
        int price;
        int tipMoneyBonus;    // percent added by a decoration
        int tipWindowBonus;
        int waited;           // whole seconds counted down before the dish comes
        // Full patience minus the seconds waited: 36 - 6 = 30, 36 - 16 = 20, and 24 - 0 = 24 for
        // kind 2.
        int left;
        // Price of the dish after the customer's kind is applied, without the clothing money: 75
        // becomes 112 for kind 2, the half of 112.5 being dropped.
        int base;
        // Whole units as well: 44 is two fifths of 112, which is 44.8, cut down. The 50 percent
        // decoration turns the tip of 20 into 30.
        int tip;
    };
    const Case kCases[] = {
        {"top third", 0, 100, 0, 0, 6, 30, 100, 20},
        {"below the window", 0, 100, 0, 0, 16, 20, 100, 0},
        {"kind 2 served at once", 2, 75, 0, 0, 0, 24, 112, 44},
        {"wider window", 0, 100, 0, 50, 6, 30, 100, 26},
        {"richer tips", 0, 100, 50, 0, 6, 30, 100, 30},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LevelFixture fixture;
        fixture.WriteKitchen(3, c.price);
        fixture.WriteClothing(c.kind, kClothingMoney, 1);
        // The decoration is written just for the rows that need it, so the others measure the
        // plain tip.
        if (c.tipMoneyBonus != 0 || c.tipWindowBonus != 0)
            fixture.WriteDecoration(3, false, 0, 0, 0, 0, c.tipMoneyBonus, c.tipWindowBonus);
        // A customer row holds three dishes, the arrival second and the kind; trailing values may
        // be left out, as the other tests do.
        fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{kDrink, 0, 0, 0, c.kind}});
        TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 3, 1);
        // The extra half second puts the check between two patience ticks, so a frame more or less
        // cannot change the whole seconds left.
        fixture.StepTo(kCountdown + float(c.waited) + 0.5f);
        GamePeople* customer = LevelFixture::Customer(level, 1);
        ASSERT_NE(customer, nullptr);
        // Checked before the drop because the tip depends on the patience left; a timing error
        // then shows here and not as a wrong tip.
        ASSERT_EQ(customer->GetLeftPatience(), c.left);

        DropOnCustomer(fixture.Game(), level->Kitchen(), customer, kDrink);
        ASSERT_TRUE(customer->HasMoneyOnTable());
        EXPECT_EQ(customer->GetMoney(), c.base + kClothingMoney) << "the clothes add to the money, not the tip";
        EXPECT_EQ(customer->GetTip(), c.tip);

        fixture.Game().Tap(customer->GetMoneyNode()->getPosition());
        fixture.Game().StepSeconds(2.0f);
        // All three parts reach the earnings: the first row gives 100 + 5 + 20 = 125, the kind 2
        // row 112 + 5 + 44 = 161.
        EXPECT_EQ(level->GetGameStatus()->GetEarnedMoney(), c.base + kClothingMoney + c.tip);
    }
}

TEST(Payment, MoneyTappedAndTheEndOfTheLevelPayOnce)
{
    LevelFixture fixture;
    fixture.WriteKitchen(3, 10);
    fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{kDrink}});
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 3, 1);
    fixture.StepTo(kCountdown + 0.5f);
    GamePeople* customer = LevelFixture::Customer(level, 1);
    ASSERT_NE(customer, nullptr);
    DropOnCustomer(fixture.Game(), level->Kitchen(), customer, kDrink);
    ASSERT_TRUE(customer->HasMoneyOnTable());
    // Read before the tap, so the expected sum does not depend on what the customer holds after
    // the collection.
    const int paid = customer->GetMoney() + customer->GetTip();
    ASSERT_GT(paid, 0);

    // Tapped while the customer walks out; the level ends when it is gone.
    fixture.Game().Tap(customer->GetMoneyNode()->getPosition());
    EXPECT_FALSE(customer->HasMoneyOnTable());
    // A second collection of money that is already taken must add nothing, or the earnings below
    // would exceed the sum read before the tap.
    customer->AutoMoneyGet();
    // Long enough for the walk-out, the end of the level and the delay before the result opens.
    fixture.Game().StepSeconds(8.0f);
    ASSERT_EQ(level->results, 1);
    EXPECT_EQ(level->GetGameStatus()->GetEarnedMoney(), paid);
    EXPECT_EQ(level->resultMoney, paid);
}

TEST(Payment, ObjectWhoseMoneyIsTappedDuringTheWalkOutWaitsForItsEnd)
{
    // Four customers at once for three seats: the fourth waits.
    LevelFixture fixture;
    fixture.WriteKitchen(3, 10);
    fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{kDrink}, {kDrink}, {kDrink}, {kDrink}});
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 3, 1);
    fixture.StepTo(kCountdown + 0.5f);
    // Three customers sit and one waits, so a fourth placement can happen only after an object and
    // its seat are released.
    ASSERT_EQ(level->arrivalsWaiting, 1);
    GamePeople* customer = LevelFixture::Customer(level, 1);
    ASSERT_NE(customer, nullptr);
    const int seat = customer->GetSeat();
    DropOnCustomer(fixture.Game(), level->Kitchen(), customer, kDrink);
    fixture.Game().Tap(customer->GetMoneyNode()->getPosition());
    ASSERT_FALSE(customer->HasMoneyOnTable());
    EXPECT_FALSE(customer->IsFree()) << "its customer is still walking out";

    // Linger 0.5 s, walk out 0.5 s, the hand-back 1.5 s later.
    fixture.Game().StepSeconds(2.4f);
    EXPECT_FALSE(customer->IsFree());
    EXPECT_EQ(level->customersPlaced, 3);
    fixture.Game().StepSeconds(0.2f);
    EXPECT_EQ(level->customersPlaced, 4);
    // The same pointer now stands for another customer: the objects are reused, so one kept across
    // a hand-back must be asked again for its number.
    EXPECT_EQ(customer->GetCustomerNumber(), 4) << "the freed object seats the waiting arrival";
    EXPECT_EQ(customer->GetSeat(), seat);
    EXPECT_EQ(level->arrivalsWaiting, 0);
}

TEST(Payment, MoneyLeftOnTheTableKeepsTheObjectUntilItIsCollected)
{
    LevelFixture fixture;
    fixture.WriteKitchen(3, 10);
    fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{kDrink}, {kDrink}, {kDrink}, {kDrink}});
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 3, 1);
    fixture.StepTo(kCountdown + 0.5f);
    GamePeople* customer = LevelFixture::Customer(level, 1);
    ASSERT_NE(customer, nullptr);
    DropOnCustomer(fixture.Game(), level->Kitchen(), customer, kDrink);
    // Well past the 2.5 s after which an object with collected money is handed back, so the money
    // is what still holds it.
    fixture.Game().StepSeconds(4.0f);
    EXPECT_FALSE(customer->IsFree());
    EXPECT_EQ(level->customersPlaced, 3);
    EXPECT_FALSE(level->IsSeatFree(customer->GetSeat())) << "money holds the table";

    fixture.Game().Tap(customer->GetMoneyNode()->getPosition());
    // No time is stepped between the tap and this check: with the walk-out finished, the
    // collection itself releases the seat and places the arrival.
    EXPECT_EQ(level->customersPlaced, 4) << "collected after the walk-out: the arrival comes at once";
}

TEST(PaymentTutorials, PayingAndCollectingMoveTheScriptedTutorialsOn)
{
    // One tutorial and what paying, then collecting, does to its step count, its bubble and the
    // clock. The two house rows with tutorial 1 differ in the step they start from, and this alone
    // decides whether the clock starts after the collection.
    struct Case {
        const char* name;
        int map;
        int teachId;
        int stepBefore;
        int stepsWhenPaid;
        bool bubbleHiddenWhenPaid;
        bool clockWhenPaid;
        // Counted from the payment on, not from the start: the ocean row has one step when paid
        // and expects 0 more here.
        int stepsWhenCollected;   // within the next 3 s
        bool clockAfter;
        int placedAfter;          // customers placed by then, of three
    };
    const Case kCases[] = {
        {"ocean: the schedule starts when paid", 3, 8, 0, 1, false, true, 0, true, 3},
        {"house, two at once", 1, 6, 0, 0, true, true, 0, true, 3},
        {"house, first customer: one more 2 s after the collection", 1, 1, 0, 0, true, false, 2, false, 2},
        {"house, first customer at its last step", 1, 1, 10, 0, true, false, 1, true, 2},
        {"snowfield", 4, 12, 0, 0, false, false, 1, false, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LevelFixture fixture;
        // Served by hand on every map: a house bottle, the others their first dish.
        const int food = c.map == 1 ? 13 : kDrink;
        fixture.WriteKitchen(c.map, 10);
        fixture.WriteLevel(c.map, 1, 300, 10, 20, 30, {{food}, {food}, {food}});
        TestSceneGame::s_teachId = c.teachId;
        TestSceneGame* level = TestSceneGame::Run(fixture.Game(), c.map, 1);
        // The id is static and outlives the level, so it is set back once the level is running;
        // otherwise later tests would start as tutorials.
        TestSceneGame::s_teachId = -1;
        ScriptedKitchen* kitchen = level->Kitchen();
        // Set before the customer is served, since the reaction to the money depends on the step
        // reached.
        kitchen->teachStep = c.stepBefore;
        fixture.StepTo(4.5f);   // tutorial customers come at once
        GamePeople* customer = LevelFixture::Customer(level, 1);
        ASSERT_NE(customer, nullptr);
        // The clock must stand still before the dish is served, so that a running clock further
        // down is the work of the payment or the collection.
        ASSERT_FALSE(level->GetGameStatus()->IsClockRunning());

        DropOnCustomer(fixture.Game(), kitchen, customer, food);
        ASSERT_TRUE(customer->HasMoneyOnTable());
        EXPECT_EQ(kitchen->touchSteps, c.stepsWhenPaid);
        EXPECT_EQ(kitchen->infoBgShown, !c.bubbleHiddenWhenPaid);
        EXPECT_EQ(level->GetGameStatus()->IsClockRunning(), c.clockWhenPaid);

        fixture.Game().Tap(customer->GetMoneyNode()->getPosition());
        fixture.Game().StepSeconds(3.0f);
        EXPECT_EQ(kitchen->touchSteps - c.stepsWhenPaid, c.stepsWhenCollected);
        EXPECT_EQ(level->GetGameStatus()->IsClockRunning(), c.clockAfter);
        EXPECT_EQ(level->customersPlaced, c.placedAfter);
    }
}
