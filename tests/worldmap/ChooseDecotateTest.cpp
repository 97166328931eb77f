// The decorations tab of a level list: selecting a decoration with a tap,
// the bonus rows and their previews, the price and the purchase with its
// failures, the bounded read of a saved level, the boards of every map with
// what moves on them, the city's day and night sets, and a purchase that the
// next level's clock reads.

#include "worldmap/ChooseDecotate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/ActionTimeline.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/HomeStatusBar.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "support/ChildOfType.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// The helpers and tests reach the settings through this one singleton, so a value written here
// before a panel is built is the value it finds.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Reads the raw stored number, 0 if the slot was never written. Nothing is bounded here, so a
// stored 7 comes back as 7 while the panel shows 3; the test of saved levels depends on that
// difference.
int Level(int map, int slot, bool night = false)
{
    return GameControl::GetIntDataInfoValue(night ? ChooseDecotate::kNightKey : ChooseDecotate::kDayKey, 0, map,
                                            slot);
}

// The level comes last here but is the second argument of the GameControl call, before map and
// slot. The day and night sets live under two keys, so slot 1 of one set can be bought while slot
// 1 of the other stays at 0.
void SetLevel(int map, int slot, int level, bool night = false)
{
    GameControl::SetIntDataInfoValue(night ? ChooseDecotate::kNightKey : ChooseDecotate::kDayKey, level, map, slot);
}

// Counts direct children only and does not go down the tree. The parent must not be null. Each
// comparison adds 0 or 1.
int CountNamed(const engine::Node* parent, const std::string& name)
{
    int n = 0;
    for (engine::Node* child : parent->getChildren())
        n += child->getName() == name;
    return n;
}

// One decoration row: the price and experience of the step up, the four bonuses.
struct Row { int coins, diamonds, exp, time, wait, tip, tipWindow; };

class DecorationTabTest : public testing::Test
{
protected:
    // m_home is already constructed when this body runs, so these writes land on top of whatever
    // its setup left in the store. A test that wants other balances sets them before Open, or
    // afterwards with a reload of the bar.
    DecorationTabTest()
    {
        Store().setBool("Save_Teach_Data_11", false);
        Store().setBool("Save_Teach_Data_26", false);
        Store().setInt(HomeStatusBar::kCoinKey, 100000);
        Store().setInt(HomeStatusBar::kDiamondKey, 100);
    }

    // The home map entered on a map's decorations tab, as a win sends the
    // player there; map 1 far enough for the tab, the map itself at mapTop.
    ChooseDecotate* Open(int map, int mapTop = 12)
    {
        // The order matters for map 1: both calls then name the same map, and the one carrying
        // mapTop comes last. For another map the first call only supplies the progress on map 1
        // that the tab needs.
        HomeFixture::OpenLevels(1, 12);
        HomeFixture::OpenLevels(map, mapTop);
        SceneSelectLevel* home = m_home.Enter(map, 2, map >= 6 ? 1 : 0);
        // Each Open enters the home map afresh and replaces m_list, so code that needs the list,
        // such as StartLevel, must be given the one from the latest Open. The half second lets the
        // list settle before a test taps it. Without a list the result is null, which several
        // tests assert against.
        m_list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
        m_home.Game().StepSeconds(0.5f);
        return m_list ? m_list->GetDecorationPanel() : nullptr;
    }

    // The 0.6 s covers both the opening of the window and the count of the bonus numbers, which is
    // still under way after 0.25 s and done by 0.55 s. A test that looks at the count halfway taps
    // the slot itself instead.
    void Select(ChooseDecotate* panel, int slot)
    {
        m_home.Game().Tap(panel->GetSlotTouch(slot));
        m_home.Game().StepSeconds(0.6f);
    }

    // Steps a single frame, so what a test checks right after Buy must have happened at once:
    // level, coins, sound, price. The picture's fade and the moving numbers need a further 0.6 s.
    // Refused purchases go through the same tap.
    void Buy(ChooseDecotate* panel)
    {
        m_home.Game().Tap(panel->GetUpgradeButton());
        m_home.Game().Step();
    }

    // A map's decoration file, every slot's four rows from row(slot, level).
    template <class RowOf>
    void WriteDecorations(const std::string& file, int slots, RowOf row)
    {
        // Must run before Open, which builds the panel from the file. The header names nine
        // columns: a row name, the level and the seven fields of Row in their declared order, so a
        // change to Row has to be carried into both the header and the format. Seven slots give 28
        // rows.
        std::string csv =
            "Decorate,Level,UpMoney,UpDiamond,UpExperice,TimeBonus,WaitBonus,TipMoneyBonus,TipWindowBonus\n";
        for (int d = 0; d < slots; ++d)
            for (int level = 0; level < 4; ++level) {
                // The row of a level mixes two things: the price and experience for leaving that
                // level, and the bonuses gained by reaching it. With row 0 free and row 1 at 400
                // coins, the step from 0 to 1 is free and the step from 1 to 2 costs 400.
                const Row r = row(d, level);
                csv += engine::StringFormat("D_%d_%d,%d,%d,%d,%d,%d,%d,%d,%d\n", d, level, level, r.coins, r.diamonds,
                                            r.exp, r.time, r.wait, r.tip, r.tipWindow);
            }
        m_home.Write(file, csv);
    }

