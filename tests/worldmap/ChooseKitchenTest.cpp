// The kitchen tab of the level list: the station grid, the board with the
// values of this level and the next, the paid upgrade that every later level
// cooks with, the shortage, the hot badge and the explanation window.

#include "worldmap/ChooseKitchen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/FrameSprite.h"
#include "data/DataReadGame.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeStatusBar.h"
#include "kitchens/house/BarbecueGoodsPanzi.h"
#include "kitchens/house/GameLayerHouse.h"
#include "level/SceneGame.h"
#include "support/ChildOfType.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/KitchenEventLayer.h"
#include "worldmap/KitchenTeachLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// The same singleton that the status bar and the panel use, so values set before Open are in place
// when they are built.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// The default of -99 lies outside the valid levels, so a key that was never written can be told
// apart from a stored 0. Map 1, goods 0 reads Game_Big1_Goods0_Save_Level.
int SavedLevel(int map, int goods)
{
    return Store().getInt("Game_Big" + std::to_string(map) + "_Goods" + std::to_string(goods) + "_Save_Level", -99);
}

// A missing parent, a missing child and a child that is no label all yield the same text, (none).
// That lets a test compare an absent label like an ordinary string and keeps it from crashing on
// null.
std::string Text(const engine::Node* parent, const std::string& name)
{
    auto* label = dynamic_cast<engine::Label*>(parent ? parent->getChildByName(name) : nullptr);
    return label ? label->getString() : "(none)";
}

// Effect numbers as EffectsPlayed counts them; the decorations tab plays the same 4 for a purchase
// and 6 for a refusal.
constexpr int kUpgradeSound = 4;
constexpr int kShortSound = 6;
constexpr int kCellSound = 7;

class KitchenPanelTest : public testing::Test
{
protected:
    // The map's level list over a home map, on the kitchen tab, settled. Map 1
    // is far enough for the tab; the kitchen tutorial is over unless a test wants it.
    ChooseKitchen* Open(int map, int top, int coins = 0, int diamonds = 0)
    {
        // For map 1 the first call already uses top, so the wanted limit is not overshot by the 10
        // that the other maps need for the tab.
        HomeFixture::OpenLevels(1, map == 1 ? top : 10);
        HomeFixture::OpenLevels(map, top);
        // The balances go into the store before the home map and its bar are built, so the bar
        // starts with them and needs no reload.
        Store().setInt(HomeStatusBar::kCoinKey, coins);
        Store().setInt(HomeStatusBar::kDiamondKey, diamonds);
        // A value already in the store wins, so a test can set the flag before Open, and a second
        // Open does not overwrite it.
        if (!Store().hasKey("Save_Teach_Data_10"))
            Store().setBool("Save_Teach_Data_10", false);
        m_homeMap = m_home.Enter(map, 3);
        // The list is built here with the home map's own status bar, so Bar() returns the bar that
        // the panel works with. m_list and m_homeMap are replaced on each Open.
        m_list = ChooseLevelLayer::create(map, ChooseLevelLayer::kTabKitchen, false, m_homeMap->GetStatusBar());
        m_homeMap->addChild(m_list, SceneSelectLevel::kZPopup);
        m_home.Game().StepSeconds(0.5f);   // the board has opened
        return m_list->GetKitchenPanel();
    }
    // Stations of a map opened as level play opens them.
    static void OpenStations(int map, int level)
    {
        // The reader is a local that is gone when the function returns. Tests call this before
        // Open, so that the panel is built with the stations already unlocked.
        DataReadGame data;
        data.ClearGoodsLock(map, level, false);
    }
    // The full second lets the closing of the upgrade base and the fade of the top badge finish,
    // which the checks after the last step rely on.
    void Upgrade(ChooseKitchen* panel)
    {
        m_home.Game().Tap(panel->GetUpgradeButton());
        m_home.Game().StepSeconds(1.0f);
    }
    // Needs an Open before it; m_homeMap is null until then.
    HomeStatusBar* Bar() { return m_homeMap->GetStatusBar(); }

    HomeFixture m_home;
    SceneSelectLevel* m_homeMap = nullptr;
    ChooseLevelLayer* m_list = nullptr;
};

} // namespace

