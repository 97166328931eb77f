#include "worldmap/SceneSelectLevel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "loading/SlimeReleaseLoading.h"
#include "loading/SpriteSheet.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

namespace {

class SceneSelectLevelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
    }
    void TearDown() override { m_game.RunScene(engine::Scene::create()); }

    TestDriver m_game;
    PackageRoot m_root;
};

template <class T>
T* ChildOf(engine::Node* parent, int z)
{
    for (engine::Node* child : parent->getChildren())
        if (child->getLocalZOrder() == z)
            return dynamic_cast<T*>(child);
    return nullptr;
}

} // namespace

TEST_F(SceneSelectLevelTest, EntryShowsTheCurtainOfItsLoadKindAndStoresTheArea)
{
    struct Case { int loadKind; bool curtain; bool black; };
    const Case cases[] = {{0, true, true}, {1, true, true}, {2, false, true}, {3, true, true},
                          {4, true, true}, {5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadKind);
        m_game.RunScene(SceneSelectLevel::scene(3, 1, c.loadKind % 2, c.loadKind));
        auto* home = dynamic_cast<SceneSelectLevel*>(m_game.Scene()->getChildren().at(0));
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(GAME_HOME_SCENE_THIS, home);
        EXPECT_EQ(home->GetMap(), 3);
        EXPECT_EQ(home->GetEntryKind(), 1);
        EXPECT_EQ(engine::SettingsStore::getInstance()->getInt(SpriteSheet::kAreaKey, -1), c.loadKind % 2);
        EXPECT_EQ(ChildOf<SlimeReleaseLoading>(home, 999) != nullptr, c.curtain);
        auto* black = ChildOf<engine::LayerColor>(home, 998);
        EXPECT_EQ(black != nullptr, c.black);
        if (black) {
            EXPECT_EQ(black->getOpacity(), 200);
            m_game.StepSeconds(0.6f);
            EXPECT_EQ(black->getOpacity(), 0);
        }
    }
    m_game.RunScene(engine::Scene::create());
    m_game.Step();
    EXPECT_EQ(GAME_HOME_SCENE_THIS, nullptr);
}