    // Hints stay on the home map for a while, so the count grows over quick attempts. An unchanged
    // count after a refused purchase means that no new hint was shown.
    int Hints() const { return CountNamed(m_home.Home(), "ShortageHint"); }

    HomeFixture m_home;
    // Null until the first Open. The list belongs to the scene, not to the fixture.
    ChooseLevelLayer* m_list = nullptr;
};

} // namespace

// Follows one purchase through its stages: the window before it, what changes within a frame, what
// has finished after 0.6 s and what is gone after 1.1 s. Slot 1 is given a level beforehand so
// that bonuses from another slot are seen to stay as they are.
TEST_F(DecorationTabTest, ABoughtLevelIsPaidGivesExperienceAndCountsTheBonusesUp)
{
    // Map 1's slot 0 costs 300 coins and gives 15 experience from level 0;
    // its next row adds 2 % time and 2 % tips. Slot 1 stands at level 2.
    SetLevel(1, 1, 2);
    ChooseDecotate* panel = Open(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSlotPicture(0)->getOpacity(), ChooseDecotate::kUnboughtOpacity);
    EXPECT_FALSE(panel->GetSlotPicture(0)->getChildByTag(94)->isVisible()) << "the lamp's glow waits for it";

    Select(panel, 0);
    EXPECT_TRUE(panel->IsInfoShown());
    EXPECT_TRUE(panel->IsUpgradeShown());
    EXPECT_EQ(panel->GetInfoWindow()->getPosition(), engine::Vec2(530, 399));
    EXPECT_EQ(panel->GetCoinPrice()->getString(), "300");
    EXPECT_TRUE(panel->GetCoinPrice()->isVisible());
    EXPECT_FALSE(panel->GetDiamondPrice()->isVisible());
    EXPECT_EQ(panel->GetCoinPrice()->getPosition(), engine::Vec2(85, 36)) << "one price sits in the middle";
    EXPECT_FALSE(panel->GetFreeLabel()->isVisible());
    // Counted up from 0 at the first opening: slot 1's rows give 6 % patience and 4 % tip time.
    const std::string counted[] = {"0/", "6/", "0/", "4/"};
    // The bonus index follows Row's order: 0 time, 1 patience, 2 tips, 3 tip time. The label's
    // text ends with the slash, so the comparison includes it.
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(panel->GetBonusNumber(b)->getString(), counted[b]) << b;
    EXPECT_TRUE(panel->GetPreviewBar(0)->isVisible()) << "the next row adds time";
    EXPECT_FALSE(panel->GetPreviewBar(1)->isVisible()) << "but no patience";

    // Both starting values are remembered because the fixture sets neither the experience nor the
    // sound counter; the checks below compare the difference, 15 points and one sound.
    const int exp = Store().getInt(HomeStatusBar::kHeroExpKey, 0);
    const int buys = EffectsPlayed(4);
    Buy(panel);
    EXPECT_EQ(Level(1, 0), 1);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 100000 - 300);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroExpKey, 0), exp + 15);
    EXPECT_EQ(EffectsPlayed(4), buys + 1);
    EXPECT_TRUE(panel->GetSlotPip(0, 1)->isVisible());
    EXPECT_FALSE(panel->GetSlotPip(0, 2)->isVisible());
    EXPECT_TRUE(panel->GetSlotPicture(0)->getChildByTag(94)->isVisible());
    // Slot 0 now stands at level 1, so the open window has already moved on to that row's price
    // without a new selection.
    EXPECT_EQ(panel->GetCoinPrice()->getString(), "600") << "the next step's price";
    engine::Node* burst = panel->GetInfoWindow()->getParent()->getChildByName("UpgradeBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getLocalZOrder(), 200);

    // By now the fade to full opacity and the count are over: time and tips went from 0 to 2.
    // Patience stays at 6, because the row just reached adds none.
    m_home.Game().StepSeconds(0.6f);
    EXPECT_EQ(panel->GetSlotPicture(0)->getOpacity(), 255);
    EXPECT_EQ(panel->GetBonusNumber(0)->getString(), "2/");
    EXPECT_EQ(panel->GetBonusNumber(2)->getString(), "2/");
    EXPECT_EQ(panel->GetBonusNumber(1)->getString(), "6/");
    // The burst removes itself; 1.1 s after the purchase its name is no longer found beside the
    // window.
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(panel->GetInfoWindow()->getParent()->getChildByName("UpgradeBurst"), nullptr);
}

