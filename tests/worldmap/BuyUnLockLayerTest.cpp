// Buying a locked map from the home map: the requirements of its row, a
// purchase with exactly enough, the hint of only the first shortage, and
// the notice of a map in the making.

#include "worldmap/BuyUnLockLayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeStatusBar.h"
#include "home/HomeTask.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/SceneSelectLevel.h"
#include "worldmap/UnLockSceneLayer.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Filled by position: {12, 10, 6000} is hero level 12, 10 diamonds and 6000 coins. It serves both
// for what the player owns and for what a row asks.
struct Purse { int level; int diamonds; int coins; };

// The tests open a locked slot with Open, act on the returned pop-up and compare the settings
// store through Saved. Slots count from 0 and maps from 1, so slot 2 is map 3.
class BuyUnLockTest : public testing::Test
{
protected:
    void SetUp() override { HomeFixture::OpenLevels(1, 8); }

    // The home map over a purse, with the pop-up of a locked slot opened by its map button.
    BuyUnLockLayer* Open(const Purse& purse, int slot)
    {
        // The purse is stored before the home map is entered, so the screen is built over these
        // values.
        Store().setInt(HomeStatusBar::kHeroLevelKey, purse.level);
        Store().setInt(HomeStatusBar::kDiamondKey, purse.diamonds);
        Store().setInt(HomeStatusBar::kCoinKey, purse.coins);
        // Integer division puts slots 0 to 4 in group 0 and slot 5 in group 1.
        SceneSelectLevel* home = m_home.Enter(1, 3, slot / 5);
        m_home.Game().Tap(home->GetMapButton(slot));
        m_home.Game().Step();
        // Found by its type and pop-up depth. The tests check the result for null before using it.
        return HomeFixture::ChildAt<BuyUnLockLayer>(home, SceneSelectLevel::kZPopup);
    }
    Purse Saved() const
    {
        // The order must follow the fields of Purse. A key that was never stored reads as 0.
        return {Store().getInt(HomeStatusBar::kHeroLevelKey, 0), Store().getInt(HomeStatusBar::kDiamondKey, 0),
                Store().getInt(HomeStatusBar::kCoinKey, 0)};
    }
    // The texts of the rising hints on the home map.
    std::vector<std::string> Hints() const
    {
        // The name decides which children are read, and the static_cast relies on each node of
        // that name being a label.
        std::vector<std::string> hints;
        for (engine::Node* child : m_home.Home()->getChildren())
            if (child->getName() == "ShortageHint")
                hints.push_back(static_cast<engine::Label*>(child)->getString());
        return hints;
    }

    HomeFixture m_home;
};

} // namespace

// The purse equals the row in all three values, so this pins the boundary: having exactly the
// required amount is enough.
TEST_F(BuyUnLockTest, ShowsTheRowOfItsMapAndBuysWithExactlyEnough)
{
    // Package row of map 3: hero level 12, 10 diamonds, 6000 coins.
    BuyUnLockLayer* layer = Open({12, 10, 6000}, 2);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetNeed(BuyUnLockLayer::kNeedLevel), 12);
    EXPECT_EQ(layer->GetNeed(BuyUnLockLayer::kNeedDiamonds), 10);
    EXPECT_EQ(layer->GetNeed(BuyUnLockLayer::kNeedCoins), 6000);
    for (int i = 0; i < 3; ++i) {
        // Need0 to Need2 use the same indexes as GetNeed. The cast gives null both for a missing
        // node and for one that is not a label.
        auto* need = dynamic_cast<engine::Label*>(TestDriver::Find(layer, "**/Need" + std::to_string(i)));
        ASSERT_NE(need, nullptr);
        EXPECT_EQ(need->getString(), std::to_string(layer->GetNeed(i)));
    }
    SceneSelectLevel* home = m_home.Home();
    EXPECT_EQ(home->GetLevelSprite(2)->getResourceName(), "SelectLevel/Map_Area/level_2_gray.png");

    // The count is taken just before the tap and compared by difference, so sounds played while
    // opening do not matter. A purchase is expected to play effect 5, a shortage effect 6.
    const int sounds = EffectsPlayed(5);
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(layer->GetBuyButton());
    EXPECT_EQ(EffectsPlayed(5), sounds + 1);
    // Read back from the store rather than from labels, so it shows that the payment was saved.
    const Purse after = Saved();
    EXPECT_EQ(after.level, 12) << "the hero level is a condition, not a price";
    EXPECT_EQ(after.diamonds, 0);
    EXPECT_EQ(after.coins, 0);
    // This call takes the map number 3, while GetLevelSprite below takes the slot 2. Level 1 open
    // means the map is unlocked; 0 means it is locked.
    EXPECT_EQ(SceneSelectLevel::TopOpenLevel(3), 1);
    EXPECT_EQ(home->GetLevelSprite(2)->getResourceName(), "SelectLevel/Map_Area/level_2.png")
        << "the map turns open without a rebuild";
    // No frame has been stepped since the tap, so the button must be disabled by the tap itself,
    // before a second one could pay again.
    EXPECT_FALSE(layer->GetBuyButton()->isEnabled()) << "a purchase happens once";
    // The -1 passed as default comes back when nothing is stored, so another value shows that an
    // entry for map 3 was written.
    EXPECT_NE(GameControl::GetIntDataInfoValue(HomeTask::kBonusKey, -1, 3), -1) << "today's tasks of the new map";
    // The pop-up leaves the home map during these frames, so layer must not be used after them.
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<BuyUnLockLayer>(home), 0);
    EXPECT_TRUE(Hints().empty());
}

