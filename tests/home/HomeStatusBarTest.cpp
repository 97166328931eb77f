// The home map's status bar: what it shows, how its counters roll, and that
// it is the one place that changes and saves the currencies while the home
// map lives.

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HeroUpLayer.h"
#include "home/HomeStatusBar.h"
#include "home/OtherButtonLayer.h"
#include "platform/ScreenHooks.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// The bar saves through this same store. While a counter rolls, the label and the store hold
// different numbers, so the tests look at both: the store right after a change, the label once the
// roll has had time to end.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// std::stoll throws on text that doesn't begin with a number, so this is for counter labels only.
// The result is a long long, which holds any int total with room to spare.
long long Shown(const engine::Label* label)
{
    return std::stoll(label->getString());
}

// The values a label shows, once each, in order, over the given seconds.
std::vector<long long> Watch(TestDriver& game, const engine::Label* label, float seconds)
{
    // The list starts with the value shown before the first frame. Callers that want only the
    // changes skip or erase that first entry.
    std::vector<long long> seen{Shown(label)};
    // Counts 60 frames to a second, so 0.7 seconds is about 42 steps.
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        game.Step();
        // A value is compared only with the one before it, so a number that comes back later is
        // listed again, as 38 is in the count from 50 down to 38.
        if (Shown(label) != seen.back())
            seen.push_back(Shown(label));
    }
    return seen;
}

class StatusBarTest : public testing::Test
{
protected:
    // A home map over the given coins, diamonds, hero level and experience.
    HomeStatusBar* Open(int coins, int diamonds, int level = 1, int exp = 0)
    {
        // The four keys must be stored before the home map is entered, since the bar takes its
        // first figures from them. Each call enters the map again, so every case in a loop works
        // on the bar this call returns.
        Store().setInt(HomeStatusBar::kCoinKey, coins);
        Store().setInt(HomeStatusBar::kDiamondKey, diamonds);
        Store().setInt(HomeStatusBar::kHeroLevelKey, level);
        Store().setInt(HomeStatusBar::kHeroExpKey, exp);
        m_home.Enter(1, 4);
        return m_home.Bar();
    }

    HomeFixture m_home;
};

} // namespace

TEST_F(StatusBarTest, ShowsTheSavedCountsAndLivesAsLongAsTheHomeMap)
{
    // Hero row 3 of the package needs 120 experience.
    HomeStatusBar* bar = Open(1234, 56, 3, 30);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GAME_HOME_STATUS_THIS, bar);
    EXPECT_EQ(bar->getLocalZOrder(), SceneSelectLevel::kZStatusBar);
    EXPECT_EQ(bar->GetCoinLabel()->getString(), "1234");
    EXPECT_EQ(bar->GetDiamondLabel()->getString(), "56");
    EXPECT_EQ(bar->GetLevelLabel()->getString(), "3");
    // 30 of the 120 experience needed fills a quarter of the bar.
    EXPECT_FLOAT_EQ(bar->GetExpBar()->getPercentage(), 25.0f);
    EXPECT_EQ(bar->GetExpBar()->getType(), engine::ProgressTimer::Type::Bar);

    // Running another scene takes the home map and its bar away, with one step for the change to
    // happen. The global pointer must be null afterwards, or code that reaches the bar through it
    // would use a destroyed object.
    m_home.Game().RunScene(engine::Scene::create());
    m_home.Game().Step();
    EXPECT_EQ(GAME_HOME_STATUS_THIS, nullptr);
}

TEST_F(StatusBarTest, DamagedHeroLevelReadsAsOneAndATopRowShowsAFullBar)
{
    // Level -7 is read as level 1, whose row needs 100 experience, so the stored 50 fills half the
    // bar.
    HomeStatusBar* bar = Open(0, 0, -7, 50);
    EXPECT_EQ(bar->GetHeroLevel(), 1);
    EXPECT_EQ(bar->GetLevelLabel()->getString(), "1");
    EXPECT_FLOAT_EQ(bar->GetExpBar()->getPercentage(), 50.0f);

    // The first argument is the experience, the second the amount the row needs. A need of 0 or
    // less marks the top row and gives a full bar instead of a quotient, and negative experience
    // gives an empty bar instead of a negative one.
    EXPECT_FLOAT_EQ(HomeStatusBar::ExpPercent(500, 0), 100.0f);
    EXPECT_FLOAT_EQ(HomeStatusBar::ExpPercent(500, -3), 100.0f);
    EXPECT_FLOAT_EQ(HomeStatusBar::ExpPercent(-5, 100), 0.0f);
}