// Goods numbers and grid places are two different things: the grid is sorted by the level that
// opens a station, so goods 4 sits at place 3 and goods 3 at place 7.
TEST_F(KitchenPanelTest, GridShowsTheStationsInUnlockOrderWithTheirLocksAndLevels)
{
    Store().setInt("Game_Big1_Goods2_Save_Level", 3);
    ChooseKitchen* panel = Open(1, 6);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), m_list->GetBoard());
    EXPECT_FLOAT_EQ(panel->GetGridHeight(), 790);
    EXPECT_EQ(panel->GetScroll()->getInnerContainerSize().height, 790);

    // ClearLevel order, ties by index: 0 1 2 4 9 12 (level 1), 7 (3), 3 6 (5), 5 (7), 8 (9), 10 (12), 11 (24).
    const int order[] = {0, 1, 2, 4, 9, 12, 7, 3, 6, 5, 8, 10, 11};
    for (int p = 0; p < 13; ++p) {
        SCOPED_TRACE(order[p]);
        EXPECT_EQ(panel->GridPlaceOf(order[p]), p);
        // The map is open up to level 6. The first nine places have opening levels of 5 or less,
        // while place 9, goods 5, waits for level 7.
        const bool open = p < 9;
        ASSERT_EQ(panel->GetCell(order[p]) != nullptr, open);
        if (!open)
            continue;
        EXPECT_EQ(panel->GetCell(order[p])->getPosition(), ChooseKitchen::CellPoint(p, 790));
        EXPECT_EQ(panel->GetCellLevel(order[p])->getString(), order[p] == 2 ? "3" : "0");
        // Goods 2 was stored at level 3, the top, and is the one cell with a badge.
        EXPECT_EQ(panel->GetMaxBadge(order[p])->isVisible(), order[p] == 2);
    }
    // A locked cell shows where it opens and takes no tap.
    auto* dragon = dynamic_cast<engine::Button*>(panel->GetScroll()->getInnerContainer()->getChildByName("Goods5"));
    // GetCell gives null for a locked station, but its button still exists in the scroll container
    // and is found there by name.
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->getShownPicture(), "SceneHome/ChooseLevels/KitchenS/good_bg_un.png");
    EXPECT_EQ(Text(dragon, "UnlockLevel"), "7");
    m_home.Game().Tap(dragon);
    EXPECT_EQ(panel->GetSelectedGoods(), 0);

    // The first station is on the board: its level and its first two values that are not 0.
    EXPECT_TRUE(panel->IsStationShown());
    engine::Sprite* board = panel->GetBoard();
    EXPECT_EQ(Text(board, "Level"), "0");
    // The upper label shows the value at the present level and the one with the slash the value
    // after the next step: 2 plates now, 3 afterwards.
    EXPECT_EQ(Text(board, "Value0"), "2");   // Num of the plates
    EXPECT_EQ(Text(board, "Next0"), "/3");
    EXPECT_EQ(board->getChildByName("Value1"), nullptr) << "a value of 0 is skipped";
    EXPECT_TRUE(panel->IsUpgradeShown());
    EXPECT_TRUE(panel->GetUpgradeBase()->isVisible());
}

TEST_F(KitchenPanelTest, EachMapHasItsGridAndMapSevenHasNone)
{
    struct Grid { int map; int cells; float height; };
    // The grid has three columns, so its height follows the number of rows: 13, 14 or 15 cells
    // make five rows and 790, 17 make six and 940, 20 make seven and 1085.
    for (const Grid g : {Grid{1, 13, 790}, Grid{2, 15, 790}, Grid{3, 15, 790}, Grid{4, 20, 1085}, Grid{5, 14, 790},
                         Grid{6, 17, 940}, Grid{7, 0, 0}}) {
        SCOPED_TRACE(g.map);
        ChooseKitchen* panel = Open(g.map, 40, 100000, 1000);
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->GetGridHeight(), g.height);
        int cells = 0;
        for (int goods = 0; goods < ChooseKitchen::kGridMax; ++goods)
            cells += panel->GetCell(goods) != nullptr;
        EXPECT_EQ(cells, g.cells);
        EXPECT_EQ(panel->IsStationShown(), g.cells > 0);
    }
    // Map 7 shows no station, so its upgrade button raises nothing.
    const auto before = Store().dump();
    Upgrade(m_list->GetKitchenPanel());
    // Comparing the whole store covers coins, diamonds, experience and levels at once. m_list
    // still belongs to map 7, the last one opened.
    EXPECT_EQ(Store().dump(), before);
    EXPECT_EQ(EffectsPlayed(kUpgradeSound), 0);
}

