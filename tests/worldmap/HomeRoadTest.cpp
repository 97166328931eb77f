// The road a new player walks: the start button, the world map, map 1's
// level list, level 1 played with the real house kitchen and won, and the
// way home onto the kitchen tab, its tutorial's two upgrades, then the
// levels, which now show the stars and the next level open.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/GameComData.h"
#include "data/DataReadGame.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeStatusBar.h"
#include "support/HouseBotMoves.h"
#include "level/GameOver.h"
#include "level/SceneGame.h"
#include "loading/SceneLoadingData.h"
#include "platform/AdAndAnalysis.h"
#include "platform/FakeHostBridge.h"
#include "platform/HostCallbacks.h"
#include "support/ChildOfType.h"
#include "support/HomeFixture.h"
#include "support/LevelBot.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/KitchenTeachLayer.h"
#include "worldmap/KitchenUnlockLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// The bot's game with a host that logs in when asked.
class Road
{
public:
    Road()
        : m_bot(m_moves)
    {
        GameComData = {0, 0, 0, 3, 0, 0, 0};
        HostCallbacks::DropPending();
        HostCallbacks::Install();
        AdAndAnalysis::SetHost(std::make_unique<FakeHostBridge>());
    }
    ~Road()
    {
        AdAndAnalysis::SetHost(nullptr);
        HostCallbacks::DropPending();
        engine::AudioEngine::end();
    }

    TestDriver& Game() { return m_bot.Game(); }
    LevelBot& Bot() { return m_bot; }
    SceneSelectLevel* Home() { return LastChildOf<SceneSelectLevel>(Game().Scene()); }
    engine::Node* Find(const std::string& name) { return Game().Find("**/" + name); }

    template <class T>
    T* WaitFor(T* (Road::*find)(), float seconds)
    {
        T* found = nullptr;
        Game().StepUntil([&] { return (found = (this->*find)()) != nullptr; }, seconds);
        return found;
    }
    SceneGame* Level() { return LastChildOf<SceneGame>(Game().Scene()); }

private:
    HouseBotMoves m_moves;
    LevelBot m_bot;
};

} // namespace