TEST_F(StatusBarTest, BadgeFollowsTheLanguage)
{
    struct Case { int language; const char* picture; };
    // Languages 1 and 2 share one picture. The others tried here use the plain one, and so does
    // 99, which is no language at all.
    const Case cases[] = {{0, "SelectLevel/StatusBar/LV_1.png"}, {1, "SelectLevel/StatusBar/LV_1_cn.png"},
                          {2, "SelectLevel/StatusBar/LV_1_cn.png"}, {5, "SelectLevel/StatusBar/LV_1.png"},
                          {99, "SelectLevel/StatusBar/LV_1.png"}};
    HomeStatusBar* bar = Open(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Store().setInt("Game_Language_String", c.language);
        // The language changes in the store while the bar is alive, and this call is what makes
        // the bar read it again.
        bar->SetLanguageLevelLogo();
        EXPECT_NE(bar->GetBadge()->getTexture(), nullptr);
        EXPECT_EQ(bar->GetBadge()->getResourceName(), c.picture);
    }
}

TEST_F(StatusBarTest, CoinsRollThroughNumbersOfTheChangesSizeAndEndOnTheTotal)
{
    // Both ends belong to a range. Adding 5 to 1234 ends on 1239, and the roll stays between 1231
    // and 1239, where only the last digit moves. Taking 250 away ends on 984, after four-digit
    // numbers from 1100 to 1999.
    struct Range { long long low; long long high; };
    struct Case { int coins; int delta; std::vector<Range> ranges; };
    const Case cases[] = {
        {1234, 5, {{1231, 1239}}},
        {1234, -250, {{1100, 1999}}},
        // The total has fewer digits than the change: the roll shrinks toward them.
        {255, -250, {{100, 999}, {10, 99}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        HomeStatusBar* bar = Open(c.coins, 0);
        const int total = c.coins + c.delta;
        bar->UpdataGameMoney(c.delta);
        EXPECT_EQ(bar->GetCoins(), total);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, -1), total) << "saved in the same call";
        const std::vector<long long> seen = Watch(m_home.Game(), bar->GetCoinLabel(), 0.7f);
        // At least the old count, one rolling value and the total must have been seen. Without a
        // rolling value the loop would have nothing to check.
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(seen.back(), total);
        // Every value before the total lies in a range, the ranges in order.
        size_t range = 0;
        // Starts at 1 and stops one short of the end, because the first entry is the count before
        // the change and the last is the total, and neither has to lie in a range.
        for (size_t i = 1; i + 1 < seen.size(); ++i) {
            // A value under the present range moves on to the next one, and there is no way back.
            // For 255 going to 5, the three-digit values must therefore all come before the
            // two-digit ones; a later 150 would exceed the high end of 99.
            while (range < c.ranges.size() && seen[i] < c.ranges[range].low)
                ++range;
            // This must be an assert and not an expect: a value under every range leaves the index
            // at the end of the vector, and the next check would read past it.
            ASSERT_LT(range, c.ranges.size()) << "value " << seen[i];
            EXPECT_LE(seen[i], c.ranges[range].high) << "value " << seen[i];
        }
        EXPECT_EQ(range, c.ranges.size() - 1) << "the roll went through every range";
    }
}