// Climbs from level 0 to the top with just enough money, then checks that the saved level reaches
// the kitchen itself and not only the panel.
TEST_F(KitchenPanelTest, UpgradesFromZeroToThreePayGrantExperienceAndTheNextLevelCooksWithThem)
{
    OpenStations(1, 1);
    Store().setInt(HomeStatusBar::kHeroExpKey, 10);
    ChooseKitchen* panel = Open(1, 2, 1300, 1);
    ASSERT_EQ(panel->GetSelectedGoods(), 0);   // the plates: 150, 380, 750 coins and 1 diamond at the last

    struct Step { int coins; int diamonds; int exp; const char* value; const char* next; };
    // Coins run 1300 - 150 = 1150, then - 380 = 770, then - 750 = 20, and the single diamond goes
    // with the last step. Experience grows by 8, 15 and 22 from 10. The second step buys no
    // further plate: the value stays 3, and only the third makes it 4.
    const Step steps[] = {{1150, 1, 18, "3", "/3"}, {770, 1, 33, "3", "/4"}, {20, 0, 55, "4", nullptr}};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const Step& s = steps[level - 1];
        Upgrade(panel);
        EXPECT_EQ(SavedLevel(1, 0), level);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey), s.coins);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey), s.diamonds);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroExpKey), s.exp);
        EXPECT_EQ(EffectsPlayed(kUpgradeSound), level);
        EXPECT_EQ(Text(panel->GetBoard(), "Level"), std::to_string(level));
        EXPECT_EQ(Text(panel->GetBoard(), "Value0"), s.value);
        // A null next stands for the top level, where the label must be absent; Text reports that
        // as (none).
        EXPECT_EQ(Text(panel->GetBoard(), "Next0"), s.next ? s.next : "(none)");
        EXPECT_EQ(panel->GetCellLevel(0)->getString(), std::to_string(level));
    }
    // At the top the base closes, the badge has faded in and a fourth tap does nothing.
    EXPECT_FALSE(panel->IsUpgradeShown());
    EXPECT_FALSE(panel->GetUpgradeBase()->isVisible());
    EXPECT_TRUE(panel->GetMaxBadge(0)->isVisible());
    EXPECT_EQ(panel->GetMaxBadge(0)->getOpacity(), 255);
    EXPECT_EQ(Text(panel->GetBoard(), "Value0"), "4");
    // The button has closed with its base, so the purchase is called directly to show that it
    // refuses a fourth step by itself.
    panel->UpKitchenEndData();
    EXPECT_EQ(SavedLevel(1, 0), 3);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey), 20);

    // The next level of the map opens with four plates instead of two.
    m_list->TabOptionGoId(ChooseLevelLayer::kTabLevels);
    m_home.Game().StepSeconds(0.3f);
    m_home.Game().Tap(m_list->GetLevelButton(2));
    SceneGame* level = nullptr;
    // The assignment inside the lambda serves twice: it keeps the scene for the lines below, and a
    // non-null pointer ends the waiting.
    ASSERT_TRUE(m_home.Game().StepUntil([&] { return (level = LastChildOf<SceneGame>(m_home.Game().Scene())); }, 10));
    auto* house = dynamic_cast<GameLayerHouse*>(level->GetKitchenLayer());
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->GetPanzi()->GetNum(), 4);
}

TEST_F(KitchenPanelTest, AShortagePlaysItsSoundAsksTheShopAndChangesNothing)
{
    // The plates' last step costs 750 coins and 1 diamond.
    Store().setInt("Game_Big1_Goods0_Save_Level", 2);
    struct Case { int coins; int diamonds; const char* shop; };
    // Coins are looked at before diamonds: with both short, 749 and 0, the shop is asked for kind
    // 0. Kind 1 comes up when the coins suffice and the diamond alone is missing.
    const Case cases[] = {{749, 1, "no shop to open for kind 0"}, {749, 0, "no shop to open for kind 0"},
                          {750, 0, "no shop to open for kind 1"}};
    // The sound counter runs on across the three openings, so the expected number has to grow with
    // it.
    int shorts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.diamonds) + " diamonds");
        ChooseKitchen* panel = Open(1, 2, c.coins, c.diamonds);
        // These snapshots are taken after Open, so that they measure the upgrade attempt alone and
        // not what building the screen adds.
        const size_t children = m_homeMap->getChildrenCount();
        const size_t barChildren = Bar()->getChildrenCount();
        const auto before = Store().dump();
        TestLog log;
        Upgrade(panel);
        EXPECT_EQ(EffectsPlayed(kShortSound), ++shorts);
        EXPECT_EQ(EffectsPlayed(kUpgradeSound), 0);
        EXPECT_TRUE(log.Contains(c.shop));
        EXPECT_EQ(Store().dump(), before);
        EXPECT_EQ(m_homeMap->getChildrenCount(), children) << "the shop opens nothing";
        EXPECT_EQ(Bar()->getChildrenCount(), barChildren);
        // The bar's own figure is checked besides the store, since the two could drift apart.
        EXPECT_EQ(Bar()->GetCoins(), c.coins);
    }
}

