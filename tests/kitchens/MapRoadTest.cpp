// The road into maps 2 to 6 as a player walks it from the world map: the
// grey map's unlock window once the hero level, diamonds and coins allow,
// the map's level list, its first level played with the map's own kitchen
// and won, and the way home; then a decoration and a station upgrade bought
// on the map's tabs, which the next level of that map shows.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/GameComData.h"
#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/HomeStatusBar.h"
#include "kitchens/KitchenLayer.h"
#include "level/GameOver.h"
#include "level/SceneGame.h"
#include "platform/AdAndAnalysis.h"
#include "platform/FakeHostBridge.h"
#include "platform/HostCallbacks.h"
#include "support/ChildOfType.h"
#include "support/HomeFixture.h"
#include "support/LevelBot.h"
#include "support/TestLog.h"
#include "worldmap/BuyUnLockLayer.h"
#include "worldmap/ChooseDecotate.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"
#include "city/CityBotMoves.h"
#include "forest/ForestBotMoves.h"
#include "ocean/OceanBotMoves.h"
#include "snowfield/SnowfieldBotMoves.h"
#include "vortex/VortexBotMoves.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

int Saved(const char* pattern, int map)
{
    return Store().getInt(engine::StringFormat(pattern, map), 0);
}

int Saved(const char* pattern, int map, int index)
{
    return Store().getInt(engine::StringFormat(pattern, map, index), 0);
}

std::unique_ptr<LevelBotMoves> MovesOf(int map)
{
    switch (map) {
    case 2: return std::make_unique<ForestBotMoves>();
    case 3: return std::make_unique<OceanBotMoves>();
    case 4: return std::make_unique<SnowfieldBotMoves>();
    case 5: return std::make_unique<VortexBotMoves>();
    default: return std::make_unique<CityBotMoves>();
    }
}

// The bot's game with a host that logs in and plays videos when asked; the
// earlier maps won, today's sign-in taken, the home tutorials seen.
class MapRoad : public testing::TestWithParam<int>
{
protected:
    MapRoad()
        : m_moves(MovesOf(GetParam())), m_bot(*m_moves)
    {
        GameComData = {0, 0, 0, 3, 0, 0, 0};
        HostCallbacks::DropPending();
        HostCallbacks::Install();
        AdAndAnalysis::SetHost(std::make_unique<FakeHostBridge>());
        for (int m = 1; m < Map(); ++m)
            HomeFixture::OpenLevels(m, 40);
        HomeFixture::SignInToday();
        Store().setBool(SceneSelectLevel::kSigninOnceKey, true);
        Store().setBool(engine::StringFormat(SceneSelectLevel::kTeachKey, SceneSelectLevel::kTapHereTeach), false);
    }
    ~MapRoad() override
    {
        AdAndAnalysis::SetHost(nullptr);
        HostCallbacks::DropPending();
        engine::AudioEngine::end();
    }

    int Map() const { return GetParam(); }
    int Area() const { return Map() <= 5 ? 0 : 1; }
    TestDriver& Game() { return m_bot.Game(); }
    SceneSelectLevel* Home() { return LastChildOf<SceneSelectLevel>(Game().Scene()); }
    SceneGame* Level() { return LastChildOf<SceneGame>(Game().Scene()); }

    // The world map after the start, on the area that shows the map.
    SceneSelectLevel* StartOnTheMapsArea()
    {
        Game().RunScene(SceneSelectLevel::scene(1, 4, 0, SceneSelectLevel::kNoCurtain));
        Game().StepSeconds(1.5f);
        SceneSelectLevel* home = Home();
        if (home && Area() == 1) {
            Game().Tap(home->GetAreaButton());
            Game().StepUntil([&] { return (home = Home()) && home->GetArea() == 1; }, 8);
            Game().StepSeconds(1.5f);
        }
        return home;
    }

    // A level of the list played to its result screen and "next" tapped.
    LevelBot::Result PlayFromTheList(ChooseLevelLayer* list, int level)
    {
        LevelBot::Result result;
        Game().Tap(list->GetLevelButton(level));
        SceneGame* scene = nullptr;
        if (!Game().StepUntil([&] { return (scene = Level()) != nullptr; }, 8))
            return result;
        EXPECT_EQ(scene->GetMap(), Map());
        EXPECT_EQ(scene->GetLevel(), level);
        result = m_bot.PlayRunning();
        if (GameOver* over = FirstChildOf<GameOver>(scene)) {
            Game().StepSeconds(3.5f);
            Game().Tap(over->GetPart(GameOver::kNextTag));
        }
        return result;
    }

