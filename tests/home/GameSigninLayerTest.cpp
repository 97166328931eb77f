// The daily sign-in on the home map: which dates make a sign-in due and on
// which day of the seven-day cycle, the advert counters a new day clears,
// and the window that shows 1.5 s later, pays today's reward through the
// status bar and closes.

#include "home/GameSigninLayer.h"

#include <string>

#include <gtest/gtest.h>

#include "common/GameComData.h"
#include "engine/Button.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeStatusBar.h"
#include "support/EffectsPlayed.h"
#include "support/HomeFixture.h"
#include "worldmap/ChooseLevelLayer.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

struct Date { int year; int month; int day; };   // month 1 to 12

// Noon of a date, UTC (the simulated calendar's local time).
long long NoonOf(const Date& d)
{
    // Days from 1970-01-01 of a civil date.
    const int y = d.year - (d.month <= 2);
    // Years are counted from March, so a leap day falls at the end of a year and the month formula
    // needs no special case. The calendar repeats every 400 years, or 146097 days. For 10 March
    // 2027: era 5, year 27 of the era, day 9 of the year, day 9870 of the era.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 1 March of year 0 to 1 January 1970. The example gives
    // 730485 + 9870 - 719468 = 20887 days. The cast comes before the multiplication so that the
    // seconds of later dates don't overflow an int. Noon leaves hours to either side before the
    // date changes.
    return (long long)(era * 146097 + doe - 719468) * 86400 + 12 * 3600;
}

// Call it before the sign-in layer is created, because the layer decides on creation whether a
// sign-in is due.
void Today(const Date& d)
{
    engine::Services::useSimulatedClock(NoonOf(d));
}

// Fakes an earlier sign-in in the stored form, with months from 0 and years from 1900: 10 March
// 2027 becomes 10, 2 and 127.
void SignedOn(int cycleDay, const Date& d)
{
    Store().setInt(GameSigninLayer::kDayKey, cycleDay);
    Store().setInt(GameSigninLayer::kDateDayKey, d.day);
    Store().setInt(GameSigninLayer::kDateMonKey, d.month - 1);
    Store().setInt(GameSigninLayer::kDateYearKey, d.year - 1900);
}

class SigninTest : public testing::Test
{
protected:
    void SetUp() override { HomeFixture::OpenLevels(1, 1); }

    // The home map on a plain entry after the very first one, with its sign-in.
    GameSigninLayer* EnterHome()
    {
        Store().setBool(SceneSelectLevel::kSigninOnceKey, false);
        SceneSelectLevel* home = m_home.Enter(1, 4);
        // The sign-in is found by its type and its z on the map; the tests check the result for
        // null before using it.
        return HomeFixture::ChildAt<GameSigninLayer>(home, SceneSelectLevel::kZTopPopup);
    }

    HomeFixture m_home;
};

} // namespace