TEST_F(KitchenPanelTest, PricesAreWhiteOrRedAndALonePriceSitsInTheMiddle)
{
    // Goods 0 costs 100 coins and 5 diamonds, goods 1 only 5 diamonds, goods 2 nothing, and
    // goods 3 a damaged price below 0, which must not pay the player.
    std::string kitchen = "Goods,Level,UpMoney,UpDiamond,InitLevel,ClearLevel,UpExperice,GamePrice,Num\n";
    const char* prices[] = {"100,5", "0,5", "0,0", "-50,-2"};
    // The first four goods get the prices listed above at every level and the other nine cost 10
    // coins. All open at level 1, so ties are sorted by index and goods number and grid place
    // agree.
    for (int g = 0; g < 13; ++g)
        for (int level = 0; level < 4; ++level)
            kitchen += "G," + std::to_string(level) + "," + (g < 4 ? prices[g] : "10,0") + ",0,1,3,7," +
                       std::to_string(level + 1) + "\n";
    m_home.Write("Data/Level_1_House/Kitchen_1.csv", kitchen);

    struct Case { int coins; int diamonds; bool coinsWhite; bool diamondsWhite; };
    // Having exactly the price is enough: 100 of 100 is white, 99 is red. The two colours are
    // judged separately, so one shortage does not turn the other price red.
    for (const Case c : {Case{100, 5, true, true}, Case{99, 5, false, true}, Case{100, 4, true, false}}) {
        SCOPED_TRACE(c.coins * 100 + c.diamonds);
        ChooseKitchen* panel = Open(1, 2, c.coins, c.diamonds);
        EXPECT_EQ(panel->GetCoinPrice()->getString(), "100");
        EXPECT_EQ(panel->GetCoinPrice()->getColor(), c.coinsWhite ? engine::Color3B(255, 255, 255)
                                                                    : engine::Color3B(180, 0, 0));
        EXPECT_EQ(panel->GetDiamondPrice()->getColor(), c.diamondsWhite ? engine::Color3B(255, 255, 255)
                                                                          : engine::Color3B(180, 0, 0));
        EXPECT_EQ(panel->GetCoinPrice()->getPosition(), engine::Vec2(50, 36));
        EXPECT_EQ(panel->GetDiamondIcon()->getPosition(), engine::Vec2(152, 38));
    }

    ChooseKitchen* panel = Open(1, 2, 0, 5);
    // The arguments are the goods, then its row and column. Its price is 5 diamonds alone, so the
    // diamond pair moves from the right-hand place to the middle.
    panel->ChooseKitchenGoodsId(1, 0, 1);
    EXPECT_FALSE(panel->GetCoinPrice()->isVisible());
    EXPECT_FALSE(panel->GetCoinIcon()->isVisible());
    EXPECT_TRUE(panel->GetDiamondPrice()->isVisible());
    EXPECT_EQ(panel->GetDiamondPrice()->getPosition(), engine::Vec2(85, 36));
    EXPECT_EQ(panel->GetDiamondIcon()->getPosition(), engine::Vec2(63, 38));

    // Nothing to pay: both prices hidden, and the upgrade costs nothing.
    panel->ChooseKitchenGoodsId(2, 0, 2);
    EXPECT_FALSE(panel->GetCoinPrice()->isVisible());
    EXPECT_FALSE(panel->GetDiamondPrice()->isVisible());
    // There are no coins at all here, so the step passes because nothing is asked for. It still
    // gives its 3 points of experience.
    Upgrade(panel);
    EXPECT_EQ(SavedLevel(1, 2), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey), 5);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroExpKey), 3);

    // Place 3 is row 1, column 0. Subtracting a price of -50 would raise the coins from 0 to 50;
    // the balances below must stay at 0 and 5, so a price below 0 is treated as free.
    panel->ChooseKitchenGoodsId(3, 1, 0);
    EXPECT_FALSE(panel->GetCoinPrice()->isVisible());
    EXPECT_FALSE(panel->GetDiamondPrice()->isVisible());
    Upgrade(panel);
    EXPECT_EQ(SavedLevel(1, 3), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey), 0);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey), 5);
}

