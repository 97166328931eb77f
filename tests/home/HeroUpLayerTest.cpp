// The hero level-up pop-up: what it shows of the new level's row, its
// Chinese title pictures, and a tap that counts only once its opening has run.

#include "home/HeroUpLayer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneInspector.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

// Each test starts from an empty scene and a settings store of its own, so no setting or pop-up
// carries over from another test.
class HeroUpLayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The store lives in memory and is installed before the scene runs. The first test relies
        // on it being empty, since it checks the whole dump at the end.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        m_game.RunScene(engine::Scene::create());
    }

    // Adds the pop-up at z 350 without running a frame, so a caller has to step the game before it
    // looks at anything the opening builds. Gives null when the layer can't be created.
    HeroUpLayer* Open(int level)
    {
        HeroUpLayer* layer = HeroUpLayer::create(level);
        if (layer)
            m_game.Scene()->addChild(layer, 350);
        return layer;
    }

    // Looks the path up below the level node, which is null until 1/6 s after opening, so step
    // past that first. A missing node and a node that is not a sprite both read "(none)", because
    // the cast gives null for either.
    std::string Picture(HeroUpLayer* layer, const char* path) const
    {
        auto* sprite = dynamic_cast<engine::Sprite*>(engine::SceneInspector::Find(layer->GetLevelNode(), path));
        return sprite ? sprite->getResourceName() : "(none)";
    }

    TestDriver m_game;
    PackageRoot m_root;
};

} // namespace

TEST_F(HeroUpLayerTest, ShowsTheNewLevelAndTheRewardsOfItsRowAndGrantsNothing)
{
    // Package rows: level 3 gives 160 coins and 2 diamonds; rows stop at 100.
    struct Case { int level; std::string coins; std::string diamonds; };
    // Level 150 lies past the last row: it takes the rewards of row 100, while the number shown
    // stays 150.
    const Case cases[] = {{3, "160", "2"}, {100, "2100", "12"}, {150, "2100", "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HeroUpLayer* layer = Open(c.level);
        ASSERT_NE(layer, nullptr);
        m_game.Step();
        EXPECT_EQ(layer->GetLevelNode(), nullptr) << "it shows 1/6 s later";
        // The single step above checks that the node is still absent. This one carries the pop-up
        // just past the 1/6 s at which it appears.
        m_game.StepSeconds(1.0f / 6);
        ASSERT_NE(layer->GetLevelNode(), nullptr);
        auto* number = dynamic_cast<engine::Label*>(engine::SceneInspector::Find(layer->GetLevelNode(), "#5/#235"));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), std::to_string(c.level));
        EXPECT_EQ(layer->GetCoinLabel()->getString(), c.coins);
        EXPECT_EQ(layer->GetDiamondLabel()->getString(), c.diamonds);
        // The coin label sits 156 left of x 640 and the diamond label 155 right of it; the offsets
        // differ by one, so they can't share a constant.
        EXPECT_FLOAT_EQ(layer->GetCoinLabel()->getPositionX(), 640 - 156);
        EXPECT_FLOAT_EQ(layer->GetDiamondLabel()->getPositionX(), 640 + 155);
        // Takes this case's pop-up out of the scene before the next one is opened on the same
        // scene.
        layer->removeFromParent();
    }
    // Holds after all three cases: showing a reward must write nothing, neither coins nor
    // diamonds, nor any other key.
    EXPECT_TRUE(engine::SettingsStore::getInstance()->dump().empty());
}

TEST_F(HeroUpLayerTest, ChineseScriptsShowTheirOwnTitlePictures)
{
    struct Case { int language; bool chinese; };
    // Languages 1 and 2 take the pictures ending in _cn; 0 and 3, on either side of them, take the
    // plain ones.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.language);
        engine::SettingsStore::getInstance()->setInt("Game_Language_String", c.language);
        HeroUpLayer* layer = Open(2);
        // 0.25 s is past the 1/6 s at which the level node appears, and Picture needs that node.
        m_game.StepSeconds(0.25f);
        EXPECT_EQ(Picture(layer, "#5/#94/#2"), c.chinese ? "GameAct/Communal/HeroLevelRes/Level_UP_cn.png"
                                                         : "GameAct/Communal/HeroLevelRes/Level_UP.png");
        EXPECT_EQ(Picture(layer, "#5/#95/#3"), c.chinese ? "GameAct/Communal/HeroLevelRes/Level_UP2_cn.png"
                                                         : "GameAct/Communal/HeroLevelRes/Level_UP2.png");
        layer->removeFromParent();
    }
}

TEST_F(HeroUpLayerTest, TapsCountOnlyAfterFiveSixthsOfASecondAndNothingBelowIsTouched)
{
    // Counts the touches that get through to a plain layer under the pop-up. It has to stay 0 to
    // the end, even for taps the pop-up itself ignores.
    int below = 0;
    auto* under = engine::Layer::create();
    m_game.Scene()->addChild(under);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { ++below; return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
    HeroUpLayer* layer = Open(2);
    m_game.Step();
    // One tap comes a frame after opening and the next after about 0.8 s, just short of 5/6 s
    // (0.833).
    m_game.Tap(engine::Vec2(100, 100));
    m_game.StepSeconds(0.8f);
    m_game.Tap(engine::Vec2(100, 100));
    // An accepted tap removes the pop-up after half a second, so waiting a full second proves that
    // neither early tap counted. The two children are the layer below and the pop-up.
    m_game.StepSeconds(1.0f);
    ASSERT_EQ(m_game.Scene()->getChildrenCount(), 2u) << "taps before it was ready do nothing";
    EXPECT_TRUE(layer->IsReady());
    m_game.Tap(engine::Vec2(100, 100));
    // The accepted tap clears the ready state at once, before the pop-up has gone.
    EXPECT_FALSE(layer->IsReady());
    // The checks at 0.45 s and 0.55 s after the tap bracket the half second the closing takes.
    m_game.StepSeconds(0.45f);
    EXPECT_EQ(m_game.Scene()->getChildrenCount(), 2u);
    m_game.StepSeconds(0.1f);
    EXPECT_EQ(m_game.Scene()->getChildrenCount(), 1u) << "gone half a second after the tap";
    EXPECT_EQ(below, 0);
}