TEST(HomeRoad, StartToLevelAndBack)
{
    Road road;
    TestDriver& game = road.Game();

    // The first start: the logo, the cartoon skipped, the loading bar, the start button, the login.
    game.RunScene(SceneLoadingData::scene());
    game.StepSeconds(2.5f);
    engine::Node* skip = road.Find(SceneLoadingData::kSkipButtonName);
    ASSERT_NE(skip, nullptr);
    game.Tap(skip);
    engine::Node* start = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] { return GameComData[kComStartArmed] == 1 && (start = road.Find(SceneLoadingData::kStartButtonName)); },
        20));
    game.StepSeconds(1.5f);
    game.Tap(start);
    HostCallbacks::GetLoginChannelId(1);

    // The world map, area 0, map 1 open with its first-tap hint.
    SceneSelectLevel* home = road.WaitFor(&Road::Home, 5);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetArea(), 0);
    EXPECT_EQ(home->GetEntryKind(), 4);
    game.StepSeconds(1.2f);   // the start's fade is over
    EXPECT_NE(home->GetTapHereNode(), nullptr);
    EXPECT_EQ(home->GetLevelSprite(0)->getResourceName(), "SelectLevel/Map_Area/level_0.png");
    EXPECT_EQ(home->GetLevelSprite(1)->getResourceName(), "SelectLevel/Map_Area/level_1_gray.png");
    const int coins = Store().getInt(HomeStatusBar::kCoinKey, 0);
    EXPECT_EQ(home->GetStatusBar()->GetCoinLabel()->getString(), std::to_string(coins));

    // Map 1's list: level 1 open, level 2 locked; level 1 starts through the curtain.
    game.Tap(home->GetMapButton(0));
    game.Step();
    auto* list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetTabCount(), 1);
    ASSERT_NE(list->GetLevelButton(1)->getChildByName("Number"), nullptr);
    EXPECT_EQ(list->GetLevelButton(2)->getChildByName("Number"), nullptr);
    game.StepSeconds(0.5f);
    game.Tap(list->GetLevelButton(1));
    SceneGame* level = road.WaitFor(&Road::Level, 8);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetMap(), 1);
    EXPECT_EQ(level->GetLevel(), 1);

    // Played and won with the house kitchen, its lesson followed.
    const LevelBot::Result result = road.Bot().PlayRunning();
    ASSERT_TRUE(result.won) << result.Describe();
    GameOver* over = FirstChildOf<GameOver>(level);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->GetEntryKind(), 1) << "the first win goes on to the kitchen";
    game.StepSeconds(3.5f);
    engine::Node* next = over->GetPart(GameOver::kNextTag);
    ASSERT_NE(next, nullptr);
    game.Tap(next);

    // Home again on map 1's kitchen tab, with the news of stations the win made unlockable, if any.
    DataReadGame data;
    const int unlockable = data.ClearGoodsLock(1, 2, true);
    ASSERT_TRUE(game.StepUntil([&] { return (home = road.Home()) != nullptr; }, 8));
    EXPECT_EQ(home->GetMap(), 1);
    EXPECT_EQ(home->GetEntryKind(), 1);
    list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCurrentTab(), ChooseLevelLayer::kTabKitchen);
    EXPECT_EQ(list->GetTabCount(), 2);
    ASSERT_NE(list->GetKitchenPanel(), nullptr);
    auto* news = HomeFixture::ChildAt<KitchenUnlockLayer>(home, SceneSelectLevel::kZHomePopup);
    EXPECT_EQ(news != nullptr, unlockable > 0);
    game.StepSeconds(0.7f);   // the opening curtain lifts
    if (news) {
        EXPECT_EQ(news->GetCount(), unlockable);
        game.Tap(engine::Vec2(640, 360));
        game.StepSeconds(0.5f);
        EXPECT_EQ(HomeFixture::CountOf<KitchenUnlockLayer>(home), 0);
    }

    // The kitchen tutorial: its welcome, the plates' upgrade, the grill, its upgrade.
    const int wonCoins = Store().getInt(HomeStatusBar::kCoinKey, 0);
    EXPECT_GT(wonCoins, coins);
    ASSERT_NE(HomeFixture::ChildAt<KitchenTeachLayer>(home->GetStatusBar(), 151), nullptr);
    ChooseKitchen* panel = list->GetKitchenPanel();
    for (const engine::Node* target : {static_cast<const engine::Node*>(nullptr),
                                       static_cast<const engine::Node*>(panel->GetUpgradeButton()),
                                       static_cast<const engine::Node*>(panel->GetCell(1)),
                                       static_cast<const engine::Node*>(panel->GetUpgradeButton())}) {
        if (target)
            game.Tap(target);
        else
            game.Tap(engine::Vec2(640, 360));
        game.StepSeconds(0.5f);
    }
    EXPECT_EQ(Store().getInt("Game_Big1_Goods0_Save_Level", 0), 1);
    EXPECT_EQ(Store().getInt("Game_Big1_Goods1_Save_Level", 0), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), wonCoins - 150 - 300);

    // The levels tab ends it: level 1's new stars, level 2 open, level 3 still locked.
    game.Tap(list->GetTabButton(ChooseLevelLayer::kTabLevels));
    game.StepSeconds(0.2f);
    ASSERT_EQ(list->GetCurrentTab(), ChooseLevelLayer::kTabLevels);
    EXPECT_EQ(HomeFixture::ChildAt<KitchenTeachLayer>(home->GetStatusBar(), 151), nullptr);
    const int stars = Store().getInt("Game_Scene_1_Level_1_StarNum", 0);
    EXPECT_EQ(stars, result.stars);
    EXPECT_GE(stars, 1);
    int shown = 0;
    for (engine::Node* child : list->GetLevelButton(1)->getChildren())
        shown += child->getName() == "Star";
    EXPECT_EQ(shown, stars);
    EXPECT_NE(list->GetLevelButton(2)->getChildByName("Number"), nullptr);
    EXPECT_EQ(list->GetLevelButton(3)->getChildByName("Number"), nullptr);
    EXPECT_EQ(home->GetStatusBar()->GetCoinLabel()->getString(),
              std::to_string(Store().getInt(HomeStatusBar::kCoinKey, 0)));
}