// Covers a shortage of coins first, then one of diamonds with enough coins. In both cases the
// level and the coins must be what they were before the attempt.
TEST_F(DecorationTabTest, WhatCannotBePaidShowsAHintTwiceThenTheShopAndChangesNothing)
{
    Store().setInt(HomeStatusBar::kCoinKey, 100);
    ChooseDecotate* panel = Open(1);
    Select(panel, 0);
    const int fails = EffectsPlayed(6);
    const int hints[] = {1, 2, 2, 3};   // the third goes to the shop, which opens nothing
    // Slot 0 costs 300 and the player has 100, so all four attempts fail and play the sound. Buy
    // advances one frame, so earlier hints are still there: the count runs 1, 2, stays at 2 for
    // the shop, and reaches 3 when the round starts again.
    for (int i = 0; i < 4; ++i) {
        Buy(panel);
        EXPECT_EQ(Hints(), hints[i]) << "attempt " << i + 1;
    }
    EXPECT_EQ(EffectsPlayed(6), fails + 4);
    EXPECT_EQ(Level(1, 0), 0);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 100);
    EXPECT_EQ(panel->GetCoinPrice()->getColor(), engine::Color3B(180, 0, 0));

    // Diamonds are asked for once the coins are there: level 2 of slot 0 costs 1.
    Store().setInt(HomeStatusBar::kCoinKey, 5000);
    Store().setInt(HomeStatusBar::kDiamondKey, 0);
    // The store was changed while the bar was already open, so the bar is told to load both
    // balances again before the next selection and purchase.
    m_home.Bar()->InitData();
    // Written while the panel is open. The selection that follows shows the price of level 2,
    // coins and a diamond, so selecting a slot takes up its saved level again.
    SetLevel(1, 0, 2);
    Select(panel, 0);
    EXPECT_TRUE(panel->GetCoinPrice()->isVisible());
    EXPECT_TRUE(panel->GetDiamondPrice()->isVisible());
    EXPECT_EQ(panel->GetCoinPrice()->getPosition(), engine::Vec2(50, 36)) << "two prices side by side";
    EXPECT_EQ(panel->GetDiamondPrice()->getColor(), engine::Color3B(180, 0, 0));
    EXPECT_EQ(panel->GetCoinPrice()->getColor(), engine::Color3B(255, 255, 255));
    Buy(panel);
    // The expected wording is looked up by key in the text file, so the check holds when the
    // wording changes.
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameLevelInfo.xml");
    engine::Label* hint = nullptr;
    // There is no break, so hint ends up as the last match in child order. Coin hints from the
    // earlier attempts may still be among the children, and stopping at the first would compare
    // the wrong text.
    for (engine::Node* child : m_home.Home()->getChildren())
        if (child->getName() == "ShortageHint")
            hint = dynamic_cast<engine::Label*>(child);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getString(), texts.at("Lang_0_need_diamond"));
    EXPECT_EQ(Level(1, 0), 2);
    // The coins would have been enough, yet they are untouched: both currencies have to suffice
    // before either is taken.
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 5000);
}

// Separates the number in the store from the number the panel works with. A level of 7 is shown as
// 3 and stays 7 in the store, since showing it does not rewrite it; a level of -4 counts as 0, so
// the purchase pays 300 and saves 1, not -3.
TEST_F(DecorationTabTest, ASavedLevelIsReadWithinZeroToThree)
{
    struct Case { int saved; int shown; bool upgradeOpen; int coinsAfter; int savedAfter; };
    const Case cases[] = {
        {3, 3, false, 100000, 3},
        {7, 3, false, 100000, 7},      // a damaged top level buys nothing more
        {-4, 0, true, 100000 - 300, 1},  // below the table it buys the first level
        {2, 2, true, 100000 - 1200, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Every pass starts again from 100000 coins, since two of the four cases spend some. The
        // diamonds are not reset; the fixture's 100 are plenty for the one step that asks for a
        // diamond.
        Store().setInt(HomeStatusBar::kCoinKey, 100000);
        SetLevel(1, 0, c.saved);
        ChooseDecotate* panel = Open(1);
        EXPECT_EQ(panel->SlotLevel(0), c.shown);
        for (int pip = 1; pip <= 3; ++pip)
            EXPECT_EQ(panel->GetSlotPip(0, pip)->isVisible(), c.shown >= pip) << pip;
        Select(panel, 0);
        EXPECT_EQ(panel->IsUpgradeShown(), c.upgradeOpen);
        EXPECT_TRUE(panel->IsInfoShown());
        // The condition on c.shown sits in the loop header, so the body runs for the two top-level
        // cases and is skipped for the others.
        for (int b = 0; b < 4 && c.shown == 3; ++b)
            EXPECT_FALSE(panel->GetPreviewBar(b)->isVisible()) << "nothing comes after the top level";
        // Called directly because at the top level there is no open upgrade button to tap. The
        // purchase itself must refuse there, whatever the window shows.
        panel->UpGoodsEndData();
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), c.coinsAfter);
        EXPECT_EQ(Level(1, 0), c.savedAfter);
        if (c.saved == 2) {
            EXPECT_FALSE(panel->IsUpgradeShown()) << "the third level closes the upgrade at once";
            EXPECT_TRUE(panel->IsInfoShown());
            // IsUpgradeShown turns false at once, while the node stays visible until its closing
            // animation has run; hence the half second before the visibility is checked.
            m_home.Game().StepSeconds(0.5f);
            EXPECT_FALSE(panel->GetUpgradeBase()->isVisible());
            EXPECT_TRUE(panel->GetInfoWindow()->isVisible());
        }
    }
}

