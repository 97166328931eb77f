/*
 * Serves a single customer on map 3 with a scripted kitchen and follows the dish, the money and
 * the patience to the end. SetUp steps the level until the order box is up and finds the customer;
 * a test then tells the kitchen which food it holds and drags it over. The kitchen's counters show
 * what the scene reported back to it. The arrival test stands apart from the fixture class because
 * it has to watch the seconds that SetUp skips.
 */
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"

namespace {

// Ocean: one customer wanting a plain drink (price 10), patience 33 s.
class ServingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture.WriteKitchen(3, 10);
        fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{2, 0, 0, 0, 0}});
        level = TestSceneGame::Run(fixture.Game(), 3, 1);
        kitchen = level->Kitchen();
        fixture.Game().StepSeconds(7.8f);   // seated at 3.5 s, box up 4.2 s later
        // The customer is found by number and not by a fixed seat. If none matches, the pointer
        // stays null, which is why each test asserts it first.
        for (int i = 0; i < level->GetSeatCount(); ++i)
            if (level->GetPeople(i)->GetCustomerNumber() == 1)
                customer = level->GetPeople(i);
    }

    // The finger stops 80 below the body and the dish is dropped 50 higher, so it lands 30 below
    // the body's position.
    engine::Vec2 UnderCustomer() const
    {
        // The drop point is 50 above the finger.
        return customer->GetBody()->getPosition() - engine::Vec2(0, 80);
    }

    LevelFixture fixture;
    TestSceneGame* level = nullptr;
    ScriptedKitchen* kitchen = nullptr;
    GamePeople* customer = nullptr;
};

} // namespace

TEST_F(ServingTest, ServedCustomerPaysAndTheMoneyIsTappedUp)
{
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(customer->IsWaiting());
    // The scripted kitchen hands over what it is told to: food 2, the one dish in the customer's
    // row.
    kitchen->pickUp = true;
    kitchen->heldFood = 2;
    fixture.Game().Drag(UnderCustomer() + engine::Vec2(0, -200), UnderCustomer());
    EXPECT_EQ(kitchen->consumed, 1) << "the customer took the drink";
    EXPECT_FALSE(customer->IsWaiting());
    EXPECT_EQ(level->heroExpEarned, 8);
    ASSERT_TRUE(customer->HasMoneyOnTable());
    EXPECT_EQ(customer->GetMoney(), 10);
    EXPECT_EQ(customer->GetTip(), 4) << "served at once: the whole tip";
    EXPECT_TRUE(level->GetPeopleMoney(customer->GetSeat()));

    // Counted before the tap so that a drag begun by touching the money would show as a
    // difference.
    const int began = kitchen->began;
    fixture.Game().Tap(customer->GetMoneyNode()->getPosition() + engine::Vec2(0, 20));
    EXPECT_EQ(kitchen->began, began) << "touching money starts no drag";
    EXPECT_FALSE(customer->HasMoneyOnTable());
    // The price of 10 and the tip of 4 are booked when the money is tapped, not when the dish is
    // served.
    EXPECT_EQ(level->GetGameStatus()->GetEarnedMoney(), 14);
    EXPECT_FALSE(level->GetPeopleMoney(customer->GetSeat()));
}

TEST_F(ServingTest, DishNotOrderedFliesBack)
{
    ASSERT_NE(customer, nullptr);
    kitchen->pickUp = true;
    kitchen->heldFood = 3;
    fixture.Game().Drag(UnderCustomer() + engine::Vec2(0, -200), UnderCustomer());
    EXPECT_EQ(kitchen->consumed, 0);
    EXPECT_EQ(kitchen->ended, 1);
    // Seen at the moment the drag ended: the dish must still be in the kitchen's hands then, or it
    // would have nothing to take back.
    EXPECT_EQ(kitchen->heldWhenEnded, 3) << "the kitchen still held it at the end";
    EXPECT_TRUE(customer->IsWaiting());
}

TEST_F(ServingTest, MoneyLeftOnTheTableIsBookedAtTheEnd)
{
    ASSERT_NE(customer, nullptr);
    kitchen->pickUp = true;
    kitchen->heldFood = 2;
    fixture.Game().Drag(UnderCustomer() + engine::Vec2(0, -200), UnderCustomer());
    ASSERT_TRUE(customer->HasMoneyOnTable());
    // The last customer gone ends the level; the table is cleared 1 s later.
    fixture.Game().StepSeconds(3.0f);
    ASSERT_TRUE(level->GetGameStatus()->IsGameOver());
    fixture.Game().StepSeconds(1.2f);
    // The money nobody tapped has to be booked before the result opens, so that the result below
    // shows the same 14.
    EXPECT_EQ(level->GetGameStatus()->GetEarnedMoney(), 14);
    fixture.Game().StepSeconds(2.0f);
    EXPECT_EQ(level->results, 1);
    EXPECT_EQ(level->resultMoney, 14);
}

TEST_F(ServingTest, PatienceRunsGreenYellowRedThenTheCustomerLeaves)
{
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->GetMaxPatience(), 33);
    struct Stage { float after; int face; bool waiting; };
    // The bar starts 0.2 s after the box; each third lasts 11 s.
    const Stage kStages[] = {{0.5f, GamePeople::kFaceCalm, true},
                             {11.0f, GamePeople::kFaceImpatient, true},
                             {11.0f, GamePeople::kFaceAngry, true},
                             {11.0f, GamePeople::kFaceLeave, false}};
    // The waits add up. SetUp stops 0.1 s after the box, so the first check falls 0.4 s into the
    // bar, and the next ones 0.4 s past each change at 11, 22 and 33 s.
    for (const Stage& stage : kStages) {
        SCOPED_TRACE(stage.face);
        fixture.Game().StepSeconds(stage.after);
        EXPECT_EQ(customer->GetFace(), stage.face);
        EXPECT_EQ(customer->IsWaiting(), stage.waiting);
    }
    EXPECT_FALSE(customer->HasMoneyOnTable()) << "nothing served, nothing paid";
}

TEST(CustomerArrival, TheFigureShowsFromItsWalkInOn)
{
    // Until it walks in a customer waits below its seat, over the kitchen.
    LevelFixture fixture;
    fixture.WriteKitchen(3, 10);
    fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{2, 0, 0, 0, 0}});
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 3, 1);
    GamePeople* customer = nullptr;
    // Stops at the first seat that has a figure and keeps it in customer. Seats are checked for
    // null because nobody may have arrived yet.
    auto arrived = [&] {
        for (int i = 0; i < level->GetSeatCount(); ++i)
            if (level->GetPeople(i) && level->GetPeople(i)->GetFigure())
                customer = level->GetPeople(i);
        return customer != nullptr;
    };
    ASSERT_TRUE(fixture.Game().StepUntil(arrived, 10));
    EXPECT_FALSE(customer->GetFigure()->isVisible()) << "arrived, not yet walked in";
    fixture.Game().StepSeconds(3.0f);
    EXPECT_FALSE(customer->GetFigure()->isVisible()) << "3 s after arriving";
    // The steps reach 3 s and then 4 s after the arrival, on either side of the walk-in.
    fixture.Game().StepSeconds(1.0f);   // walks in 3.5 s after arriving
    ASSERT_NE(customer->GetFigure(), nullptr);
    EXPECT_TRUE(customer->GetFigure()->isVisible());
}