TEST_F(StatusBarTest, ACoinChangeOfNothingRewritesTheLabelAndRollsNot)
{
    HomeStatusBar* bar = Open(700, 0);
    // The label is given a wrong text on purpose, so that the 700 can only come from the call with
    // a change of 0.
    bar->GetCoinLabel()->setString("1");
    bar->UpdataGameMoney(0);
    EXPECT_EQ(bar->GetCoinLabel()->getString(), "700");
    // The actions counted here are the bar's own. The diamond counter is checked through the
    // actions of its label instead.
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

TEST_F(StatusBarTest, DiamondsCountInSteps)
{
    struct Case { int diamonds; int delta; std::vector<long long> shown; };
    // A change of 25 over ten steps is 2.5 a step: 102.5 is cut to 102, then 104.5 to 104, and so
    // on up to 118 after nine, and the tenth sets 125. Going down by 12, 48.8 is cut to 48 and
    // 46.8 to 46, so nine steps reach 32, past the total, and the last returns to 38. A change of
    // 3 moves by ones.
    const Case cases[] = {
        {100, 3, {101, 102, 103}},
        // The tenths are cut at every step; the last step is exact.
        {100, 25, {102, 104, 106, 108, 110, 112, 114, 116, 118, 125}},
        {50, -12, {48, 46, 44, 42, 40, 38, 36, 34, 32, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        HomeStatusBar* bar = Open(0, c.diamonds);
        bar->UpdataGameDiamond(c.delta);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, -1), c.diamonds + c.delta);
        // Asked before a frame has run, while the count has yet to begin. The new total can be
        // spent at once, and one diamond more can't.
        EXPECT_TRUE(bar->IfUpGoodsDiamond(c.diamonds + c.delta)) << "the store, not the counting label";
        EXPECT_FALSE(bar->IfUpGoodsDiamond(c.diamonds + c.delta + 1));
        std::vector<long long> seen = Watch(m_home.Game(), bar->GetDiamondLabel(), 0.7f);
        // Drops the count from before the first frame, which is not one of the steps.
        seen.erase(seen.begin());
        EXPECT_EQ(seen, c.shown);
        EXPECT_EQ(bar->GetShownDiamonds(), c.diamonds + c.delta);
    }
}

TEST_F(StatusBarTest, ASecondDiamondChangeRestartsTheCountFromTheStore)
{
    HomeStatusBar* bar = Open(0, 100);
    bar->UpdataGameDiamond(25);
    m_home.Game().StepSeconds(0.1f);
    // Comes a tenth of a second into the first count. The end must be 100 + 25 + 2 = 127, which a
    // count continued from a half-way label value would miss.
    bar->UpdataGameDiamond(2);
    std::vector<long long> seen = Watch(m_home.Game(), bar->GetDiamondLabel(), 0.7f);
    EXPECT_EQ(seen.back(), 127);
    EXPECT_EQ(bar->GetShownDiamonds(), 127);
    bar->UpdataGameDiamond(0);
    EXPECT_EQ(bar->GetDiamondLabel()->getNumberOfRunningActions(), 0u);
}

TEST_F(StatusBarTest, TotalsSaturateInsteadOfOverflowing)
{
    // Both counts start 5 under the largest int, so adding INT_MAX would overflow a plain int sum.
    // The totals must stop at INT_MAX.
    HomeStatusBar* bar = Open(INT_MAX - 5, INT_MAX - 5);
    bar->UpdataGameMoney(INT_MAX);
    bar->UpdataGameDiamond(INT_MAX);
    // Open doesn't set the cloth count, so the first call brings it to the top and the second
    // tries to go beyond.
    bar->UpdataGameCloth(INT_MAX);
    bar->UpdataGameCloth(INT_MAX);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), INT_MAX);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), INT_MAX);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kClothKey, 0), INT_MAX);
    m_home.Game().StepSeconds(0.7f);
    EXPECT_EQ(bar->GetCoinLabel()->getString(), std::to_string(INT_MAX));
    EXPECT_EQ(bar->GetDiamondLabel()->getString(), std::to_string(INT_MAX));

    // INT_MAX + INT_MIN is -1 and fits an int, so nothing is cut off and the total goes below
    // zero. A price of -1 can then be met and a price of 0 can't.
    bar->UpdataGameMoney(INT_MIN);
    m_home.Game().StepSeconds(0.7f);
    EXPECT_EQ(bar->GetCoinLabel()->getString(), "-1");
    EXPECT_TRUE(bar->IfUpGoodsMoney(-1));
    EXPECT_FALSE(bar->IfUpGoodsMoney(0));
}