TEST_F(DecorationTabTest, AFreeRowShowsFreeAndIsBoughtForNothing)
{
    // Row 0 costs nothing and the rows above cost 400 coins and 2 diamonds. With both balances at
    // 0 below, the purchase can succeed only if a free row really asks for nothing.
    WriteDecorations("Data/Level_1_House/Decorate_1_House.csv", 7, [](int, int level) {
        return level == 0 ? Row{0, 0, 5, 0, 0, 0, 0} : Row{400, 2, 10, 1, 1, 1, 1};
    });
    Store().setInt(HomeStatusBar::kCoinKey, 0);
    Store().setInt(HomeStatusBar::kDiamondKey, 0);
    ChooseDecotate* panel = Open(1);
    Select(panel, 3);
    EXPECT_TRUE(panel->GetFreeLabel()->isVisible());
    EXPECT_FALSE(panel->GetCoinPrice()->isVisible());
    EXPECT_FALSE(panel->GetDiamondIcon()->isVisible());
    Buy(panel);
    EXPECT_EQ(Level(1, 3), 1);
    EXPECT_EQ(Hints(), 0);
    // After the step the window shows the price of level 1, so the free label has to make way for
    // both prices again.
    EXPECT_FALSE(panel->GetFreeLabel()->isVisible());
    EXPECT_EQ(panel->GetCoinPrice()->getString(), "400");
    EXPECT_EQ(panel->GetDiamondPrice()->getString(), "2");
}

TEST_F(DecorationTabTest, ABonusNoDecorationGivesShowsAnEmptyBarAndNoPreview)
{
    // A total of 0 or less gives an empty bar instead of a division by zero or a negative
    // percentage. The normal case: 3 of 12 is 25 %.
    for (int total : {0, -5})
        EXPECT_EQ(ChooseDecotate::BarPercent(3, total), 0) << total;
    EXPECT_FLOAT_EQ(ChooseDecotate::BarPercent(3, 12), 25);

    // No decoration of map 1 lengthens the tip time.
    WriteDecorations("Data/Level_1_House/Decorate_1_House.csv", 7, [](int, int level) {
        return level == 0 ? Row{10, 0, 1, 0, 0, 0, 0} : Row{10, 0, 1, 2, 3, 4, 0};
    });
    SetLevel(1, 2, 1);
    ChooseDecotate* panel = Open(1);
    Select(panel, 0);
    EXPECT_EQ(panel->GetBonusBar(3)->getPercentage(), 0);
    EXPECT_FALSE(panel->GetPreviewBar(3)->isVisible());
    EXPECT_EQ(panel->GetBonusNumber(3)->getString(), "0/");
    // The other bonuses: slot 2's row 1 of seven slots of three rows each.
    EXPECT_NEAR(panel->GetBonusBar(0)->getPercentage(), 100.0f * 2 / 42, 0.01f);
    EXPECT_TRUE(panel->GetPreviewBar(0)->isVisible());
    // The full bar is the sum of all rows: 7 slots times 3 rows times 2 % is 42. Slot 2 at level 1
    // holds 2, so the bar stands at 4.76 %, and the preview adds the 2 of slot 0's next row, 4 of
    // 42 or 9.52 %.
    EXPECT_NEAR(panel->GetPreviewBar(0)->getPercentage(), 100.0f * 4 / 42, 0.01f);
    Buy(panel);
    m_home.Game().StepSeconds(0.6f);
    EXPECT_EQ(panel->GetBonusBar(3)->getPercentage(), 0);
    // The purchase brings the bar to where its preview stood, while the bonus without a total
    // stays at exactly 0.
    EXPECT_NEAR(panel->GetBonusBar(0)->getPercentage(), 100.0f * 4 / 42, 0.01f);
}

