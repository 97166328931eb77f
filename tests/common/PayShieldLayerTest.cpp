/*
 * Builds one shield in a running scene and checks its waiting text, the dimming behind it and its
 * swallowing of touches. Saved language, frame size and design resolution are global and are set
 * before create(), so they are in place for whatever the shield reads while it is built.
 */
#include "common/PayShieldLayer.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/ChildOfType.h"
#include "support/TestDriver.h"

using engine::Size;
using engine::Vec2;

TEST(PayShieldLayer, ShowsTheFirstLanguageTextOverADimming)
{
    TestDriver game;
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    // A saved language of 3 must make no difference to the text expected below.
    engine::SettingsStore::getInstance()->setInt("Game_Language_String", 3);
    engine::Director::getInstance()->setFrameSize(Size(1920, 1080));
    // With the height fixed, the scale is 1080 / 720 = 1.5, so the visible width is 1920 / 1.5 =
    // 1280 and not 1560. The text is therefore centred at (640, 360).
    engine::Director::getInstance()->setDesignResolutionSize(1560, 720, engine::ResolutionPolicy::FixedHeight);
    engine::Scene* scene = engine::Scene::create();
    game.RunScene(scene);

    PayShieldLayer* shield = PayShieldLayer::create();
    ASSERT_NE(shield, nullptr);
    scene->addChild(shield, 100);
    EXPECT_EQ(shield->GetVisibleSize(), Size(1280, 720));

    engine::Label* text = FirstChildOf<engine::Label>(shield);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Please wait...");
    EXPECT_EQ(text->getFontFile(), "GameFonts/fonts_cn.ttf");
    EXPECT_FLOAT_EQ(text->getFontSize(), 60);
    EXPECT_EQ(text->getLocalZOrder(), 2);
    EXPECT_EQ(text->getPosition(), Vec2(640, 360));
    EXPECT_EQ(text->getColor(), engine::Color3B(255, 240, 225));
    EXPECT_TRUE(text->isShadowEnabled());
    EXPECT_EQ(text->getShadowColor(), engine::Color4B(32, 32, 32, 255));
    EXPECT_EQ(text->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(text->getShadowBlurRadius(), 0);

    engine::LayerColor* dim = shield->GetShadowLayer();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getParent(), shield);
    EXPECT_EQ(dim->getLocalZOrder(), -10);
    game.StepSeconds(0.4f);
    EXPECT_EQ(dim->getOpacity(), 150);

    ASSERT_NE(shield->GetTouchListener(), nullptr);
    EXPECT_TRUE(shield->GetTouchListener()->isSwallowTouches());
    // Keeps the saved language from reaching later tests in the same process.
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
}