TEST_F(StatusBarTest, HeroExperienceLevelsUpOnceAndPaysTheNewRow)
{
    // Package rows: level 1 needs 100 (reward of row 2: 140 coins, 2 diamonds), level 2 needs 110.
    struct Case { int exp; int add; int level; int left; float bar; };
    // 40 + 30 = 70 stays under 100, so the level holds and the bar shows 70 percent. 40 + 60 = 100
    // meets the need exactly and leaves 0 on level 2. 40 + 260 = 300 leaves 200 after the first
    // 100, more than the 110 of level 2, yet no second level is given and the bar stops at 100
    // percent.
    const Case cases[] = {
        {40, 30, 1, 70, 70.0f},
        {40, 60, 2, 0, 0.0f},
        // Worth two levels: one level, the rest kept and a full bar.
        {40, 260, 2, 200, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        HomeStatusBar* bar = Open(500, 10, 1, c.exp);
        SceneSelectLevel* home = m_home.Home();
        bar->AddHeroUpLevelEep(c.add);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroLevelKey, 0), c.level);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroExpKey, -1), c.left);
        HeroUpLayer* popup = HomeFixture::ChildAt<HeroUpLayer>(home, HomeStatusBar::kPopupZ);
        EXPECT_EQ(popup != nullptr, c.level == 2);
        // A level gained pays 500 + 140 = 640 coins and 10 + 2 = 12 diamonds. Both are in the
        // store before a frame has run, so the payment doesn't wait for the pop-up.
        EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), c.level == 2 ? 640 : 500);
        EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), c.level == 2 ? 12 : 10);
        m_home.Game().StepSeconds(1.1f);
        EXPECT_NEAR(bar->GetExpBar()->getPercentage(), c.bar, 0.01f);
        EXPECT_EQ(bar->GetLevelLabel()->getString(), std::to_string(c.level));
        if (popup) {
            EXPECT_EQ(popup->GetHeroLevel(), 2);
        }
    }
}

TEST_F(StatusBarTest, ARowThatNeedsNoExperienceIsTheTopLevel)
{
    // Replaces the hero table before the bar is opened. Its one row needs 0 experience to go on,
    // which marks the top level.
    m_home.Write("Data/SceneData/Hero_Level.csv", "HeroLevel,NextExp,Coins,Diamonds\n1,0,50,1\n");
    HomeStatusBar* bar = Open(0, 0, 1, 0);
    bar->AddHeroUpLevelEep(30);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroLevelKey, 0), 1);
    // The experience is still added and saved at the top level, but it buys no level and opens no
    // pop-up.
    EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroExpKey, 0), 30);
    m_home.Game().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(bar->GetExpBar()->getPercentage(), 100.0f);
    EXPECT_EQ(HomeFixture::ChildAt<HeroUpLayer>(m_home.Home(), HomeStatusBar::kPopupZ), nullptr);
}

TEST_F(StatusBarTest, ShortageHintsRiseInTheirLanguageAndGo)
{
    // The dictionary holds just two texts. The time hint has none, and it is expected to appear
    // all the same, with an empty string.
    m_home.Write("GameFonts/GameLevelInfo.xml",
                 "<plist><dict><key>Lang_0_need_money</key><string>Coins!</string>"
                 "<key>Lang_3_need_diamond</key><string>Diamonds!</string></dict></plist>");
    struct Case { int language; int kind; const char* text; float size; };
    const Case cases[] = {{0, HomeStatusBar::kNeedMoney, "Coins!", 56}, {3, HomeStatusBar::kNeedDiamond, "Diamonds!", 35},
                          {0, HomeStatusBar::kNeedTime, "", 56}};
    HomeStatusBar* bar = Open(0, 0);
    SceneSelectLevel* home = m_home.Home();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Store().setInt("Game_Language_String", c.language);
        bar->ShowNeedMoreCoinOrDiamond(c.kind);
        auto* hint = HomeFixture::ChildAt<engine::Label>(home, HomeStatusBar::kHintZ);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getString(), c.text);
        EXPECT_FLOAT_EQ(hint->getFontSize(), c.size);
        // Read before any frame has run, so this is where the hint starts its rise.
        EXPECT_EQ(hint->getPosition(), engine::Vec2(640, 460));
        // The hint has to be gone by now for the next case as well, which would otherwise find the
        // old label at the same depth.
        m_home.Game().StepSeconds(1.3f);
        EXPECT_EQ(HomeFixture::ChildAt<engine::Label>(home, HomeStatusBar::kHintZ), nullptr);
    }
    // Kind 4 makes no label at all, unlike the time hint, which is made even though its text is
    // missing.
    bar->ShowNeedMoreCoinOrDiamond(4);
    EXPECT_EQ(HomeFixture::ChildAt<engine::Label>(home, HomeStatusBar::kHintZ), nullptr);
}