// Pins the order in which requirements are checked: level, then diamonds, then coins.
TEST_F(BuyUnLockTest, AShortageNamesOnlyItsFirstMissingRequirementAndSpendsNothing)
{
    // The expected texts are read from the game's own file, so rewording a hint does not break the
    // test.
    const auto info = engine::PropertyList::readStringDictionary("GameFonts/GameLevelInfo.xml");
    struct Case { Purse purse; const char* hint; };
    // Against the row 12, 10, 6000, the first purse lacks a level and a coin but only the level is
    // named. The second has the level and lacks a diamond and a coin, so diamonds are named. The
    // third has plenty of both and is one coin short.
    const Case cases[] = {
        {{11, 10, 5999}, "Lang_0_need_Level"},
        {{12, 9, 5999}, "Lang_0_need_diamond"},
        {{30, 100, 5999}, "Lang_0_need_money"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        BuyUnLockLayer* layer = Open(c.purse, 2);
        ASSERT_NE(layer, nullptr);
        const int sounds = EffectsPlayed(6);
        m_home.Game().Tap(layer->GetBuyButton());
        EXPECT_EQ(EffectsPlayed(6), sounds + 1);
        // The whole list is compared, so a second hint, or one left from an earlier case, would
        // fail here.
        EXPECT_EQ(Hints(), std::vector<std::string>{info.at(c.hint)});
        const Purse after = Saved();
        EXPECT_EQ(after.diamonds, c.purse.diamonds);
        EXPECT_EQ(after.coins, c.purse.coins);
        EXPECT_EQ(SceneSelectLevel::TopOpenLevel(3), 0);
        // Twice the half second after which a bought pop-up is gone, so a slow close is not
        // mistaken for staying open.
        m_home.Game().StepSeconds(1.0f);
        // Comparing the pointer shows that it is the same pop-up, not one opened anew.
        EXPECT_EQ(HomeFixture::ChildAt<BuyUnLockLayer>(m_home.Home(), SceneSelectLevel::kZPopup), layer)
            << "the pop-up stays open";
    }
}

// The caption rests at height 32 and sits at 31 while the finger presses the button.
TEST_F(BuyUnLockTest, TheCaptionFollowsTheFingerAndACloseSpendsNothing)
{
    BuyUnLockLayer* layer = Open({1, 0, 0}, 1);
    ASSERT_NE(layer, nullptr);
    const engine::Vec2 buy = TestDriver::WorldCenter(layer->GetBuyButton());
    m_home.Game().TouchDown(buy);
    EXPECT_FLOAT_EQ(layer->GetBuyLabel()->getPositionY(), 31);
    // 200 above the centre lies outside the button, so the caption rises although the touch is
    // still down.
    m_home.Game().TouchMove(buy + engine::Vec2(0, 200));
    EXPECT_FLOAT_EQ(layer->GetBuyLabel()->getPositionY(), 32);
    m_home.Game().TouchMove(buy);
    EXPECT_FLOAT_EQ(layer->GetBuyLabel()->getPositionY(), 31);
    // The last move was inside and only the release is outside, so the release point alone must be
    // enough to cancel the purchase.
    m_home.Game().TouchUp(buy + engine::Vec2(0, 200));
    EXPECT_FLOAT_EQ(layer->GetBuyLabel()->getPositionY(), 32);
    EXPECT_TRUE(Hints().empty()) << "let go outside, it buys nothing";

    m_home.Game().Tap(layer->GetCloseButton());
    // Checked before any frame runs: the close button is disabled by the tap itself, while the
    // pop-up goes within the next half second.
    EXPECT_FALSE(layer->GetCloseButton()->isEnabled());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<BuyUnLockLayer>(m_home.Home()), 0);
    EXPECT_EQ(SceneSelectLevel::TopOpenLevel(2), 0);
}

