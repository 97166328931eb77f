// A map's level list over the home map: its tabs, the grid of levels with
// stars and locks, the kept scroll place, the level start, the upgrade hints
// and the close that offers the sign-in.

#include "worldmap/ChooseLevelLayer.h"

#include <string>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/GameSigninLayer.h"
#include "home/HomeStatusBar.h"
#include "loading/SlimeLoading.h"
#include "loading/SlimeLoadingScene.h"
#include "support/HomeFixture.h"
#include "worldmap/ChooseDecotate.h"
#include "worldmap/ChooseKitchen.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Only direct children are counted, not theirs, so a name match deeper in the tree adds nothing.
// Each comparison adds 1 or 0.
int CountNamed(const engine::Node* node, const std::string& name)
{
    int n = 0;
    for (engine::Node* child : node->getChildren())
        n += child->getName() == name;
    return n;
}

class LevelListTest : public testing::Test
{
protected:
    // Map 1's list over a home map with map 1 at top level mapOneTop.
    ChooseLevelLayer* Open(int map, int tab, int mapOneTop)
    {
        // Map 1's progress is stored before the list is created, because the list takes its tabs
        // from it. It is map 1's progress whatever map is passed, so a test that needs open levels
        // on another map has to open them itself before this call.
        HomeFixture::OpenLevels(1, mapOneTop);
        // The kitchen tutorial would take every tap over the kitchen tab: it has tests of its own.
        Store().setBool("Save_Teach_Data_10", false);
        SceneSelectLevel* home = m_home.Enter(1, 3);
        ChooseLevelLayer* list = ChooseLevelLayer::create(map, tab, false, home->GetStatusBar());
        // The home map holds the list from here on. The caller gets a plain pointer, which must
        // not be used once a closed list has left the map.
        home->addChild(list, SceneSelectLevel::kZPopup);
        m_home.Game().Step();
        return list;
    }

    // Every station of map 1 opens at level 1 and costs coins to upgrade: 100
    // from level 0, 200 from 1, 300 from 2, and 5 diamonds from level 2.
    void WriteKitchen()
    {
        // The rows run station by station: 13 stations with 4 levels each make 52 rows under the
        // header. The price is 100 * (level + 1), so level 2 gives 300 and is the one row that
        // also asks for diamonds. The closing "0,1" fills InitLevel and ClearLevel.
        std::string kitchen = "Goods,Level,UpMoney,UpDiamond,InitLevel,ClearLevel\n";
        for (int g = 0; g < 13; ++g)
            for (int level = 0; level < 4; ++level)
                kitchen += "G," + std::to_string(level) + "," + std::to_string(100 * (level + 1)) + "," +
                           (level == 2 ? "5" : "0") + ",0,1\n";
        m_home.Write("Data/Level_1_House/Kitchen_1.csv", kitchen);
    }
    // Each of map 1's decorations costs 500 coins a level.
    void WriteDecorations()
    {
        // 7 decorations with 4 levels each make 28 rows. As the price is flat, 500 coins is the
        // threshold at every level that can still be upgraded, and the hint test need not set the
        // decorations' levels.
        std::string rows = "Decorate,Level,UpMoney,UpDiamond,UpExperice\n";
        for (int d = 0; d < 7; ++d)
            for (int level = 0; level < 4; ++level)
                rows += "D," + std::to_string(level) + ",500,0,0\n";
        m_home.Write("Data/Level_1_House/Decorate_1_House.csv", rows);
    }

    // GoogleTest builds a new LevelListTest for each test, so no two tests share a fixture object.
    // Within one test the case loops do share it: each Open there works on the store the last case
    // left.
    HomeFixture m_home;
};

} // namespace

