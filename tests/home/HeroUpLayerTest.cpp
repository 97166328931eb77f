#include "home/HeroUpLayer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

class HeroUpLayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        m_game.RunScene(engine::Scene::create());
    }

    std::string Text(const std::string& name) const
    {
        auto* label = dynamic_cast<engine::Label*>(m_game.Find("**/" + name));
        return label ? label->getString() : "(none)";
    }

    TestDriver m_game;
    PackageRoot m_root;
};

} // namespace

TEST_F(HeroUpLayerTest, ShowsTheRewardsOfTheNewLevelAndGrantsNothing)
{
    struct Case { int level; std::string coins; std::string diamonds; };
    const Case cases[] = {{3, "160", "2"}, {100, "2100", "12"}, {150, "2100", "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HeroUpLayer* layer = HeroUpLayer::create(c.level);
        ASSERT_NE(layer, nullptr);
        m_game.Scene()->addChild(layer, 350);
        EXPECT_EQ(Text("HeroLevel"), "Lv." + std::to_string(c.level));
        EXPECT_EQ(Text("HeroCoins"), c.coins);
        EXPECT_EQ(Text("HeroDiamonds"), c.diamonds);
        layer->removeFromParent();
    }
    EXPECT_TRUE(engine::SettingsStore::getInstance()->dump().empty());
}

TEST_F(HeroUpLayerTest, TapClosesItAndNothingBelowIsTouched)
{
    int below = 0;
    auto* under = engine::Layer::create();
    m_game.Scene()->addChild(under);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { ++below; return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
    HeroUpLayer* layer = HeroUpLayer::create(2);
    m_game.Scene()->addChild(layer, 350);
    m_game.Step();
    m_game.Tap(engine::Vec2(100, 100));
    EXPECT_EQ(below, 0);
    m_game.StepSeconds(5.0f / 12);
    EXPECT_EQ(m_game.Scene()->getChildrenCount(), 1u);
}