TEST_F(SigninTest, DueDatesAndTheDayOfTheCycle)
{
    struct Case
    {
        const char* name;
        int savedDay;          // cycle day stored
        Date saved;
        Date today;
        bool due;
        int day;               // the cycle day to sign
        bool countersCleared;  // the advert counters of a new day
    };
    // Any date other than the saved one makes a sign-in due, but the counters clear only when
    // today is later. A clock set back is thus due and still keeps them. In the year rollover both
    // day and month get smaller, so only the year shows that time went forward. When nothing is
    // due, the day stays at the one already signed.
    const Case cases[] = {
        {"first ever, whatever the date", 0, {1900, 1, 0}, {2027, 3, 10}, true, 1, false},
        {"same date", 3, {2027, 3, 10}, {2027, 3, 10}, false, 3, false},
        {"next day", 2, {2027, 3, 10}, {2027, 3, 11}, true, 3, true},
        {"a week later goes on with the next day", 2, {2027, 3, 1}, {2027, 3, 8}, true, 3, true},
        {"month rollover", 4, {2027, 1, 31}, {2027, 2, 1}, true, 5, true},
        {"year rollover", 5, {2026, 12, 6}, {2027, 1, 5}, true, 6, true},
        {"clock set back", 2, {2027, 3, 11}, {2027, 3, 10}, true, 3, false},
        {"after day 7 comes day 1", 7, {2027, 3, 10}, {2027, 3, 11}, true, 1, true},
        {"a stored day past the cycle reads as day 7", 99, {2027, 3, 10}, {2027, 3, 11}, true, 1, true},
        {"a negative stored day reads as never signed", -4, {2027, 3, 10}, {2027, 3, 10}, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignedOn(c.savedDay, c.saved);
        Today(c.today);
        // Set to non-zero values for each case, so that a cleared counter can be told from an
        // untouched one. The stored copy of the daily count must follow the one in memory.
        GameComData[kComAdClicksRun] = 4;
        GameComData[kComAdClicksDay] = 5;
        Store().setInt(GameSigninLayer::kAdClicksKey, 5);

        // No status bar is needed to work out the date, the day and the counters, and the layer
        // isn't even put on a map.
        GameSigninLayer* signin = GameSigninLayer::create(nullptr);
        ASSERT_NE(signin, nullptr);
        EXPECT_EQ(signin->IsDue(), c.due);
        EXPECT_EQ(signin->GetSigninDay(), c.day);
        EXPECT_EQ(GameComData[kComAdClicksRun], c.countersCleared ? 0 : 4);
        EXPECT_EQ(GameComData[kComAdClicksDay], c.countersCleared ? 0 : 5);
        EXPECT_EQ(Store().getInt(GameSigninLayer::kAdClicksKey, -1), c.countersCleared ? 0 : 5);
        EXPECT_EQ(signin->GetTouchListener() != nullptr, c.due) << "only a due sign-in holds the touches";
    }
}

TEST_F(SigninTest, RewardsOfTheSevenDays)
{
    // Index 0 is day 1. Days 3, 5 and 7 pay diamonds, the others coins.
    const int rewards[] = {200, 1500, 6, 2000, 8, 3000, 10};
    for (int day = 1; day <= GameSigninLayer::kDays; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(GameSigninLayer::Reward(day), rewards[day - 1]);
        EXPECT_EQ(GameSigninLayer::PaysDiamonds(day), day == 3 || day == 5 || day == 7);
    }
    // Days outside 1 to 7 pay nothing.
    EXPECT_EQ(GameSigninLayer::Reward(0), 0);
    EXPECT_EQ(GameSigninLayer::Reward(8), 0);
}

TEST_F(SigninTest, TakingADaysRewardPaysThroughTheBarAndTheCycleGoesOnTheNextDay)
{
    // No sign-in is stored at this point, so the first entry finds day 1 due.
    Today({2027, 3, 10});
    Store().setInt(HomeStatusBar::kCoinKey, 100);
    Store().setInt(HomeStatusBar::kDiamondKey, 4);
    GameSigninLayer* signin = EnterHome();
    ASSERT_NE(signin, nullptr);
    ASSERT_TRUE(signin->IsDue());

    // Due: from the start nothing under it takes a tap, and the window comes 1.5 s later.
    m_home.Game().Tap(m_home.Home()->GetMapButton(0));
    EXPECT_EQ(HomeFixture::CountOf<ChooseLevelLayer>(m_home.Home()), 0);
    m_home.Game().StepSeconds(1.4f);
    EXPECT_EQ(signin->GetWindow(), nullptr);
    // Brings the total to 1.9 s, well past the 1.5 s at which the window comes.
    m_home.Game().StepSeconds(0.5f);
    ASSERT_NE(signin->GetWindow(), nullptr);
    ASSERT_NE(signin->GetTodayButton(), nullptr);
    EXPECT_EQ(signin->GetTodayButton()->getPosition(), engine::Vec2(145, 320)) << "day 1's place";

    m_home.Game().Tap(signin->GetTodayButton());
    EXPECT_EQ(EffectsPlayed(GameSigninLayer::kTakeSound), 1);
    // 100 coins plus the 200 of day 1.
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 300);
    EXPECT_EQ(m_home.Bar()->GetCoins(), 300) << "paid through the status bar";
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDayKey, 0), 1);
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDateDayKey, 0), 10);
    // March is stored as 2 and 2027 as 127.
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDateMonKey, 0), 2);
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDateYearKey, 0), 127);
    EXPECT_FALSE(signin->GetTodayButton()->isEnabled());
    m_home.Game().Tap(signin->GetTodayButton());
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 300) << "one reward a day";

    // It closes 1.5 s later; the map takes taps again.
    m_home.Game().StepSeconds(1.4f);
    EXPECT_EQ(HomeFixture::CountOf<GameSigninLayer>(m_home.Home()), 1);
    // The window was still there 1.4 s after the reward was taken; at 2.0 s it has to be gone.
    m_home.Game().StepSeconds(0.6f);
    EXPECT_EQ(HomeFixture::CountOf<GameSigninLayer>(m_home.Home()), 0);

    // Back home the same date: nothing is due, and nothing holds the map.
    signin = EnterHome();
    ASSERT_NE(signin, nullptr);
    EXPECT_FALSE(signin->IsDue());
    m_home.Game().StepSeconds(2.0f);
    EXPECT_EQ(signin->GetWindow(), nullptr);
    // The same tap opened nothing while a sign-in was due, so this shows that a layer with nothing
    // due leaves touches alone.
    m_home.Game().Tap(m_home.Home()->GetMapButton(0));
    EXPECT_EQ(HomeFixture::CountOf<ChooseLevelLayer>(m_home.Home()), 1);

    // Two days later: day 2 (coins); the next day after that day 3 pays diamonds.
    const int coins = Store().getInt(HomeStatusBar::kCoinKey, 0);
    // The 11th is skipped, yet the cycle goes on with day 2 instead of starting again. The two
    // dates together add 1500 coins and 6 diamonds.
    for (const Date& date : {Date{2027, 3, 12}, Date{2027, 3, 13}}) {
        Today(date);
        signin = EnterHome();
        ASSERT_NE(signin, nullptr);
        ASSERT_TRUE(signin->IsDue());
        m_home.Game().StepSeconds(2.0f);
        m_home.Game().Tap(signin->GetTodayButton());
        // Covers the 1.5 s until the window closes, so the next entry starts with this sign-in
        // finished.
        m_home.Game().StepSeconds(2.0f);
    }
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), coins + 1500);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), 4 + 6);
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDayKey, 0), 3);
}

