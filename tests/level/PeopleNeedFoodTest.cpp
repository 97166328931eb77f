/*
 * Checks a customer's order on its own, without playing the customer: which slot a dish serves,
 * what the order costs and how its icons are drawn. Each test writes the level data, runs a level,
 * and lets an order read its row from it and put its icons into a separate box node. Serving calls
 * answer 1 while dishes are still open, 2 when the order is complete and 3 when nothing was taken,
 * and a served slot reads -1. The later tests cover icon scale and place by map and count, the map
 * without icons, and the boss order with its rage dishes.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Node.h"
#include "level/PeopleNeedFood.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"

namespace {

// Stands in an order for a slot that accepts whatever dish is offered.
constexpr int kAny = PeopleNeedFood::ANY_FOOD_ID;

// The order of customer 1 of a one-customer level, drawn in a box of its own.
class OrderTest : public ::testing::Test
{
protected:
    // Builds the order in the sequence it needs: data files, running level, box inside the level,
    // then the order itself, which reads customer 1 from that level. Each dish costs 40, so two
    // served dishes total 80.
    PeopleNeedFood* Order(int map, int level, FixtureCustomer customer)
    {
        fixture.WriteKitchen(map, 40);
        fixture.WriteLevel(map, level, 300, 10, 20, 30, {customer});
        m_level = TestSceneGame::Run(fixture.Game(), map, level);
        m_box = engine::Node::create();
        m_level->addChild(m_box);
        PeopleNeedFood* order = PeopleNeedFood::create(m_level);
        m_box->addChild(order, 2);
        order->CreateMenuFood(1, m_box);
        return order;
    }

    // Declared before the two pointers below, which stay null until Order has run the level.
    LevelFixture fixture;
    TestSceneGame* m_level = nullptr;
    engine::Node* m_box = nullptr;
};

} // namespace

TEST_F(OrderTest, AnyDishSlotTakesTheFirstDishOffered)
{
    PeopleNeedFood* order = Order(2, 1, {kAny, 3, 0});
    ASSERT_EQ(order->GetCount(), 2);
    // Both slots would accept dish 3, but the search goes by slot and stops at the first match, so
    // the wildcard is used up and the slot that asks for 3 stays open.
    EXPECT_EQ(order->IfFoodMenuTrue(true, 3, true, 0.0f), 1);
    EXPECT_EQ(order->GetFoodId(0), -1);
    EXPECT_EQ(order->GetFoodId(1), 3);
    EXPECT_EQ(order->IfFoodMenuTrue(true, 3, true, 0.0f), 2);
    EXPECT_EQ(order->GetOrderTotal(), 80);
}

TEST_F(OrderTest, HoverHighlightsEveryMatchAndADropServesTheFirst)
{
    PeopleNeedFood* order = Order(2, 1, {3, 3, 0});
    // Both slots hold the same dish, so the scale of slot 0 serves as the reference for slot 1
    // too.
    const float base = order->GetBaseScale(0);
    // With the first argument false the call is a mere hover: it enlarges the matching icons by
    // 0.1 and leaves both slots open. The third argument tells whether the dish is over the
    // customer, and false puts the scale back.
    EXPECT_EQ(order->IfFoodMenuTrue(false, 3, true, 0.0f), 3) << "hovering takes nothing";
    EXPECT_FLOAT_EQ(order->GetIcon(0)->getScale(), base + 0.1f);
    EXPECT_FLOAT_EQ(order->GetIcon(1)->getScale(), base + 0.1f);
    EXPECT_EQ(order->IfFoodMenuTrue(false, 3, false, 0.0f), 3) << "the dish left the customer";
    EXPECT_FLOAT_EQ(order->GetIcon(0)->getScale(), base);

    // The icons were at rest before this drop, yet slot 1 matches as well; it has to end at its
    // base scale and not stay enlarged.
    EXPECT_EQ(order->IfFoodMenuTrue(true, 3, true, 0.0f), 1);
    EXPECT_EQ(order->GetFoodId(0), -1);
    EXPECT_EQ(order->GetFoodId(1), 3);
    EXPECT_FLOAT_EQ(order->GetIcon(1)->getScale(), base) << "the unserved icon returns to its scale";
    EXPECT_EQ(order->IfFoodMenuTrue(true, 7, true, 0.0f), 3) << "a dish not ordered is refused";
    // A served slot also reads -1, so an offered -1 must not match slot 0, which was served above.
    EXPECT_EQ(order->IfFoodMenuTrue(true, -1, true, 0.0f), 3);
}

TEST_F(OrderTest, MoneyBuffAddsThirtyPercentOfThePrice)
{
    PeopleNeedFood* order = Order(2, 1, {1, 0, 0});
    // The buff is a fraction of the price, not a percentage: 40 + 40 * 0.3 = 52.
    EXPECT_EQ(order->IfFoodMenuTrue(true, 1, true, 0.3f), 2);
    EXPECT_EQ(order->GetOrderTotal(), 52);
}

TEST_F(OrderTest, ConveyorServesASlotWithoutTheBuff)
{
    PeopleNeedFood* order = Order(1, 1, {2, 13, 0});
    // The conveyor names the slot itself instead of searching for the dish, and passes no buff, so
    // two dishes at 40 come to exactly 80.
    EXPECT_EQ(order->ConveyorClearNeedFood(0, 2), 1);
    EXPECT_EQ(order->GetFoodId(0), -1);
    // The answer is still 1 because slot 1 is open; an index past the order must neither serve a
    // dish nor complete it.
    EXPECT_EQ(order->ConveyorClearNeedFood(5, 2), 1) << "a slot outside the order changes nothing";
    EXPECT_EQ(order->ConveyorClearNeedFood(1, 13), 2);
    EXPECT_EQ(order->GetOrderTotal(), 80);
}

TEST_F(OrderTest, EmptyOrderNeverCompletes)
{
    // Zeros are empty slots and are not counted. With no slot left open such an order could pass
    // for complete, so both the wildcard id and a normal dish must answer 3.
    PeopleNeedFood* order = Order(3, 1, {0, 0, 0});
    EXPECT_EQ(order->GetCount(), 0);
    EXPECT_EQ(order->IfFoodMenuTrue(true, kAny, true, 0.0f), 3);
    EXPECT_EQ(order->IfFoodMenuTrue(true, 5, true, 0.0f), 3);
}

TEST(OrderIcons, ScaleAndPlaceByMapAndCount)
{
    struct Case
    {
        const char* name;
        int map;
        FixtureCustomer customer;
        // One value per slot; entries beyond the dishes ordered are padding, which the loop over
        // the count does not reach.
        std::array<float, 3> scale;
        std::array<float, 3> y;
    };
    // The scale depends on map, dish and count together: dish 2 in the house is 0.7 among three
    // and 0.8 alone. Heights go by count, 60 apart for three dishes and 90 for two, while a single
    // icon sits at 145 unless its dish has a height of its own, such as 132 or 135.
    const Case kCases[] = {
        {"house three dishes", 1, {2, 10, 13}, {0.7f, 0.7f, 0.8f}, {205, 145, 85}},
        {"house plate alone sits low", 1, {2, 0, 0}, {0.8f, 0, 0}, {132, 0, 0}},
        {"house bottle alone", 1, {14, 0, 0}, {1.0f, 0, 0}, {145, 0, 0}},
        {"any dish alone sits low", 3, {kAny, 0, 0}, {1.0f, 0, 0}, {132, 0, 0}},
        {"forest two dishes", 2, {2, 11, 0}, {0.8f, 0.9f, 0}, {185, 95, 0}},
        {"snowfield three", 4, {3, 9, 1}, {0.6f, 0.75f, 1.0f}, {205, 145, 85}},
        {"vortex alone higher", 5, {3, 0, 0}, {0.63f, 0, 0}, {135, 0, 0}},
        {"city pair", 6, {1, 20, 0}, {0.9f, 0.9f, 0}, {185, 95, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LevelFixture fixture;
        fixture.WriteLevel(c.map, 1, 300, 10, 20, 30, {c.customer});
        TestSceneGame* level = TestSceneGame::Run(fixture.Game(), c.map, 1);
        engine::Node* box = engine::Node::create();
        level->addChild(box);
        PeopleNeedFood* order = PeopleNeedFood::create(level);
        box->addChild(order, 2);
        order->CreateMenuFood(1, box);
        for (int slot = 0; slot < order->GetCount(); ++slot) {
            SCOPED_TRACE(slot);
            engine::Node* icon = order->GetIcon(slot);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->getParent(), box);
            // Slots stack upwards from 1, so a later icon lies over an earlier one where they
            // overlap.
            EXPECT_EQ(icon->getLocalZOrder(), slot + 1);
            EXPECT_FLOAT_EQ(icon->getScale(), c.scale[size_t(slot)]);
            EXPECT_FLOAT_EQ(icon->getPositionX(), 82.0f);
            EXPECT_FLOAT_EQ(icon->getPositionY(), c.y[size_t(slot)]);
        }
    }
}

TEST(OrderIcons, MarshForestDrawsNoIcons)
{
    LevelFixture fixture;
    fixture.WriteLevel(7, 1, 300, 10, 20, 30, {{3, 4, 0}});
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 7, 1);
    engine::Node* box = engine::Node::create();
    level->addChild(box);
    PeopleNeedFood* order = PeopleNeedFood::create(level);
    // The order is not added to the box here, so the child count below would show icons and
    // nothing else.
    order->CreateMenuFood(1, box);
    EXPECT_EQ(order->GetCount(), 2);
    // The dishes are still counted, so code that walks the slots must expect a null icon on this
    // map.
    EXPECT_EQ(order->GetIcon(0), nullptr);
    EXPECT_EQ(box->getChildrenCount(), 0u);
}

TEST(OrderBoss, BossOrdersFromItsColumnsAndRageSwapsTheUnserved)
{
    LevelFixture fixture;
    fixture.WriteKitchen(5, 10);
    fixture.WriteLevel(5, 20, 300, 10, 20, 30, {});
    // Columns 11 to 13 the boss order of the row, 15 to 17 its rage dishes.
    fixture.Write("Data/Level_5_Vortex/Vortex_Level/F_Level_20.csv",
                  "Id,Show,F1,F2,F3,N,T,G,K,c9,c10,B1,B2,B3,c14,R1,R2,R3\n"
                  "1,0,0,0,0,0,0,0,0,0,0,15,16,0,0,20,21,0\n"
                  "2,0,0,0,0,0,0,0,0,0,0,0,17,0,0,0,0,0\n");
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 5, 20);
    engine::Node* box = engine::Node::create();
    level->addChild(box);
    PeopleNeedFood* order = PeopleNeedFood::create(level);
    order->CreateMenuFoodBoss(1, box);
    ASSERT_EQ(order->GetCount(), 2);
    EXPECT_EQ(order->GetFoodId(0), 15);
    EXPECT_EQ(order->GetFoodId(1), 16);
    EXPECT_FLOAT_EQ(order->GetBaseScale(0), 0.75f);

    // Serves slot 1 before the rage, so that the swap meets one open and one served slot: the open
    // one turns from 15 into 20, the served one stays at -1 and does not become 21.
    EXPECT_EQ(order->IfFoodMenuTrue(true, 16, true, 0.0f), 1);
    order->BossAngerChangeFood({20, 21, 0}, true);
    EXPECT_EQ(order->GetFoodId(0), 20);
    EXPECT_EQ(order->GetFoodId(1), -1) << "a served slot keeps its dish";
    EXPECT_NE(order->GetIcon(0), nullptr);

    PeopleNeedFood* none = PeopleNeedFood::create(level);
    // Row 2 does name a dish, but in the second column; an empty first column means no order at
    // all, whatever follows it.
    none->CreateMenuFoodBoss(2, box);
    EXPECT_EQ(none->GetCount(), 0) << "no order where column 11 is empty";
}
