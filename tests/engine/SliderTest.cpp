/*
 * Drives a slider with simulated touches and checks the percent values it reports. The fixture
 * registers both picture names before it creates the slider, and its listener appends each changed
 * percent to a log string. One comparison of that string then checks the values, their order and
 * the absence of further events.
 */
#include "engine/Slider.h"

#include <gtest/gtest.h>

#include <string>

#include "TestPictures.h"
#include "engine/Scene.h"
#include "support/TestDriver.h"

using namespace engine;

namespace {

// A 200 x 20 bar centred at (300, 300): x 200..400 on screen.
class SliderTouch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game.RunScene(Scene::create());
        AddTestFrame("bar.png", 200, 20);
        AddTestFrame("ball.png", 30, 30);
        slider = Slider::create("bar.png", "ball.png", Widget::TextureResType::PLIST);
        slider->setPosition(300, 300);
        slider->addEventListener([this](Ref* sender, Slider::EventType type) {
            if (type == Slider::EventType::ON_PERCENTAGE_CHANGED)
                log += std::to_string(static_cast<Slider*>(sender)->getPercent()) + " ";
        });
        game.Scene()->addChild(slider);
    }

    TestDriver game;
    Slider* slider = nullptr;
    std::string log;
};

} // namespace

TEST_F(SliderTouch, FingerSetsThePercentAlongTheWidth)
{
    EXPECT_EQ(slider->getContentSize(), Size(200, 20));
    // The bar starts at x 200 and is 200 wide, so x 250 gives 50 / 200 = 25 percent and x 350
    // gives 75.
    game.TouchDown(Vec2(250, 300));
    game.TouchMove(Vec2(250.4f, 305));   // rounds to the same value: no event
    game.TouchMove(Vec2(350, 300));
    game.TouchMove(Vec2(520, 400));      // beyond the end, off the bar: clamped, still followed
    game.TouchUp(Vec2(520, 400));
    EXPECT_EQ(log, "25 75 100 ");
    EXPECT_EQ(slider->getPercent(), 100);
}

TEST_F(SliderTouch, TurnedUprightItRunsBottomToTop)
{
    slider->setRotation(270);   // as the settings window stands its volume bars
    // Upright, the bar covers y 200..400 with zero at the bottom: y 250 gives 25 and y 390 gives
    // 190 / 200 = 95.
    game.TouchDown(Vec2(300, 250));
    game.TouchMove(Vec2(300, 390));
    game.TouchUp(Vec2(300, 390));
    EXPECT_EQ(log, "25 95 ");
}

TEST_F(SliderTouch, PressOutsideTheBarOrWhileDisabledDoesNothing)
{
    // The bar is 20 high around y 300, so y 330 misses it.
    game.Tap(Vec2(300, 330));
    slider->setEnabled(false);
    game.Tap(Vec2(300, 300));
    EXPECT_EQ(log, "");
    EXPECT_EQ(slider->getPercent(), 0);
}

TEST_F(SliderTouch, SetPercentClampsToTheMaximumWithoutEvent)
{
    slider->setPercent(250);
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setMaxPercent(50);
    EXPECT_EQ(slider->getPercent(), 50);
    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);
    // The right end now stands for the new maximum, so the touch logs 50 and not 100.
    game.TouchDown(Vec2(400, 300));
    game.TouchUp(Vec2(400, 300));
    EXPECT_EQ(log, "50 ");
}