TEST_F(KitchenPanelTest, AStoredLevelOutsideZeroToThreeIsReadBoundedForTheValuesAndThePrice)
{
    struct Case { int stored; const char* shown; bool upgradable; int after; };
    // A stored 9 is shown as 3 and offers no upgrade, and the store keeps the 9. A stored -4
    // counts as level 0, so the step costs 150, leaves 850 and saves 1. A 3 is the ordinary top
    // level for comparison.
    for (const Case c : {Case{9, "3", false, 9}, Case{-4, "0", true, 1}, Case{3, "3", false, 3}}) {
        SCOPED_TRACE(c.stored);
        Store().setInt("Game_Big1_Goods0_Save_Level", c.stored);
        ChooseKitchen* panel = Open(1, 2, 1000, 10);
        EXPECT_EQ(Text(panel->GetBoard(), "Level"), c.shown);
        EXPECT_EQ(panel->GetCellLevel(0)->getString(), c.shown);
        EXPECT_EQ(panel->IsUpgradeShown(), c.upgradable);
        if (c.upgradable) {
            EXPECT_EQ(panel->GetCoinPrice()->getString(), "150") << "the price of level 0";
            EXPECT_EQ(Text(panel->GetBoard(), "Value0"), "2");
        } else {
            EXPECT_EQ(Text(panel->GetBoard(), "Value0"), "4");
            EXPECT_EQ(panel->GetBoard()->getChildByName("Next0"), nullptr);
        }
        // Called directly so that the two top-level cases reach the purchase too, although their
        // button is closed.
        panel->UpKitchenEndData();
        EXPECT_EQ(SavedLevel(1, 0), c.after);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey), c.upgradable ? 850 : 1000);
    }
}

// With no money the base is still open for goods 0: whether it shows depends on the station's
// level, not on what the player can pay.
TEST_F(KitchenPanelTest, TheUpgradeBaseClosesForATopStationAndOpensAgainForALowerOne)
{
    OpenStations(1, 1);
    Store().setInt("Game_Big1_Goods1_Save_Level", 3);
    Store().setInt("Game_Big1_Goods2_Save_Level", 3);
    ChooseKitchen* panel = Open(1, 2, 0, 0);
    ASSERT_TRUE(panel->IsUpgradeShown());

    struct Pick { int goods; int place; bool shown; };
    // The order walks through all four changes: open to closed, closed to closed, closed to open,
    // and open to open. The third pick, goods 4, lies at place 3 in unlock order.
    for (const Pick p : {Pick{1, 1, false}, Pick{2, 2, false}, Pick{4, 3, true}, Pick{0, 0, true}}) {
        SCOPED_TRACE(p.goods);
        const size_t clicks = size_t(EffectsPlayed(kCellSound));
        m_home.Game().Tap(panel->GetCell(p.goods));
        EXPECT_EQ(size_t(EffectsPlayed(kCellSound)), clicks + 1);
        EXPECT_EQ(panel->GetSelectedGoods(), p.goods);
        EXPECT_EQ(panel->GetSelectFrame()->getPosition(), ChooseKitchen::CellPoint(p.place, 790));
        EXPECT_EQ(panel->IsUpgradeShown(), p.shown);
        // The flag above changes with the tap; visibility and scale are the result of the
        // animation and are read when it is over. A closed base rests at 0.65 of its size.
        m_home.Game().StepSeconds(0.6f);
        EXPECT_EQ(panel->GetUpgradeBase()->isVisible(), p.shown);
        EXPECT_FLOAT_EQ(panel->GetUpgradeBase()->getScale(), p.shown ? 1.0f : 0.65f);
    }
}