TEST_F(DecorationTabTest, NumbersCountUpOnceAndThenOnlyTheBarsMove)
{
    SetLevel(1, 5, 3);   // 9 % patience, 6 % tip time
    ChooseDecotate* panel = Open(1);
    // Taps directly instead of using Select, whose 0.6 s would run past the count this test wants
    // to catch halfway.
    m_home.Game().Tap(panel->GetSlotTouch(5));
    m_home.Game().StepSeconds(0.25f);
    // std::stoi reads the leading digits and stops at the slash, so a text such as 4/ becomes 4.
    const int halfway = std::stoi(panel->GetBonusNumber(1)->getString());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 9);
    m_home.Game().StepSeconds(0.3f);
    EXPECT_EQ(panel->GetBonusNumber(1)->getString(), "9/");
    EXPECT_TRUE(panel->AreNumbersShown());

    // Closed and opened on another slot: the numbers stay, no count from 0.
    panel->ClearInfoLayerButton(nullptr);
    // The flag falls as soon as the window is told to close; the node disappears after the
    // animation, checked half a second later.
    EXPECT_FALSE(panel->IsInfoShown());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_FALSE(panel->GetInfoWindow()->isVisible());
    m_home.Game().Tap(panel->GetSlotTouch(2));
    // Two frames are far too short for a count to 9, so finding 9 here shows that the number was
    // not started again from 0.
    m_home.Game().Step(2);
    EXPECT_EQ(panel->GetBonusNumber(1)->getString(), "9/");
    EXPECT_EQ(panel->GetInfoWindow()->getPosition(), engine::Vec2(582, 255));
}

// The touch goes down on slot 1 and up on slot 2. Neither may be selected, because the finger did
// not stay with one decoration.
TEST_F(DecorationTabTest, OnlyATouchThatBeginsAndEndsOnOneDecorationSelectsIt)
{
    ChooseDecotate* panel = Open(1);
    TestDriver& game = m_home.Game();
    game.TouchDown(TestDriver::WorldCenter(panel->GetSlotTouch(1)));
    game.TouchUp(TestDriver::WorldCenter(panel->GetSlotTouch(2)));
    game.Step();
    EXPECT_FALSE(panel->IsInfoShown());
    game.Tap(panel->GetSlotTouch(2));
    EXPECT_TRUE(panel->IsInfoShown());
    EXPECT_EQ(panel->GetSelectedSlot(), 2);
    EXPECT_FALSE(panel->GetDayNightToggle()->isVisible()) << "map 1 has one set";
    EXPECT_FALSE(panel->IsToggleEnabled());
}

// Opens the six maps that have decorations in turn and checks the first piece's picture, place and
// depth. Slot 2 is bought and slot 3 is not, so both opacities appear on every board.
TEST_F(DecorationTabTest, EveryMapsBoardShowsItsDecorationsWithBadgesAndTouchAreas)
{
    struct Case { int map; int slots; const char* first; engine::Vec2 at; int z; };
    const Case cases[] = {
        {1, 7, "GameScene/Decotate/id_0.png", {640, 290}, 100},
        {2, 5, "GameScene2/Decotate/good_0.png", {640, 190}, 4},
        {3, 5, "GameScene3/Decorate/good_0.png", {208, 55}, 101},
        {4, 5, "GameScene4/Decorate/good_0.png", {353, 273}, 2},
        {5, 7, "GameScene5/Decorate/goods_0.png", {670, 280}, 15},
        {6, 5, "GameScene6/Decorate/goods_0.png", {319, 92}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        SetLevel(c.map, 2, 1);
        ChooseDecotate* panel = Open(c.map, 5);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->SlotCount(), c.slots);
        engine::Sprite* first = panel->GetSlotPicture(0);
        EXPECT_EQ(first->getResourceName(), c.first);
        EXPECT_EQ(first->getPosition(), c.at);
        EXPECT_EQ(first->getLocalZOrder(), c.z);
        EXPECT_EQ(first->getParent(), panel->GetBoardBackground());
        for (int s = 0; s < c.slots; ++s) {
            EXPECT_EQ(panel->GetSlotBadge(s)->getLocalZOrder(), ChooseDecotate::kBadgeZ) << s;
            // Pictures hang on the board background, but the touch areas are children of the panel
            // itself. Code that rebuilds the areas has to look for them there.
            EXPECT_EQ(panel->GetSlotTouch(s)->getParent(), panel) << s;
            EXPECT_EQ(panel->GetSlotTouch(s)->getLocalZOrder(), ChooseDecotate::kTouchZ) << s;
        }
        EXPECT_EQ(panel->GetSlotPicture(2)->getOpacity(), 255) << "bought";
        EXPECT_EQ(panel->GetSlotPicture(3)->getOpacity(), ChooseDecotate::kUnboughtOpacity);
        // The index just past the last slot yields null, so the accessor can be asked without a
        // check of the range first.
        EXPECT_EQ(panel->GetSlotPicture(c.slots), nullptr);
    }

    // Map 7: the frame only; nothing to select, no window opens.
    ChooseDecotate* panel = ChooseDecotate::create(m_list->GetBoard(), 7, m_home.Bar(), m_list);
    m_list->GetBoard()->addChild(panel, 2);
    EXPECT_EQ(panel->SlotCount(), 0);
    EXPECT_EQ(panel->GetBoardBackground(), nullptr);
    // With no slots there is nothing behind index 0, so the call has to return without opening the
    // window.
    panel->ShowDecorationPost(0);
    EXPECT_FALSE(panel->IsInfoShown());
}