TEST_F(SigninTest, TheWindowMarksEarlierDaysTakenAndLaterOnesLocked)
{
    Today({2027, 3, 11});
    // Day 3 signed yesterday makes day 4 due today, which leaves three days taken before it and
    // three locked after it, seven in all.
    SignedOn(3, {2027, 3, 10});
    GameSigninLayer* signin = EnterHome();
    ASSERT_NE(signin, nullptr);
    m_home.Game().StepSeconds(2.0f);
    ASSERT_NE(signin->GetWindow(), nullptr);
    EXPECT_EQ(signin->GetSigninDay(), 4);
    int taken = 0;
    int locked = 0;
    for (engine::Node* child : signin->GetWindow()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Buttons are left out, even where one would also pass as a sprite, so only the plain
        // pictures are counted.
        if (!sprite || dynamic_cast<engine::Button*>(child))
            continue;
        const std::string picture = sprite->getResourceName();
        taken += picture == "SceneHome/SigninLayer/true_logo.png";
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and accepts whatever follows it. Each comparison adds 0 or 1 to its count.
        locked += picture.rfind("SceneHome/SigninLayer/unlock_", 0) == 0;
    }
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(locked, 3);
    EXPECT_EQ(signin->GetTodayButton()->getPosition(), engine::Vec2(659, 324)) << "day 4's place";
}

TEST_F(SigninTest, SavingTheSignInStampsTodaysDateWithItsCycleDay)
{
    Today({2027, 8, 20});
    SignedOn(5, {2027, 8, 19});
    GameSigninLayer* signin = GameSigninLayer::create(nullptr);
    ASSERT_NE(signin, nullptr);
    // Called directly, without a window or a tap, to look at the saving alone.
    signin->SetSigninData();
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDayKey, 0), 6);
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDateDayKey, 0), 20);
    // August is stored as 7, counted from 0.
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDateMonKey, 0), 7);
    EXPECT_EQ(Store().getInt(GameSigninLayer::kDateYearKey, 0), 127);
    // A fresh layer knows only what the store holds, so this proves that the saved date is read
    // back as today's.
    EXPECT_FALSE(GameSigninLayer::create(nullptr)->IsDue()) << "signed today";
}