// The price labels are not part of the button picture, so they have to be moved along with it: 5
// down while the finger is on the button, back up when it slides off, and down again when it
// returns.
TEST_F(KitchenPanelTest, TheUpgradeButtonHoldsItsPricesDownWhilePressed)
{
    ChooseKitchen* panel = Open(1, 2, 0, 0);
    engine::Button* button = panel->GetUpgradeButton();
    const engine::Vec2 on = TestDriver::WorldCenter(button);
    m_home.Game().TouchDown(on);
    EXPECT_FLOAT_EQ(panel->GetPriceNode()->getPositionY(), -5);
    m_home.Game().TouchMove(on + engine::Vec2(0, 200));
    EXPECT_FLOAT_EQ(panel->GetPriceNode()->getPositionY(), 0);
    m_home.Game().TouchMove(on + engine::Vec2(5, 0));
    EXPECT_FLOAT_EQ(panel->GetPriceNode()->getPositionY(), -5);
    m_home.Game().TouchUp(on);
    EXPECT_FLOAT_EQ(panel->GetPriceNode()->getPositionY(), 0);
    // There are no coins for the price of 150, so the short sound is the sign that the release
    // triggered the upgrade.
    EXPECT_EQ(EffectsPlayed(kShortSound), 1) << "released inside: the upgrade was asked for";
}

// With no open station there is no selection to upgrade, although the button can still be tapped.
// The request must end in the log line, without touching goods 0 as a default.
TEST_F(KitchenPanelTest, NoStationShownMeansNoUpgrade)
{
    // Every station opens at level 3: with the map at level 2 the grid is all locked.
    std::string kitchen = "Goods,Level,UpMoney,UpDiamond,InitLevel,ClearLevel,UpExperice\n";
    for (int g = 0; g < 13; ++g)
        for (int level = 0; level < 4; ++level)
            kitchen += "G," + std::to_string(level) + ",10,0,0,3,5\n";
    m_home.Write("Data/Level_1_House/Kitchen_1.csv", kitchen);
    ChooseKitchen* panel = Open(1, 2, 1000, 10);
    EXPECT_FALSE(panel->IsStationShown());
    for (int goods = 0; goods < 13; ++goods)
        EXPECT_EQ(panel->GetCell(goods), nullptr);
    TestLog log;
    Upgrade(panel);
    EXPECT_TRUE(log.Contains("map 1: no station shown, no upgrade"));
    // -99 means the key was never written, so not even a level 0 was saved.
    EXPECT_EQ(SavedLevel(1, 0), -99);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey), 1000);
    EXPECT_EQ(EffectsPlayed(kUpgradeSound), 0);
}

// The table is read pass by pass, down one pair of limit and goods columns before the next pair. A
// station is recommended while its level does not exceed its limit, and entries that are empty,
// unknown or locked are passed over.
TEST_F(KitchenPanelTest, TheHotBadgeMarksTheFirstRecommendedUpgradeOpenToThePlayer)
{
    // Pass 1: goods 40 (no such cell), -1 (empty), 3 (locked), then 4 up to level 0 and 9 up to level 1.
    std::string rows = "Row,Limit1,Goods1,Limit2,Goods2,Limit3,Goods3\n"
                       "1,0,40,0,-1,2,12\n2,0,-1,0,-1,0,-1\n3,0,3,0,-1,0,-1\n4,0,4,1,9,0,-1\n";
    // Fills the table up to 13 rows with empty entries.
    for (int row = 5; row <= 13; ++row)
        rows += std::to_string(row) + ",0,-1,0,-1,0,-1\n";
    m_home.Write("Data/Level_1_House/Kitchen_1_UpGoods.csv", rows);
    OpenStations(1, 1);
    ChooseKitchen* panel = Open(1, 2, 100000, 100);
    engine::Sprite* badge = panel->GetHotBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getParent(), panel->GetScroll()->getInnerContainer());

    // The badge sits on the top of its station's cell and moves on as stations go up.
    struct Step { int goods; int place; };
    // Goods 4 has limit 0 and leaves after one upgrade. Goods 9 with limit 1 is marked at levels 0
    // and 1, goods 12 with limit 2 at 0, 1 and 2. After these six upgrades nothing is left, and
    // the badge hides.
    for (const Step s : {Step{4, 3}, Step{9, 4}, Step{9, 4}, Step{12, 5}, Step{12, 5}, Step{12, 5}, Step{-1, -1}}) {
        SCOPED_TRACE(s.goods);
        EXPECT_EQ(panel->GetHotGoods(), s.goods);
        EXPECT_EQ(badge->isVisible(), s.goods >= 0);
        if (s.goods < 0)
            break;
        EXPECT_EQ(badge->getPosition(), ChooseKitchen::CellPoint(s.place, 790) + engine::Vec2(0, 55));
        // A place becomes row and column by division by three: place 4 is row 1, column 1. The
        // upgrade itself moves the badge, since the next pass checks it without advancing a frame.
        panel->ChooseKitchenGoodsId(s.goods, s.place / 3, s.place % 3);
        panel->UpKitchenEndData();
    }
    EXPECT_EQ(SavedLevel(1, 4), 1);
    EXPECT_EQ(SavedLevel(1, 9), 2);
    EXPECT_EQ(SavedLevel(1, 12), 3);
}