TEST_F(BuyUnLockTest, AMapWithoutARowIsLoggedAndFree)
{
    // Written before a pop-up is opened, so this table is read instead of the package's. The row
    // of map 2 asks for level 5, has an empty diamonds cell and lacks the coins cell, and both of
    // those must read as 0. Map 5 has no row at all.
    m_home.Write("Data/SceneData/UnLock_Scene_Level.csv", "Map,HeroLevel,Diamonds,Coins\nMap_1,0,0,0\nMap_2,5,\n");
    TestLog log;
    struct Case { int slot; Purse needs; bool logged; };
    // Slot 1 is map 2, whose short row must not be logged as missing; slot 4 is map 5, which must
    // be logged and ask for nothing.
    const Case cases[] = {{1, {5, 0, 0}, false}, {4, {0, 0, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Emptied for each case, so the check below sees only lines logged by this opening.
        log.Clear();
        BuyUnLockLayer* layer = Open({1, 0, 0}, c.slot);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetNeed(BuyUnLockLayer::kNeedLevel), c.needs.level);
        EXPECT_EQ(layer->GetNeed(BuyUnLockLayer::kNeedDiamonds), c.needs.diamonds);
        EXPECT_EQ(layer->GetNeed(BuyUnLockLayer::kNeedCoins), c.needs.coins);
        EXPECT_EQ(log.Contains("no row for map 5"), c.logged);
    }
    // The pop-up still open is that of slot 4 from the last round. With all its needs 0, a purse
    // of level 1 without diamonds or coins can buy map 5.
    m_home.Game().Tap(HomeFixture::ChildAt<BuyUnLockLayer>(m_home.Home(), SceneSelectLevel::kZPopup)->GetBuyButton());
    EXPECT_EQ(SceneSelectLevel::TopOpenLevel(5), 1);
}

// Calls the operations directly instead of through a button, so spending is seen apart from
// unlocking.
TEST_F(BuyUnLockTest, OperationsNoScreenCallsSpendTheRowAndShowTheNoticeOfAMapInTheMaking)
{
    BuyUnLockLayer* layer = Open({20, 30, 9000}, 2);
    ASSERT_NE(layer, nullptr);
    layer->ConsumptionPrice();
    // The row of map 3 takes 10 of 30 diamonds and 6000 of 9000 coins, leaving 20 and 3000.
    EXPECT_EQ(Saved().diamonds, 20);
    EXPECT_EQ(Saved().coins, 3000);
    EXPECT_EQ(SceneSelectLevel::TopOpenLevel(3), 0) << "spending opens nothing";

    const auto info = engine::PropertyList::readStringDictionary("GameFonts/GameLevelInfo.xml");
    for (int language : {0, 1, 5}) {
        SCOPED_TRACE(language);
        // The language is stored before the notice is created, so its text is built in that
        // language.
        Store().setInt("Game_Language_String", language);
        UnLockSceneLayer* notice = UnLockSceneLayer::create();
        ASSERT_NE(notice, nullptr);
        m_home.Home()->addChild(notice, SceneSelectLevel::kZPopup);
        auto* text = dynamic_cast<engine::Label*>(TestDriver::Find(notice, "**/DevelopmentText"));
        ASSERT_NE(text, nullptr);
        // For language 5 the key is Lang_5_development. A key missing from the file makes at()
        // throw, which fails the test.
        EXPECT_EQ(text->getString(), info.at("Lang_" + std::to_string(language) + "_development"));
        m_home.Game().StepSeconds(0.5f);
        m_home.Game().Tap(notice->GetOkButton());
        m_home.Game().StepSeconds(0.5f);
        // The notice must be gone before the next round, or the following lookup and count would
        // meet two of them.
        EXPECT_EQ(HomeFixture::CountOf<UnLockSceneLayer>(m_home.Home()), 0);
    }
}