// The list opened is map 2's while only map 1's progress changes, which shows whose progress
// counts. The thresholds are 1, 2 and 5: a top level of 4 still gives two tabs, 5 gives the third,
// and 40 gives no more.
TEST_F(LevelListTest, MapOnesProgressDecidesTheTabs)
{
    struct Case { int top; int tabs; };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {40, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        ChooseLevelLayer* list = Open(2, 0, c.top);
        EXPECT_EQ(list->GetTabCount(), c.tabs);
        // Tabs are offered from index 0 upwards without gaps. With a top level of 2, tabs 0 and 1
        // have buttons and tab 2 gives null.
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_EQ(list->GetTabButton(tab) != nullptr, tab < c.tabs) << tab;
        EXPECT_NE(list->GetLevelScroll(), nullptr) << "the levels show even without tabs";
    }
}

TEST_F(LevelListTest, GridShowsOpenLevelsWithNumbersAndStarsAndTheRestLocked)
{
    // Map 3's own progress decides which of its levels are open; the 5 passed to Open below is map
    // 1's and only concerns the tabs.
    HomeFixture::OpenLevels(3, 3);
    // The value follows the key, and the numbers for its %d places come last: this stores 2 stars
    // for map 3, level 1.
    GameControl::SetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", 2, 3, 1);
    GameControl::SetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", 9, 3, 2);    // damaged: three
    GameControl::SetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", -4, 3, 3);   // damaged: none
    ChooseLevelLayer* list = Open(3, 0, 5);
    struct Case { int level; bool open; int stars; };
    // Level 3 is the last open level and 4 the first locked one. The stored 9 for level 2 shows as
    // 3 stars and the -4 for level 3 as none, yet level 3 stays open: stars do not decide the
    // lock.
    const Case cases[] = {{1, true, 2}, {2, true, 3}, {3, true, 0}, {4, false, 0}, {40, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::Button* button = list->GetLevelButton(c.level);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(CountNamed(button, "Star"), c.stars);
        // A locked level has no such child. dynamic_cast turns a null pointer into null, so one
        // check covers both a missing child and one that is not a label.
        auto* number = dynamic_cast<engine::Label*>(button->getChildByName("Number"));
        EXPECT_EQ(number != nullptr, c.open);
        if (number) {
            EXPECT_EQ(number->getString(), std::to_string(c.level));
        }
        EXPECT_EQ(button->getShownPicture(), c.open ? "SceneHome/ChooseLevels/level_bg.png"
                                                    : "SceneHome/ChooseLevels/level_u.png");
    }
    // Heights grow upwards inside the container, so level 1 at y 1471 is in the top row and level
    // 40 at 141 in the bottom one. The container therefore has to sit at its lowest offset, -1200,
    // to show the first levels.
    EXPECT_EQ(list->GetLevelButton(40)->getPosition(), engine::Vec2(798, 141));
    EXPECT_EQ(list->GetLevelButton(1)->getPosition(), engine::Vec2(94, 1471));
    EXPECT_EQ(list->GetLevelScroll()->getInnerContainerPosition(), engine::Vec2(0, -1200)) << "the top rows";
}

TEST_F(LevelListTest, TheSavedScrollPlaceIsClampedWhenRead)
{
    struct Case { int saved; float shown; };
    const Case cases[] = {{-600, -600}, {500, 0}, {-5000, -1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // This is stored before the list opens, since the place is read while it is built. The
        // allowed range is -1200 to 0: -600 is kept, 500 becomes 0 and -5000 becomes -1200.
        GameControl::SetIntDataInfoValue(ChooseLevelLayer::kScrollKey, c.saved, 1);
        ChooseLevelLayer* list = Open(1, 0, 40);
        EXPECT_FLOAT_EQ(list->GetLevelScroll()->getInnerContainerPosition().y, c.shown);
    }
}

TEST_F(LevelListTest, ALockedLevelTakesNoTapAndAnOpenOneStartsThroughTheCurtain)
{
    HomeFixture::OpenLevels(1, 7);
    GameControl::SetIntDataInfoValue(ChooseLevelLayer::kScrollKey, -900, 1);
    ChooseLevelLayer* list = Open(1, 0, 7);
    HomeStatusBar* bar = m_home.Bar();

    // Level 9 lies above the top level 7. A start would hang the curtain on the status bar, not on
    // the list, so that is where its absence is checked.
    m_home.Game().Tap(list->GetLevelButton(9));
    EXPECT_EQ(HomeFixture::ChildAt<SlimeLoading>(bar, ChooseLevelLayer::kCurtainZ), nullptr);

    engine::Button* seven = list->GetLevelButton(7);
    // The touch is split into down and up because the marker shows only while the finger is down;
    // a whole Tap would leave nothing to look at in between.
    m_home.Game().TouchDown(TestDriver::WorldCenter(seven));
    EXPECT_TRUE(list->GetPressMarker()->isVisible());
    EXPECT_EQ(list->GetPressMarker()->getPosition(), seven->getPosition());
    m_home.Game().TouchUp(TestDriver::WorldCenter(seven));
    EXPECT_FALSE(list->GetPressMarker()->isVisible());
    EXPECT_NE(HomeFixture::ChildAt<SlimeLoading>(bar, ChooseLevelLayer::kCurtainZ), nullptr);
    EXPECT_FALSE(seven->isEnabled());
    // The grid has not moved since it opened, so starting the level must leave the same -900
    // stored. The fallback 0 would show that the value was lost.
    EXPECT_EQ(GameControl::GetIntDataInfoValue(ChooseLevelLayer::kScrollKey, 0, 1), -900);
    EXPECT_TRUE(list->GetBoard()->isPaused()) << "nothing under the curtain reacts";

    int startedMap = 0;
    int startedLevel = 0;
    // The factory is asked for the level's scene later, while frames run, so setting it after the
    // tap is early enough. It holds references to the two locals, and startedLevel staying 0 means
    // it has not been called.
    SlimeLoadingScene::SetLevelSceneFactory([&](int map, int level, int) {
        startedMap = map;
        startedLevel = level;
        return engine::Scene::create();
    });
    // This expects rather than asserts: an assert would leave the test on a timeout and skip the
    // reset below, and the factory would keep references to locals that are gone.
    EXPECT_TRUE(m_home.Game().StepUntil([&] { return startedLevel != 0; }, 10));
    SlimeLoadingScene::SetLevelSceneFactory({});
    EXPECT_EQ(startedMap, 1);
    EXPECT_EQ(startedLevel, 7);
}

TEST_F(LevelListTest, ADragPastTheEndsStoresTheNearEnd)
{
    ChooseLevelLayer* list = Open(1, 0, 40);
    engine::ScrollView* scroll = list->GetLevelScroll();
    // Beyond the end: the container sits below its lowest place when the level is let go.
    scroll->setInnerContainerPosition(engine::Vec2(0, 150));
    // Level 40 is in the bottom row, which is in view near offset 0. Its centre is worked out
    // after the shift by 150, so the tap lands where the button is now.
    engine::Button* level = list->GetLevelButton(40);
    m_home.Game().Tap(TestDriver::WorldCenter(level));
    // The offset 150 is above the range and is stored as 0. The fallback is 7, so a key that was
    // never written cannot pass for the right answer.
    EXPECT_EQ(GameControl::GetIntDataInfoValue(ChooseLevelLayer::kScrollKey, 7, 1), 0);
}

TEST_F(LevelListTest, TabsBuildTheirPanelAndTheShownTabCannotBeTappedAgain)
{
    ChooseLevelLayer* list = Open(1, ChooseLevelLayer::kTabKitchen, 6);
    EXPECT_EQ(list->GetCurrentTab(), ChooseLevelLayer::kTabKitchen);
    ASSERT_NE(list->GetKitchenPanel(), nullptr);
    EXPECT_EQ(list->GetKitchenPanel()->getParent(), list->GetBoard());
    // Only the shown tab's content exists. The getters of the other tabs give null, so callers
    // must check them after each switch.
    EXPECT_EQ(list->GetLevelScroll(), nullptr);
    EXPECT_EQ(list->GetTitle()->getResourceName(), "SceneHome/ChooseLevels/Name_kitchen.png");
    // Tabs that are not shown are drawn at 0.8 scale and about half opacity, 128 of 255; the shown
    // one is at full scale.
    EXPECT_FLOAT_EQ(list->GetTabButton(0)->getScale(), 0.8f);
    EXPECT_EQ(list->GetTabButton(0)->getOpacity(), 128);
    EXPECT_FLOAT_EQ(list->GetTabButton(1)->getScale(), 1.0f);

    m_home.Game().Tap(list->GetTabButton(2));
    m_home.Game().StepSeconds(0.2f);
    EXPECT_EQ(list->GetCurrentTab(), ChooseLevelLayer::kTabDecorations);
    ASSERT_NE(list->GetDecorationPanel(), nullptr);
    EXPECT_EQ(list->GetKitchenPanel(), nullptr);
    EXPECT_FALSE(list->GetTabButton(2)->isEnabled());
    EXPECT_EQ(list->GetTitle()->getResourceName(), "SceneHome/ChooseLevels/Name_decoration.png");

    // What the decoration panel puts on the board goes with the tab.
    for (int tag : {7, 16, 5})
        EXPECT_NE(list->GetBoard()->getChildByTag(tag), nullptr) << tag;
    // The three tagged nodes are children of the board, so removing the panel alone would leave
    // them lying over the levels. The switch has to take them off as well.
    list->TabOptionGoId(ChooseLevelLayer::kTabLevels);
    for (int tag : {7, 16, 5})
        EXPECT_EQ(list->GetBoard()->getChildByTag(tag), nullptr) << tag;
    EXPECT_NE(list->GetLevelScroll(), nullptr);
    EXPECT_EQ(list->GetDecorationPanel(), nullptr);
    EXPECT_EQ(list->GetTitle()->getResourceName(), "SceneHome/ChooseLevels/Name_level_1.png");

    // Disabled, it takes the tap all the same: no level hidden under the tabs starts.
    engine::ScrollView* shown = list->GetLevelScroll();
    m_home.Game().Tap(list->GetTabButton(0));
    // The same pointer as before the tap shows that the grid was not built again.
    EXPECT_EQ(list->GetLevelScroll(), shown);
    EXPECT_EQ(HomeFixture::ChildAt<SlimeLoading>(m_home.Bar(), ChooseLevelLayer::kCurtainZ), nullptr);
    // The tab shown at opening stayed enabled: tapped, it builds its panel again.
    m_home.Game().Tap(list->GetTabButton(1));
    EXPECT_NE(list->GetKitchenPanel(), nullptr);
}

TEST_F(LevelListTest, AStartTabThatIsNotOfferedOpensTheLevels)
{
    // With map 1 at level 3, tabs 0 and 1 are offered. Tab 2 exists but comes only at level 5,
    // while 3 and -1 are no tabs at all; all three fall back to the levels.
    for (int tab : {2, 3, -1}) {
        SCOPED_TRACE(tab);
        ChooseLevelLayer* list = Open(1, tab, 3);
        EXPECT_EQ(list->GetCurrentTab(), ChooseLevelLayer::kTabLevels);
        EXPECT_NE(list->GetLevelScroll(), nullptr);
        EXPECT_EQ(list->GetDecorationPanel(), nullptr);
    }
}

TEST_F(LevelListTest, HintsTellOfAnAffordableUpgradeOnTheLevelsTabOnly)
{
    WriteKitchen();
    WriteDecorations();
    struct Case { int mapOneTop; int coins; int diamonds; int stationLevel; bool open; bool kitchen; bool decoration; };
    // At station level 0 the price is 100, so 99 coins fall one short. At level 2 it is 300 coins
    // and 5 diamonds, so 4 diamonds are too few however many coins there are. The decorations need
    // 500 coins and map 1 at level 5 or more. Locked stations never raise the kitchen hint.
    const Case cases[] = {
        {5, 99, 0, 0, true, false, false},
        {5, 100, 0, 0, true, true, false},
        {5, 500, 0, 0, true, true, true},
        // Shown before the kitchen tab is offered; the decorations need their tab.
        {1, 500, 0, 0, true, true, false},
        {5, 400, 0, 0, false, false, false},
        {5, 5000, 4, 2, true, false, true},
        {5, 5000, 5, 2, true, true, true},
        // A station at its top level never counts; a damaged level reads as the top.
        {5, 5000, 50, 3, true, false, true},
        {5, 5000, 50, 9, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.coins << " coins, station level " << c.stationLevel);
        Store().setInt(HomeStatusBar::kCoinKey, c.coins);
        Store().setInt(HomeStatusBar::kDiamondKey, c.diamonds);
        // All 13 stations are set alike in every case. A single station left from the case before
        // could otherwise raise the hint by itself.
        for (int g = 0; g < 13; ++g) {
            Store().setBool("Game_Big1_Goods" + std::to_string(g) + "_Save_Lock", c.open);
            Store().setInt("Game_Big1_Goods" + std::to_string(g) + "_Save_Level", c.stationLevel);
        }
        ChooseLevelLayer* list = Open(1, 0, c.mapOneTop);
        EXPECT_EQ(list->IsHintShown(0), c.kitchen);
        EXPECT_EQ(list->IsHintShown(1), c.decoration);
        // IsHintShown answers at once, but the picture's visibility is checked only after half a
        // second of frames.
        m_home.Game().StepSeconds(0.5f);
        EXPECT_EQ(list->GetUpgradeHint(0)->isVisible(), c.kitchen);
    }

    // Both go while another tab shows and come back on the levels.
    for (int g = 0; g < 13; ++g)
        Store().setInt("Game_Big1_Goods" + std::to_string(g) + "_Save_Level", 0);
    // The last case left 5000 coins and open stations. With their level back at 0, both upgrades
    // can be paid for again.
    ChooseLevelLayer* list = Open(1, 0, 5);
    ASSERT_TRUE(list->IsHintShown(0));
    list->TabOptionGoId(ChooseLevelLayer::kTabKitchen);
    EXPECT_FALSE(list->IsHintShown(0));
    EXPECT_FALSE(list->IsHintShown(1));
    m_home.Game().StepSeconds(0.5f);
    EXPECT_FALSE(list->GetUpgradeHint(0)->isVisible());
    list->TabOptionGoId(ChooseLevelLayer::kTabLevels);
    EXPECT_TRUE(list->IsHintShown(0));
    EXPECT_TRUE(list->IsHintShown(1));
    m_home.Game().StepSeconds(0.5f);
    EXPECT_TRUE(list->GetUpgradeHint(0)->isVisible());
    // Full opacity shows that the hint came back completely and not half faded.
    EXPECT_EQ(list->GetUpgradeHint(0)->getOpacity(), 255);
}

TEST_F(LevelListTest, ClosingOffersTheSignInOnce)
{
    // Taken today: the sign-in offered stays an empty layer.
    HomeFixture::SignInToday();
    ChooseLevelLayer* list = Open(1, 0, 3);
    SceneSelectLevel* home = m_home.Home();
    m_home.Game().Tap(list->GetCloseButton());
    // The list is still on the map after the first tap, so its button can be tapped again. The
    // second tap must not add another sign-in.
    m_home.Game().Tap(list->GetCloseButton());
    EXPECT_EQ(HomeFixture::CountOf<GameSigninLayer>(home), 1);
    EXPECT_NE(HomeFixture::ChildAt<GameSigninLayer>(home, ChooseLevelLayer::kPopupZ), nullptr);
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<ChooseLevelLayer>(home), 0);
    // The map under it takes taps again.
    m_home.Game().Tap(home->GetMapButton(0));
    m_home.Game().Step();
    // The closed list was already counted as gone, so the one found now is new: the tap went
    // through the empty sign-in layer to the map button.
    EXPECT_EQ(HomeFixture::CountOf<ChooseLevelLayer>(home), 1);
}