TEST_F(StatusBarTest, AWatchedVideosGiftOpensItsAwardASecondLaterWhichGrantsIt)
{
    struct Case { int kind; const char* key; int before; int after; };
    const Case cases[] = {{HomeStatusBar::kGiftCoins, HomeStatusBar::kCoinKey, 100, 1100},
                          {HomeStatusBar::kGiftCloth, HomeStatusBar::kClothKey, 0, 1000},
                          {HomeStatusBar::kGiftDiamonds, HomeStatusBar::kDiamondKey, 100, 1100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Open sets coins and diamonds but not cloth, so the cloth count is put back to 0 here for
        // each case.
        Store().setInt(HomeStatusBar::kClothKey, 0);
        HomeStatusBar* bar = Open(100, 100);
        bar->VungleSuccMsgHdlrStatus(c.kind, 1000);
        // After 0.9 seconds there is neither an award nor a changed count. The further 0.2 brings
        // the time to 1.1 seconds, past the delay of one.
        m_home.Game().StepSeconds(0.9f);
        EXPECT_EQ(HomeFixture::ChildAt<OtherButtonLayer>(m_home.Home(), HomeStatusBar::kPopupZ), nullptr);
        EXPECT_EQ(Store().getInt(c.key, 0), c.before);
        m_home.Game().StepSeconds(0.2f);
        auto* award = HomeFixture::ChildAt<OtherButtonLayer>(m_home.Home(), HomeStatusBar::kPopupZ);
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(award->GetMode(), OtherButtonLayer::kModeAward);
        // No button of the award has been tapped, so the gift is granted as the award opens: 100 +
        // 1000 = 1100.
        EXPECT_EQ(Store().getInt(c.key, 0), c.after);
    }
}

TEST_F(StatusBarTest, PlusButtonsPressButOpenNothing)
{
    HomeStatusBar* bar = Open(0, 0);
    SceneSelectLevel* home = m_home.Home();
    const size_t before = home->getChildrenCount();
    m_home.Game().Tap(bar->GetCoinButton());
    m_home.Game().Tap(bar->GetDiamondButton());
    m_home.Game().Step();
    EXPECT_EQ(home->getChildrenCount(), before);
    // The function behind the buttons is also called directly, with null as its first argument,
    // and the home map must still gain no child.
    bar->GoShopLayer(nullptr, 1);
    EXPECT_EQ(home->getChildrenCount(), before);
}

// The two operations no screen calls: a re-read of the store and a shown change.
TEST_F(StatusBarTest, ReReadAndShownChangeOfCoins)
{
    HomeStatusBar* bar = Open(300, 4, 2);
    Store().setInt(HomeStatusBar::kCoinKey, 900);
    Store().setInt(HomeStatusBar::kDiamondKey, 9);
    Store().setInt(HomeStatusBar::kHeroLevelKey, 0);
    // Reads the counts and the hero level again but leaves the labels as they were. The stored
    // level 0 is read as 1.
    bar->InitData();
    EXPECT_EQ(bar->GetCoins(), 900);
    EXPECT_EQ(bar->GetShownDiamonds(), 9);
    EXPECT_EQ(bar->GetHeroLevel(), 1);
    EXPECT_EQ(bar->GetCoinLabel()->getString(), "300") << "labels stay";

    struct Case { int delta; int shown; };
    // Each call goes on from the amount the one before it left: 900 - 100 = 800, then 800 - 5000
    // stops at 0, then 0 + 25 = 25. Changing the order of the cases changes the expected numbers.
    const Case cases[] = {{-100, 800}, {-5000, 0}, {25, 25}};
    for (const Case& c : cases) {
        bar->ComputeMoney(c.delta);
        EXPECT_EQ(bar->GetCoinLabel()->getString(), std::to_string(c.shown));
    }
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 900) << "never saved";
}