    std::unique_ptr<LevelBotMoves> m_moves;
    LevelBot m_bot;
};

int DecorationPictures(const engine::Node* node)
{
    int n = 0;
    for (const engine::Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child))
            n += child->isVisible() && sprite->getResourceName().find("/Deco") != std::string::npos &&
                 sprite->getResourceName().find("/bg") == std::string::npos;
        n += DecorationPictures(child);
    }
    return n;
}

} // namespace

TEST_P(MapRoad, UnlockedFromTheWorldMapPlayedAndHomeAgain)
{
    TestLog log;
    SceneSelectLevel* home = StartOnTheMapsArea();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->GetArea(), Area());
    const int slot = Map() - 1;
    EXPECT_FALSE(home->GetSceneUnlock(slot));

    // Not enough yet: the window stays and nothing is spent.
    Game().Tap(home->GetMapButton(slot));
    Game().Step();
    auto* buy = HomeFixture::ChildAt<BuyUnLockLayer>(home, SceneSelectLevel::kZPopup);
    ASSERT_NE(buy, nullptr);
    const int heroLevel = buy->GetNeed(BuyUnLockLayer::kNeedLevel);
    const int diamonds = buy->GetNeed(BuyUnLockLayer::kNeedDiamonds);
    const int coins = buy->GetNeed(BuyUnLockLayer::kNeedCoins);
    Game().StepSeconds(0.5f);
    Game().Tap(buy->GetBuyButton());
    Game().StepSeconds(0.5f);
    EXPECT_EQ(Saved(SceneSelectLevel::kTopLevelKey, Map()), 0);
    Game().Tap(buy->GetCloseButton());
    Game().StepSeconds(1.5f);
    ASSERT_EQ(HomeFixture::CountOf<BuyUnLockLayer>(home), 0);

    // The hero level, diamonds and coins it asks: paid, the map opens at level 1.
    Store().setInt(HomeStatusBar::kHeroLevelKey, heroLevel);
    Store().setInt(HomeStatusBar::kDiamondKey, diamonds);
    Store().setInt(HomeStatusBar::kCoinKey, coins + 100);
    home = StartOnTheMapsArea();
    Game().Tap(home->GetMapButton(slot));
    Game().Step();
    buy = HomeFixture::ChildAt<BuyUnLockLayer>(home, SceneSelectLevel::kZPopup);
    ASSERT_NE(buy, nullptr);
    Game().StepSeconds(0.5f);
    Game().Tap(buy->GetBuyButton());
    Game().StepSeconds(3);
    EXPECT_EQ(Saved(SceneSelectLevel::kTopLevelKey, Map()), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 100);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), 0);
    EXPECT_TRUE(home->GetSceneUnlock(slot));

    // Its list: level 1 open, 2 locked; level 1 (the map's tutorial) won with the map's kitchen.
    Game().Tap(home->GetMapButton(slot));
    Game().Step();
    auto* list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->GetLevelButton(1)->getChildByName("Number"), nullptr);
    EXPECT_EQ(list->GetLevelButton(2)->getChildByName("Number"), nullptr);
    Game().StepSeconds(0.5f);
    const int exp = Store().getInt(HomeStatusBar::kHeroExpKey, 0);
    const LevelBot::Result result = PlayFromTheList(list, 1);
    ASSERT_TRUE(result.won) << result.Describe();

    // Home on this map's list in its area; the win saved for this map alone.
    ASSERT_TRUE(Game().StepUntil([&] { return (home = Home()) != nullptr; }, 10));
    Game().StepSeconds(1.5f);
    EXPECT_EQ(home->GetMap(), Map());
    EXPECT_EQ(home->GetArea(), Area());
    list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Saved("Game_Scene_%d_Level_%d_StarNum", Map(), 1), result.stars);
    EXPECT_EQ(Saved(SceneSelectLevel::kTopLevelKey, Map()), 2);
    for (int m = 1; m < Map(); ++m)
        EXPECT_EQ(Saved(SceneSelectLevel::kTopLevelKey, m), 40) << m;
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 100 + result.earned);
    EXPECT_GT(Store().getInt(HomeStatusBar::kHeroExpKey, 0), exp);
    EXPECT_EQ(home->GetStatusBar()->GetCoinLabel()->getString(),
              std::to_string(Store().getInt(HomeStatusBar::kCoinKey, 0)));
    list->TabOptionGoId(ChooseLevelLayer::kTabLevels);
    Game().StepSeconds(0.5f);
    EXPECT_NE(list->GetLevelButton(2)->getChildByName("Number"), nullptr);
    EXPECT_EQ(log.MissingContent(), std::vector<std::string>{});
}