TEST_F(KitchenPanelTest, TheExplanationOpensOverTheBarAndClosesFromOutsideOrItsButton)
{
    ChooseKitchen* panel = Open(1, 2);
    // Runs once for each way of closing. The second pass also shows that the window can be opened
    // again after it was closed.
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "outside");
        m_home.Game().Tap(panel->GetBoard()->getChildByName("ExplainButton"));
        // The explanation hangs on the status bar at depth 151, so it is looked for there and not
        // in the list.
        auto* explain = HomeFixture::ChildAt<KitchenEventLayer>(Bar(), 151);
        ASSERT_NE(explain, nullptr);
        m_home.Game().StepSeconds(0.5f);
        m_home.Game().Tap(explain->GetWindow());   // the window's body keeps it open
        m_home.Game().StepSeconds(0.5f);
        ASSERT_EQ(HomeFixture::ChildAt<KitchenEventLayer>(Bar(), 151), explain);
        if (byButton)
            m_home.Game().Tap(explain->GetCloseButton());
        else
            m_home.Game().Tap(engine::Vec2(100, 100));
        // Closing begins at once but the layer stays until the animation ends. The extra tap falls
        // into that time and must not start a second removal.
        EXPECT_TRUE(explain->IsClosing());
        m_home.Game().Tap(engine::Vec2(100, 100));   // a second close while it closes: still one
        m_home.Game().StepSeconds(0.5f);
        EXPECT_EQ(HomeFixture::CountOf<KitchenEventLayer>(Bar()), 0);
    }
}

// Here the layer is a child of the scene and has no status bar above it, so closing must work
// without one and take the layer out of its scene.
TEST_F(KitchenPanelTest, TheExplanationAlsoStandsInAScreenOfItsOwn)
{
    engine::Scene* scene = KitchenEventLayer::scene();
    ASSERT_NE(scene, nullptr);
    m_home.Game().RunScene(scene);
    auto* explain = FirstChildOf<KitchenEventLayer>(scene);
    ASSERT_NE(explain, nullptr);
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(explain->GetCloseButton());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(FirstChildOf<KitchenEventLayer>(scene), nullptr);
}

TEST_F(KitchenPanelTest, ExplanationTextsFollowTheLanguageWithEnglishForTheOthers)
{
    struct Case { int language; const char* first; const char* font; float lineHeight; float x; };
    const Case cases[] = {{0, "Price", "GameFonts/fonts_en.ttf", 20, 147},
                          {1, "菜品价格", "GameFonts/fonts_cn.ttf", 28, 145},
                          {2, "菜品價格", "GameFonts/fonts_ct.ttf", 28, 145},
                          {3, "Price", "GameFonts/fonts_en.ttf", 20, 147},
                          {4, "Price", "GameFonts/fonts_en.ttf", 20, 147},
                          {5, "Price", "GameFonts/fonts_en.ttf", 20, 147}};
    // Languages 1 and 2 have texts and fonts of their own; 0, 3, 4 and 5 all give the English set.
    // The line height and the left edge change with the font, while the size stays at 28.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before create, since the texts and font are chosen while the layer is built.
        Store().setInt("Game_Language_String", c.language);
        KitchenEventLayer* explain = KitchenEventLayer::create();
        ASSERT_NE(explain, nullptr);
        engine::Label* text = explain->GetText(0);
        EXPECT_EQ(text->getString(), c.first);
        EXPECT_EQ(text->getFontFile(), c.font);
        EXPECT_FLOAT_EQ(text->getLineHeight(), c.lineHeight);
        EXPECT_FLOAT_EQ(text->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(text->getFontSize(), 28);
        // Starts at 1 because text 0 was compared word for word above; for the others it is enough
        // that no language leaves a gap.
        for (int i = 1; i < KitchenEventLayer::kValueCount; ++i)
            EXPECT_FALSE(explain->GetText(i)->getString().empty()) << i;
    }
}