TEST_F(DecorationTabTest, TheHouseBoardFlickersAndItsWindowTurnsToNightInTwoMinutes)
{
    ChooseDecotate* panel = Open(1);
    engine::Node* day = panel->GetBoardBackground()->getChildByName("DayWindow");
    ASSERT_NE(day, nullptr);
    m_home.Game().StepSeconds(60);
    // The opacity falls from 255 to 0 over 120 s, which is 127.5 at the middle. The tolerance of 3
    // also takes in the half second spent in Open, about 1 step of opacity.
    EXPECT_NEAR(day->getOpacity(), 127, 3);
    EXPECT_NE(panel->GetSlotPicture(0)->getChildByTag(94)->getOpacity(), 255);
    m_home.Game().StepSeconds(60);
    EXPECT_EQ(day->getOpacity(), 0);
    EXPECT_EQ(panel->GetBoardBackground()->getChildByName("NightWindow")->getOpacity(), 255);
}

TEST_F(DecorationTabTest, TheOceanWaterFlowsAndTheSnowFalls)
{
    ChooseDecotate* ocean = Open(3);
    // The water sprites carry no name, so they are picked out by an empty name and depth 2 or 3. A
    // further unnamed child at these depths would break the count of four. The first two form the
    // lower strip, the last two the upper one.
    std::vector<engine::Node*> water;
    for (engine::Node* child : ocean->GetBoardBackground()->getChildren())
        if (child->getName().empty() && (child->getLocalZOrder() == 2 || child->getLocalZOrder() == 3))
            water.push_back(child);
    ASSERT_EQ(water.size(), 4u);
    EXPECT_EQ(water[0]->getPositionY(), 81);
    EXPECT_EQ(water[2]->getPositionY(), 93);
    EXPECT_NEAR(water[0]->getPositionX() - water[1]->getPositionX(), 1280, 0.01f) << "no gap between the copies";
    const float lower = water[0]->getPositionX();
    const float upper = water[2]->getPositionX();
    m_home.Game().StepSeconds(5);
    // 1280 in 20 s is 64 a second, 320 in 5 s; the upper strip does 51.2 a second, 256 in 5 s.
    EXPECT_NEAR(water[0]->getPositionX() - lower, 320, 2) << "1280 in 20 s";
    EXPECT_NEAR(water[2]->getPositionX() - upper, 256, 2) << "1280 in 25 s";

    ChooseDecotate* snowfield = Open(4);
    auto* snow = dynamic_cast<engine::ParticleSystem*>(snowfield->GetBoardBackground()->getChildByName("Snow"));
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->getPosition(), engine::Vec2(640, 404));
    EXPECT_EQ(snow->getEmissionRate(), 2);
    EXPECT_EQ(snow->getSpeed(), 20);
    // At 2 flakes a second with a life of about 20 s, some 40 flakes are in the air at a time once
    // the snow has settled.
    EXPECT_EQ(snow->getLife(), 20);
    EXPECT_EQ(snow->getLifeVar(), 5);
}