TEST_P(MapRoad, WhatTheTabsSellShowsInTheMapsNextLevel)
{
    const int level = 4;
    HomeFixture::OpenLevels(Map(), level);
    Store().setInt(HomeStatusBar::kHeroLevelKey, 100);   // the top: no level-up pop-up on the way
    Store().setInt(HomeStatusBar::kCoinKey, 100000);
    Store().setInt(HomeStatusBar::kDiamondKey, 500);
    for (int teach = 1; teach <= 30; ++teach)
        Store().setBool(engine::StringFormat(SceneSelectLevel::kTeachKey, teach), false);
    const LevelBot::Result before = m_bot.Play(level);
    ASSERT_TRUE(before.ended) << before.Describe();
    const int decorationsBefore = DecorationPictures(m_bot.Kitchen());
    HomeFixture::OpenLevels(Map(), level);

    // The map's decorations tab, as a win opens it: its first decoration bought.
    Game().RunScene(SceneSelectLevel::scene(Map(), 2, Area(), SceneSelectLevel::kNoCurtain));
    Game().StepSeconds(1);
    SceneSelectLevel* home = Home();
    ASSERT_NE(home, nullptr);
    auto* list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
    ASSERT_NE(list, nullptr);
    ChooseDecotate* decorations = list->GetDecorationPanel();
    ASSERT_NE(decorations, nullptr);
    Game().Tap(decorations->GetSlotTouch(0));
    Game().StepSeconds(0.6f);
    Game().Tap(decorations->GetUpgradeButton());
    Game().StepSeconds(1);
    EXPECT_EQ(Saved(ChooseDecotate::kDayKey, Map(), 0), 1);

    // The kitchen tab: the first station up one level.
    Game().Tap(list->GetTabButton(ChooseLevelLayer::kTabKitchen));
    Game().StepSeconds(0.5f);
    ChooseKitchen* kitchen = list->GetKitchenPanel();
    ASSERT_NE(kitchen, nullptr);
    const int station = Saved("Game_Big%d_Goods0_Save_Level", Map());
    Game().Tap(kitchen->GetCell(0));
    Game().StepSeconds(0.5f);
    Game().Tap(kitchen->GetUpgradeButton());
    Game().StepSeconds(1);
    EXPECT_EQ(Saved("Game_Big%d_Goods0_Save_Level", Map()), station + 1);
    for (int m = 1; m <= 7; ++m)
        if (m != Map()) {
            EXPECT_EQ(Saved(ChooseDecotate::kDayKey, m, 0), 0) << m;
            EXPECT_EQ(Saved("Game_Big%d_Goods0_Save_Level", m), 0) << m;
        }

    // The level again from the list: the decoration stands in the kitchen.
    Game().Tap(list->GetTabButton(ChooseLevelLayer::kTabLevels));
    Game().StepSeconds(0.5f);
    Game().Tap(list->GetLevelButton(level));
    SceneGame* scene = nullptr;
    ASSERT_TRUE(Game().StepUntil([&] { return (scene = Level()) != nullptr; }, 8));
    Game().StepSeconds(2);
    EXPECT_GT(DecorationPictures(scene->GetKitchenLayer()), decorationsBefore);
    const LevelBot::Result after = m_bot.PlayRunning();
    EXPECT_TRUE(after.won) << after.Describe();
}

INSTANTIATE_TEST_SUITE_P(Maps, MapRoad, testing::Values(2, 3, 4, 5, 6),
                         [](const testing::TestParamInfo<int>& info) { return "Map" + std::to_string(info.param); });
