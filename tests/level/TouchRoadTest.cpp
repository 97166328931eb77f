/*
 * Drives a running level with simulated touches and checks who ends up with the held item: a
 * customer, or the kitchen it came from. Each test writes level data through LevelFixture, runs
 * the level, steps past the opening countdown and then drops, drags or hovers an item. Results are
 * read from the kitchen's counters, the customers' orders and patience, and the daily task
 * progress in the settings store. Customers must be seated before anything is dropped, and a
 * thrown item needs a further wait before its effect can be checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Node.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"

namespace {

constexpr float kCountdown = 3.5f + 3.5f + 2.0f / 3 + 0.2f;
constexpr int kDrink = 2;
constexpr int kWheat = 1;
constexpr int kCandy = -1;   // DropOnCustomer holds a candy for -1
constexpr int kFireball = 7456;
constexpr int kFrost = 1592;
constexpr int kThunder = 15888;

// Progress and wanted kind sit under two separate keys, so SetTask can switch the kind and leave
// the count alone. A key not yet written reads as 0, the same as nothing counted.
int TaskProgress(int map)
{
    return engine::SettingsStore::getInstance()->getInt("Sava_Task_Scene_Plan_" + std::to_string(map) + "_2", 0);
}

void SetTask(int map, int value)
{
    engine::SettingsStore::getInstance()->setInt("Save_Task_Scene_" + std::to_string(map) + "_2_Kind", value);
}

// Two ocean customers, each wanting a drink and wheat, seated and counting down.
class TouchRoad : public ::testing::Test
{
protected:
    // The customers are looked up last, because they are seated only once the clock has passed the
    // countdown. Tests assert the pointer before using it, as a failed lookup would otherwise
    // crash the run.
    void SetUp() override
    {
        fixture.WriteKitchen(3, 10);
        fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{kDrink, kWheat}, {kDrink, kWheat}});
        level = TestSceneGame::Run(fixture.Game(), 3, 1);
        kitchen = level->Kitchen();
        fixture.StepTo(kCountdown + 4.5f);   // some patience gone
        first = LevelFixture::Customer(level, 1);
        second = LevelFixture::Customer(level, 2);
    }

    LevelFixture fixture;
    TestSceneGame* level = nullptr;
    ScriptedKitchen* kitchen = nullptr;
    GamePeople* first = nullptr;
    GamePeople* second = nullptr;
};

} // namespace

TEST(TouchRoadOverlap, ItemReleasedOverTwoCustomersIsTakenOnce)
{
    struct Case {
        const char* name;
        int item;
        int taskValue;   // the ocean's daily task it counts for; -1 none
        // Judges one customer after the drop. leftBefore is its patience just before, needed where
        // the effect is a loss and not a fixed state.
        std::function<bool(const GamePeople&, int leftBefore)> reached;
    };
    // The fireball has to cost more than 5 patience, so the ordinary countdown during the short
    // wait does not pass for a hit. The candy shows as patience back at its maximum, which proves
    // something only because some was lost during the 4.5 s before.
    const Case kCases[] = {
        {"dish", kDrink, 4, [](const GamePeople& p, int) { return p.GetOrder()->GetFoodId(0) == -1; }},
        {"fireball", kFireball, 2, [](const GamePeople& p, int left) { return p.GetLeftPatience() < left - 5; }},
        {"frost", kFrost, 3, [](const GamePeople& p, int) { return p.IsFrozen(); }},
        {"candy", kCandy, -1, [](const GamePeople& p, int) { return p.GetLeftPatience() == p.GetMaxPatience(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new level per case: a drop changes an order, the patience or the task progress, and
        // each case expects to count from 0.
        LevelFixture fixture;
        fixture.WriteKitchen(3, 10);
        fixture.WriteLevel(3, 1, 300, 10, 20, 30, {{kDrink, kWheat}, {kDrink, kWheat}});
        TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 3, 1);
        fixture.StepTo(kCountdown + 4.5f);
        GamePeople* first = LevelFixture::Customer(level, 1);
        GamePeople* second = LevelFixture::Customer(level, 2);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // Both bodies share one spot, so a finger over the first is over the second as well and
        // both could take the item.
        second->GetBody()->setPosition(first->GetBody()->getPosition());
        // The candy counts for no task, so its -1 is never stored; kind 4 is set for it and the
        // progress must stay at 0.
        SetTask(3, c.taskValue >= 0 ? c.taskValue : 4);
        const int left1 = first->GetLeftPatience();
        const int left2 = second->GetLeftPatience();

        DropOnCustomer(fixture.Game(), level->Kitchen(), first, c.item);
        fixture.Game().StepSeconds(0.3f);   // thrown items act 1/6 s later
        EXPECT_EQ(level->Kitchen()->consumed, 1);
        // Either customer may be the taker. One taker gives 1 + 0 or 0 + 1, while 2 would mean
        // both were reached and 0 that the item was lost.
        const int reached = int(c.reached(*first, left1)) + int(c.reached(*second, left2));
        EXPECT_EQ(reached, 1);
        EXPECT_EQ(TaskProgress(3), c.taskValue >= 0 ? 1 : 0) << "counted once";
    }
}

TEST_F(TouchRoad, ItemNobodyTakesReachesTheKitchenStillHeld)
{
    ASSERT_NE(first, nullptr);
    struct Case { const char* name; int item; std::function<engine::Vec2()> where; };
    const Case kCases[] = {
        {"open floor", kDrink, [] { return engine::Vec2(640, 200); }},
        {"trash can corner", kDrink, [] { return engine::Vec2(60, 60); }},
        {"customer not wanting it", 5, [this] { return FingerOver(first); }},
        {"frozen customer", kDrink, [this] { return FingerOver(second); }},
        {"thunder over nobody", kThunder, [] { return engine::Vec2(640, 200); }},
    };
    SetTask(3, 4);
    second->FrozenPeople();
    fixture.Game().StepSeconds(0.3f);
    ASSERT_TRUE(second->IsFrozen());
    // All cases share one level, which works because none may change it: consumed must still be 0
    // after the last one. The hand is filled again each round.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        kitchen->pickUp = true;
        kitchen->heldFood = c.item;
        const engine::Vec2 to = c.where();
        // The drag starts straight below its target at y = 30, so only the release point differs
        // in kind between the cases.
        fixture.Game().Drag(engine::Vec2(to.x, 30), to);
        EXPECT_EQ(kitchen->consumed, 0);
        EXPECT_EQ(kitchen->heldWhenEnded, c.item) << "the kitchen decides: fly back or trash";
        EXPECT_EQ(kitchen->endedAt, to);
    }
    EXPECT_EQ(first->GetOrder()->GetFoodId(0), kDrink);
    EXPECT_EQ(second->GetOrder()->GetFoodId(0), kDrink);
    EXPECT_EQ(TaskProgress(3), 0);
    EXPECT_EQ(level->GetGameStatus()->GetEarnedMoney(), 0) << "the level charges nothing itself";
}

TEST_F(TouchRoad, ThrownItemsReachFrozenCustomers)
{
    ASSERT_NE(first, nullptr);
    first->FrozenPeople();
    fixture.Game().StepSeconds(0.3f);
    ASSERT_TRUE(first->IsFrozen());
    const int left = first->GetLeftPatience();
    DropOnCustomer(fixture.Game(), kitchen, first, kFireball);
    fixture.Game().StepSeconds(0.3f);
    EXPECT_EQ(kitchen->consumed, 1);
    EXPECT_FALSE(first->IsFrozen()) << "the fireball thaws it";
    // Three tenths of the maximum are lost, cut to a whole number and never below 0. With a
    // maximum of 50, 40 left becomes 40 - 15 = 25, while 10 left would be -5 and becomes 0.
    EXPECT_EQ(first->GetLeftPatience(), std::max(int(float(left) - 0.3f * float(first->GetMaxPatience())), 0));
    const int after = first->GetLeftPatience();
    fixture.Game().StepSeconds(2.0f);
    EXPECT_LT(first->GetLeftPatience(), after) << "its countdown runs again";
}

TEST_F(TouchRoad, FrostStopsTheCountdownForFiveSeconds)
{
    ASSERT_NE(first, nullptr);
    DropOnCustomer(fixture.Game(), kitchen, first, kFrost);
    fixture.Game().StepSeconds(0.3f);
    ASSERT_TRUE(first->IsFrozen());
    const int left = first->GetLeftPatience();
    // The frost lands about 0.17 s after the drop, so at 0.3 + 4.5 = 4.8 s it has held for some
    // 4.63 s and must still hold. The next half second brings it to about 5.13 s, past its five.
    fixture.Game().StepSeconds(4.5f);
    EXPECT_EQ(first->GetLeftPatience(), left);
    EXPECT_TRUE(first->IsFrozen());
    fixture.Game().StepSeconds(0.5f);
    EXPECT_FALSE(first->IsFrozen());
    fixture.Game().StepSeconds(2.0f);
    EXPECT_LT(first->GetLeftPatience(), left);
}

TEST_F(TouchRoad, HoveringDishLightsEveryMatchingOrderAndServesNone)
{
    ASSERT_NE(first, nullptr);
    second->GetBody()->setPosition(first->GetBody()->getPosition());
    kitchen->pickUp = true;
    kitchen->heldFood = kDrink;
    const engine::Vec2 over = FingerOver(first);
    fixture.Game().TouchDown(engine::Vec2(over.x, 30));
    fixture.Game().TouchMove(over);
    // Both orders are lit while the finger is still down, although the release afterwards serves
    // just one of them. The 0.1 is added to each icon's own base scale.
    for (GamePeople* customer : {first, second}) {
        const PeopleNeedFood* order = customer->GetOrder();
        EXPECT_EQ(order->GetFoodId(0), kDrink);
        ASSERT_NE(order->GetIcon(0), nullptr);
        EXPECT_FLOAT_EQ(order->GetIcon(0)->getScale(), order->GetBaseScale(0) + 0.1f);
    }
    EXPECT_EQ(kitchen->consumed, 0);
    fixture.Game().TouchUp(over);
    EXPECT_EQ(kitchen->consumed, 1);
}

TEST(TouchRoadMaps, DailyTaskOfAServedItemByMap)
{
    struct Case { int map; int food; int taskValue; };
    // A task value means something only together with its map: 5 is reached by food 5 on map 4 and
    // by food 9 on map 5. On map 2 the foods 2, 1 and 7 give three different values.
    const Case kCases[] = {
        {1, 14, 0}, {2, 2, 2}, {2, 1, 3}, {2, 7, 0}, {3, 3, 4}, {4, 5, 5},
        {5, 9, 5}, {5, 20, 6}, {6, 2, 0}, {6, 6, 1}, {6, 10, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " food " << c.food);
        LevelFixture fixture;
        fixture.WriteKitchen(c.map, 10);
        // The order holds the same food twice, so the second drop below still meets a wanted item
        // and only the changed task kind can keep the progress at 1.
        fixture.WriteLevel(c.map, 1, 300, 10, 20, 30, {{c.food, c.food}});
        TestSceneGame* level = TestSceneGame::Run(fixture.Game(), c.map, 1);
        fixture.StepTo(kCountdown + 0.5f);
        GamePeople* customer = LevelFixture::Customer(level, 1);
        ASSERT_NE(customer, nullptr);
        SetTask(c.map, c.taskValue);
        DropOnCustomer(fixture.Game(), level->Kitchen(), customer, c.food);
        EXPECT_EQ(level->Kitchen()->consumed, 1);
        EXPECT_EQ(TaskProgress(c.map), 1);
        // A dish of another task value counts nothing for this one.
        SetTask(c.map, c.taskValue + 1);
        DropOnCustomer(fixture.Game(), level->Kitchen(), customer, c.food);
        EXPECT_EQ(TaskProgress(c.map), 1);
    }
}

// The customer does want item 1, unlike in the refusal cases above, yet on map 7 the item stays in
// the hand and nothing is consumed.
TEST(TouchRoadMaps, MarshForestOffersNothingToItsCustomers)
{
    LevelFixture fixture;
    fixture.WriteLevel(7, 1, 300, 10, 20, 30, {{1}});
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 7, 1);
    fixture.StepTo(kCountdown + 0.5f);
    GamePeople* customer = LevelFixture::Customer(level, 1);
    ASSERT_NE(customer, nullptr);
    DropOnCustomer(fixture.Game(), level->Kitchen(), customer, 1);
    EXPECT_EQ(level->Kitchen()->consumed, 0);
    EXPECT_EQ(level->Kitchen()->heldWhenEnded, 1);
}
