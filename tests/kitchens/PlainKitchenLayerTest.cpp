/*
 * Checks the base that the kitchens share: which maps get a kitchen, how the table is centred on
 * screens of different widths, and that the plain kitchen holds nothing when touched. Kitchens are
 * created directly, without a level, so the level arguments are null.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Touch.h"
#include "kitchens/KitchenLayer.h"
#include "kitchens/PlainKitchenLayer.h"
#include "kitchens/house/GameLayerHouse.h"
#include "support/TestDriver.h"

namespace {

// Counts only colour layers at z order 1000, so that other children of the kitchen do not add to
// the number.
int Bands(const KitchenLayer& kitchen)
{
    int bands = 0;
    for (const engine::Node* child : kitchen.getChildren())
        if (dynamic_cast<const engine::LayerColor*>(child) && child->getLocalZOrder() == 1000)
            ++bands;
    return bands;
}

} // namespace

TEST(PlainKitchenLayer, EveryMapHasAKitchenAndOnlyThose)
{
    TestDriver game;
    for (int map = 1; map <= 7; ++map) {
        KitchenLayer* kitchen = KitchenLayer::CreateForMap(map, nullptr, 1, nullptr);
        ASSERT_NE(kitchen, nullptr) << map;
        EXPECT_NE(kitchen->GetTableNode(), nullptr);
        EXPECT_EQ(kitchen->GetMoveFoodID(), -1);
        // The house is written; the other maps still run the stand-in.
        EXPECT_EQ(dynamic_cast<GameLayerHouse*>(kitchen) != nullptr, map == 1) << map;
        if (map != 1) {
            EXPECT_EQ(kitchen->GetTeachId(), -1);
        }
    }
    // 0 and 8 lie just outside the valid maps and must give null, not a fallback kitchen.
    EXPECT_EQ(KitchenLayer::CreateForMap(0, nullptr, 1, nullptr), nullptr);
    EXPECT_EQ(KitchenLayer::CreateForMap(8, nullptr, 1, nullptr), nullptr);
    game.Step();
}

TEST(PlainKitchenLayer, TableNodeCarriesTheCentredLayout)
{
    struct Screen { float width; float tableX; int bands; };
    // The table is shifted by half the spare width: (1560 - 1280) / 2 = 140 and (1180 - 1280) / 2
    // = -50. Bands appear only where space is left at the sides, one on each.
    const Screen kScreens[] = {{1280, 0, 0}, {1560, 140, 2}, {1180, -50, 0}};
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.width);
        TestDriver game;
        // Set before create, since the position is checked without a step in between.
        engine::Director::getInstance()->setDesignResolutionSize(s.width, 720, engine::ResolutionPolicy::ShowAll);
        engine::Director::getInstance()->setFrameSize(engine::Size(s.width, 720));
        KitchenLayer* kitchen = PlainKitchenLayer::create(nullptr, 1, nullptr);
        ASSERT_NE(kitchen, nullptr);
        EXPECT_FLOAT_EQ(kitchen->GetTableNode()->getPositionX(), s.tableX);
        EXPECT_FLOAT_EQ(kitchen->GetTableNode()->getContentSize().width, 1280);
        EXPECT_EQ(Bands(*kitchen), s.bands);
        game.Step();
    }
}

TEST(PlainKitchenLayer, NothingIsPickedUpAndADropClearsTheFlags)
{
    TestDriver game;
    KitchenLayer* kitchen = PlainKitchenLayer::create(nullptr, 1, nullptr);
    engine::Touch* touch = engine::Touch::create(0, engine::Vec2(300, 300));
    EXPECT_FALSE(kitchen->KitchenTouchBegan(touch, nullptr));
    EXPECT_FALSE(kitchen->IsMoveBusy());
    EXPECT_FALSE(kitchen->IsCandyHeld());
    // A drop with nothing held must leave the kitchen idle as well.
    kitchen->TouchTrashFunc(engine::Vec2(0, 0), true);
    EXPECT_FALSE(kitchen->IsMoveBusy());
    game.Step();
}