// For slots 0, 1 and 6 of map 5 the still picture is hidden once they are bought, and separately
// named moving nodes take over. Slots 0 and 6 are bought before the board is built, slot 1 while
// it is open, so both ways of starting the swimmers are covered.
TEST_F(DecorationTabTest, BoughtVortexFishAndPlantsSwimInPlaceOfTheirPictures)
{
    SetLevel(5, 0, 1);
    SetLevel(5, 6, 2);
    ChooseDecotate* panel = Open(5);
    engine::Sprite* background = panel->GetBoardBackground();
    EXPECT_FALSE(panel->GetSlotPicture(0)->isVisible());
    EXPECT_FALSE(panel->GetSlotPicture(6)->isVisible());
    EXPECT_TRUE(panel->GetSlotPicture(1)->isVisible());
    EXPECT_EQ(CountNamed(background, "goods_6"), 5);
    EXPECT_EQ(CountNamed(background, "Bubble_0"), 1);
    engine::Node* fish = background->getChildByName("SmallFish_3");
    ASSERT_NE(fish, nullptr);
    const float x = fish->getPositionX();
    m_home.Game().StepSeconds(2);
    // The path is 325 long and takes 8 s, so 2 s cover a quarter of it, 81.25. Comparing with the
    // remembered x makes the time already passed in Open irrelevant.
    EXPECT_NEAR(x - fish->getPositionX(), 325.0f / 4, 2) << "fish 3 swims from 800 to 475 in 8 s";

    // A first purchase sets the big fish swimming at once; slot 2 only fades in.
    Select(panel, 1);
    Buy(panel);
    EXPECT_FALSE(panel->GetSlotPicture(1)->isVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(background->getChildByName(engine::StringFormat("BigFish_%d", i)), nullptr) << i;
    // Taken after the big fish have joined the board. Buying slot 2 must add no node to it, only
    // change the opacity of its own picture.
    const size_t before = background->getChildren().size();
    panel->ClearInfoLayerButton(nullptr);
    m_home.Game().StepSeconds(0.5f);
    Select(panel, 2);
    Buy(panel);
    EXPECT_EQ(background->getChildren().size(), before);
    EXPECT_TRUE(panel->GetSlotPicture(2)->isVisible());
}

// Levels are given to day slots 0 and 2 and night slots 3 and 4. Of the other set's bought pieces
// some show and others do not, so each half checks one of both kinds.
TEST_F(DecorationTabTest, TheCityShowsItsDayOrNightSetWithTheOtherSetsBoughtPieces)
{
    SetLevel(6, 0, 1);
    SetLevel(6, 2, 1);
    SetLevel(6, 4, 2, true);
    SetLevel(6, 3, 1, true);
    ChooseDecotate* panel = Open(6, 12);
    ASSERT_TRUE(panel->IsToggleEnabled());
    EXPECT_TRUE(panel->GetDayNightToggle()->isVisible());
    EXPECT_FALSE(panel->IsNight());
    engine::Sprite* board = panel->GetBoardBackground();
    // Counts sprites directly on the board by picture file. The lambda keeps the board pointer
    // taken before the toggle, so the later counts rely on the toggle changing the pieces on the
    // same background.
    auto shown = [board](const std::string& picture) {
        int n = 0;
        for (engine::Node* child : board->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                n += sprite->getResourceName() == picture;
        return n;
    };
    // By day: night piece 4 is bought and shows; night piece 3 never does by day.
    EXPECT_EQ(shown("GameScene6/Decorate/n_goods_4.png"), 1);
    EXPECT_EQ(shown("GameScene6/Decorate/n_goods_3.png"), 0);
    EXPECT_EQ(shown("GameScene6/Decorate/n_goods_0_d.png"), 0);
    // Kept for a comparison of addresses. The toggle removes this touch area, so the pointer must
    // not be used for anything else afterwards.
    engine::Sprite* dayTouch = panel->GetSlotTouch(0);

    // The toggle: night set, its key and data, the old touch areas gone.
    const int clicks = EffectsPlayed(1);
    m_home.Game().Tap(panel->GetDayNightToggle());
    EXPECT_EQ(EffectsPlayed(1), clicks + 1);
    EXPECT_TRUE(panel->IsNight());
    // The choice is saved at the tap; this is what makes the second Open below start on the night
    // set.
    EXPECT_TRUE(Store().getBool("Game_Save_Scene_6_Decotate_Day_Night", false));
    EXPECT_STREQ(panel->GetLevelKey(), ChooseDecotate::kNightKey);
    EXPECT_EQ(panel->GetDayNightToggle()->getResourceName(), "SceneHome/ChooseLevels/DecorationS/Weather_Night.png");
    EXPECT_EQ(panel->GetSlotPicture(0)->getResourceName(), "GameScene6/Decorate/n_goods_0.png");
    EXPECT_NE(panel->GetSlotTouch(0), dayTouch);
    EXPECT_EQ(CountNamed(panel, "Touch0"), 1);
    EXPECT_EQ(panel->GetSlotTouch(0)->getPosition(), engine::Vec2(265, 192));
    // By night: both glows whatever their level, day piece 2 bought, day piece 0 never.
    EXPECT_EQ(shown("GameScene6/Decorate/n_goods_0_d.png"), 1);
    EXPECT_EQ(shown("GameScene6/Decorate/n_goods_1_d.png"), 1);
    EXPECT_EQ(shown("GameScene6/Decorate/goods_2.png"), 1);
    EXPECT_EQ(shown("GameScene6/Decorate/goods_3.png"), 0);
    EXPECT_EQ(shown("GameScene6/Decorate/goods_0.png"), 0);
    EXPECT_EQ(panel->SlotLevel(4), 2);
    EXPECT_TRUE(panel->GetSlotPip(4, 2)->isVisible());

    // The next selection counts up from 0 with the night data.
    Select(panel, 3);
    EXPECT_EQ(panel->GetInfoWindow()->getPosition(), engine::Vec2(371, 335));
    // While the window is open the toggle waits.
    m_home.Game().Tap(panel->GetDayNightToggle());
    // Were the tap taken, the set would be back to day and IsNight false.
    EXPECT_TRUE(panel->IsNight());
    // The next visit opens on the night set.
    ChooseDecotate* again = Open(6, 12);
    EXPECT_TRUE(again->IsNight());
    EXPECT_EQ(again->GetSlotPicture(1)->getResourceName(), "GameScene6/Decorate/n_goods_1.png");
}

TEST_F(DecorationTabTest, TheCityToggleWaitsForLevelTenToBeCleared)
{
    // Level 10 is the furthest level opened here, so it has not been cleared yet. The tests that
    // open the map up to 12 or 25 do get the toggle.
    ChooseDecotate* panel = Open(6, 10);
    EXPECT_FALSE(panel->IsToggleEnabled());
    EXPECT_FALSE(panel->GetDayNightToggle()->isVisible());
    m_home.Game().Tap(panel->GetDayNightToggle());
    EXPECT_FALSE(panel->IsNight()) << "hidden and inert";
    EXPECT_FALSE(Store().getBool("Game_Save_Scene_6_Decotate_Day_Night", false));
}

namespace {

// A level of a map as the level list starts it: its button, the curtain,
// the loading of its sheets, until the level scene runs.
SceneGame* StartLevel(HomeFixture& home, ChooseLevelLayer* list, int level)
{
    // The list may still stand on the decorations tab, so it is switched to the levels first and
    // given time to lay out its buttons. A level without a button ends in a null result.
    list->TabOptionGoId(ChooseLevelLayer::kTabLevels);
    home.Game().StepSeconds(0.2f);
    engine::Button* button = list->GetLevelButton(level);
    if (!button)
        return nullptr;
    // Its row in the middle of the list's window.
    list->GetLevelScroll()->setInnerContainerPosition(engine::Vec2(0, 200 - button->getPositionY()));
    // The scroll above has to come first: a button outside the list's window could not be reached
    // by a tap at its position.
    home.Game().Tap(button);
    SceneGame* game = nullptr;
    // The lambda fills game as soon as a level scene turns up. If the limit of 20 runs out first,
    // game is still null and the caller's assertion reports it.
    home.Game().StepUntil(
        [&] {
            game = LastChildOf<SceneGame>(home.Game().Scene());
            return game != nullptr;
        },
        20);
    return game;
}

} // namespace

TEST_F(DecorationTabTest, ADecorationBoughtOnTheTabLengthensTheNextLevelsClock)
{
    // Level 4 of map 1 lasts 115 s; slot 0's first level gives 2 % more.
    ChooseDecotate* panel = Open(1);
    Select(panel, 0);
    Buy(panel);
    ASSERT_EQ(Level(1, 0), 1);
    SceneGame* level = StartLevel(m_home, m_list, 4);
    ASSERT_NE(level, nullptr);
    // 115 s and 2 % make 117.3, which the clock shows as 117.
    EXPECT_EQ(level->GetGameStatus()->GetClock(), 117);
}

// Gives the bonus to one night step alone and none to the day set, so the clock tells which of the
// two data sets and saved levels a city level has read.
TEST_F(DecorationTabTest, TheCitysNightSetBoughtOnTheTabServesTheNightLevels)
{
    // Night slot 1 gives 10 % more time once bought; the day set gives none.
    const auto rows = [](int slot, int level) {
        return Row{50, 0, 1, slot == 1 && level == 1 ? 10 : 0, 0, 0, 0};
    };
    WriteDecorations("Data/Level_6_City/Decorate_6_City_Night.csv", 5, rows);
    WriteDecorations("Data/Level_6_City/Decorate_6_City.csv", 5, [](int, int) { return Row{50, 0, 1, 0, 0, 0, 0}; });
    ChooseDecotate* panel = Open(6, 25);
    m_home.Game().Tap(panel->GetDayNightToggle());
    ASSERT_TRUE(panel->IsNight());
    Select(panel, 1);
    Buy(panel);
    EXPECT_EQ(Level(6, 1, true), 1);
    EXPECT_EQ(Level(6, 1, false), 0);
    // The city's kitchen draws the set; the clock shows level play read it.
    SceneGame* night = StartLevel(m_home, m_list, 12);
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(night->IsNight());
    EXPECT_EQ(night->GetGameStatus()->GetClock(), 231) << "210 s and 10 %";

    // A level is running now, so the home map is entered anew and its list fetched again for the
    // second start.
    SceneSelectLevel* home = m_home.Enter(6, 0, 1);
    m_list = HomeFixture::ChildAt<ChooseLevelLayer>(home, SceneSelectLevel::kZPopup);
    SceneGame* day = StartLevel(m_home, m_list, 2);
    ASSERT_NE(day, nullptr);
    EXPECT_FALSE(day->IsNight());
    // The bare 115 s. Had the night set's 10 % been applied to this day level, the clock would
    // read about 126.
    EXPECT_EQ(day->GetGameStatus()->GetClock(), 115);
}
