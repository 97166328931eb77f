/*
 * Checks the sources a player drags from: two toppings that lift a drag sprite, and three balls.
 * Both toppings go through one template, first locked and then open, while the balls depend on a
 * level setting and on the kitchen's tutorial. Settings and tutorial are set before the station
 * that relies on them is created.
 */
#include <gtest/gtest.h>

#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/house/BarbecueGoodsGreen.h"
#include "kitchens/house/BarbecueGoodsQiuID.h"
#include "kitchens/house/BarbecueGoodsRedChili.h"
#include "kitchens/house/HouseGoodsFixture.h"

namespace {

const engine::Vec2 kBall[3] = {{356, 46}, {420, 46}, {485, 46}};

template <class T>
void CheckTopping(const engine::Vec2& touch, int homeRow)
{
    {
        // This fixture ends with its block, because a second one alive at the same time would
        // share the global settings store and director.
        HouseGoodsFixture fixture;
        T* topping = fixture.Add<T>();
        EXPECT_FALSE(topping->IsOpen());
        EXPECT_FALSE(topping->IfTouchGoodsMain(touch));
        // Nothing is asserted here: the call must simply do no harm on a locked goods.
        topping->HideDragSprite();
    }
    HouseGoodsFixture fixture;
    // Has to follow the fixture, whose constructor swaps in an empty settings store.
    HouseGoodsFixture::Open(T::kGoods);
    T* topping = fixture.Add<T>();
    engine::Sprite* drag = topping->GetDragSprite();
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->isVisible());
    EXPECT_EQ(topping->GetHomeRow(), homeRow);
    EXPECT_FALSE(topping->IfTouchGoodsMain(engine::Vec2(touch.x, touch.y + 200)));
    // It never runs out: every touch lifts it.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(topping->IfTouchGoodsMain(touch));
        EXPECT_TRUE(drag->isVisible());
        // The sprite sits 50 above the finger, so a touch at y 57 puts it at 107.
        EXPECT_EQ(drag->getPosition(), engine::Vec2(touch.x, touch.y + 50));
        EXPECT_EQ(drag->getLocalZOrder(), 120);
        topping->HideDragSprite();
        EXPECT_FALSE(drag->isVisible());
    }
    // Two lifts give two sounds; the miss 200 above adds none.
    EXPECT_EQ(HouseGoodsFixture::Effects(18), 2);
}

} // namespace

TEST(BarbecueGoodsTopping, RedChiliAndGreenLiftTheirDragSprite)
{
    {
        SCOPED_TRACE("red chili");
        CheckTopping<BarbecueGoodsRedChili>(engine::Vec2(695, 57), 26);
    }
    {
        SCOPED_TRACE("green");
        CheckTopping<BarbecueGoodsGreen>(engine::Vec2(809, 57), 27);
    }
}

TEST(BarbecueGoodsQiuID, BallsComeOnceTheSecondLevelIsOpen)
{
    HouseGoodsFixture fixture;
    // Built before the level is set, so it has no balls, and the calls below must cope with that.
    auto* none = fixture.Add<BarbecueGoodsQiuID>();
    EXPECT_FALSE(none->HasBalls());
    EXPECT_FALSE(none->IfTouchGoodsMain(kBall[1]));
    none->ReleaseBall();

    engine::SettingsStore::getInstance()->setInt("Game_Scene_1_Level", 2);
    auto* balls = fixture.Add<BarbecueGoodsQiuID>();
    ASSERT_TRUE(balls->HasBalls());
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(balls->IfTouchGoodsMain(kBall[k]));
        EXPECT_EQ(balls->GetHeldBall(), k);
        engine::Sprite* held = balls->GetHeldBallSprite();
        EXPECT_EQ(held->getResourceName(), "GameScene/MovGoods/qiu_" + std::to_string(k + 1) + ".png");
        EXPECT_TRUE(held->isVisible());
        EXPECT_FLOAT_EQ(held->getScale(), 1.5f);
        // A lifted ball is drawn 70 above its home at y 46, which makes 116.
        EXPECT_FLOAT_EQ(held->getPositionY(), 46 + 70);
        balls->ReleaseBall();
        EXPECT_EQ(balls->GetHeldBall(), -1);
        EXPECT_FALSE(held->isVisible());
    }
}

TEST(BarbecueGoodsQiuID, BallTutorialLetsOnlyTheMiddleBallAnswer)
{
    HouseGoodsFixture fixture;
    engine::SettingsStore::getInstance()->setInt("Game_Scene_1_Level", 3);
    // Tutorial 6 leaves just index 1 answering; level 3 is past the level 2 that brings the balls,
    // so the refusals come from the tutorial.
    fixture.Kitchen().teachId = 6;
    auto* balls = fixture.Add<BarbecueGoodsQiuID>();
    EXPECT_FALSE(balls->IfTouchGoodsMain(kBall[0]));
    EXPECT_FALSE(balls->IfTouchGoodsMain(kBall[2]));
    EXPECT_TRUE(balls->IfTouchGoodsMain(kBall[1]));
    EXPECT_EQ(balls->GetHeldBall(), 1);
}
