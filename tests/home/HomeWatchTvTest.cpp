// The video gifts as the player meets them on the home map: the pop-up from
// its button, a tap on play asking the host for a video, the host's answer
// travelling through the bridge to the pop-up, the status bar and its award
// pop-up, which grants the gift; five a day in their order, and a new day
// starting the count again.

#include "home/HomeWatchTv.h"

#include <string>

#include <gtest/gtest.h>

#include "common/GameComData.h"
#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "home/HomeHostTest.h"
#include "home/HomeStatusBar.h"
#include "home/OtherButtonLayer.h"
#include "platform/AdAndAnalysis.h"
#include "platform/HostCallbacks.h"
#include "support/HomeFixture.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Fetched on every call, not kept in a variable, because setInstance can replace the store between
// tests.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// The field order matters: Saved() and the gift table below fill this by position, as coins,
// cloth, diamonds.
struct Totals { int coins; int cloth; int diamonds; };

// A key that was never written reads as 0, so a missing balance shows up as a wrong total and not
// as an error.
Totals Saved()
{
    return {Store().getInt(HomeStatusBar::kCoinKey, 0), Store().getInt(HomeStatusBar::kClothKey, 0),
            Store().getInt(HomeStatusBar::kDiamondKey, 0)};
}

class WatchTvTest : public HomeHostTest
{
protected:
    void SetUp() override
    {
        HomeHostTest::SetUp();
        HomeFixture::OpenLevels(1, 10);   // the wardrobe, and with it the video button
        // The totals expected below build on this balance of 100 coins, 3 cloth and 10 diamonds,
        // so a change here means recomputing them.
        Store().setInt(HomeStatusBar::kCoinKey, 100);
        Store().setInt(HomeStatusBar::kDiamondKey, 10);
        Store().setInt(HomeStatusBar::kClothKey, 3);
    }

    // Goes the player's way: enters the home map, taps the video button, then looks for the pop-up
    // at its z order. The result is null when none opened, so callers assert on it first. Each
    // call enters the map again, and tests go on with the pointer from the latest call.
    HomeWatchTv* Open()
    {
        SceneSelectLevel* home = m_home.Enter(1, 3);
        m_home.Game().Tap(home->GetFeatureButton(SceneSelectLevel::kFeatureWatchTv));
        m_home.Game().StepSeconds(0.5f);   // the window has opened
        return HomeFixture::ChildAt<HomeWatchTv>(home, SceneSelectLevel::kZHomePopup);
    }
    // A running total for the test, not the number since the last tap; the gift loop therefore
    // expects n + 1.
    int VideoRequests() const { return HostCalls("PlayZephVideoMsg"); }
    // Null while no award is open, which the tests use to check that it has not come yet or has
    // gone.
    OtherButtonLayer* Award() const
    {
        return HomeFixture::ChildAt<OtherButtonLayer>(m_home.Home(), HomeStatusBar::kPopupZ);
    }
    // A tap once the award takes one (2/3 s after it opened).
    void CloseAward()
    {
        // 0.7 s is just past the 0.667 s during which the award ignores taps.
        m_home.Game().StepSeconds(0.7f);
        m_home.Game().Tap(engine::Vec2(640, 360));
        // Covers the half second the award takes to close, so Award() is null again afterwards.
        m_home.Game().StepSeconds(0.6f);
    }
};

} // namespace

// Runs the whole chain five times in one sitting, then checks that neither another tap nor
// reopening the pop-up offers a sixth gift.
TEST_F(WatchTvTest, FiveGiftsADayInTheirOrderFromPlayToTheAwardPopUp)
{
    HomeWatchTv* tv = Open();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(m_home.Home()->GetWatchTvLayer(), tv);
    EXPECT_TRUE(tv->IsPlayReady());
    EXPECT_EQ(tv->GetPlayButton()->getPosition(), engine::Vec2(195, 64));
    EXPECT_EQ(tv->GetPlayButton()->getResourceName(), "SceneHome/WatchTv/button_play.png");

    // The balance once the gift is granted, and where the play button moves for the gift after it.
    struct Gift { Totals after; engine::Vec2 nextPlay; };
    // Running totals from 100, 3, 10: 100 + 1000 = 1100 coins, 3 + 5 = 8 cloth, 1100 + 1200 = 2300
    // coins, 8 + 8 = 16 cloth, 10 + 6 = 16 diamonds. The last row's position is not compared,
    // because no gift follows it.
    const Gift gifts[] = {
        {{1100, 3, 10}, {377, 64}}, {{1100, 8, 10}, {558, 64}}, {{2300, 8, 10}, {739, 64}},
        {{2300, 16, 10}, {921, 64}}, {{2300, 16, 16}, {921, 64}},
    };
    for (int n = 0; n < HomeWatchTv::kGifts; ++n) {
        SCOPED_TRACE(n + 1);
        const Gift& gift = gifts[n];
        // Gets past the 10 s during which a new video is refused; without it the later taps could
        // go unanswered.
        m_home.Game().StepSeconds(11.0f);
        m_home.Game().Tap(tv->GetPlayButton());
        EXPECT_EQ(VideoRequests(), n + 1);
        // The success call below has no argument, so the kind of video is checked here, where the
        // request left it.
        EXPECT_EQ(GameComData[kComVideoKind], kAdsVideoWatchTv);
        HostCallbacks::SucceedAdsVideoAwardJava();
        // Long enough for the answer to reach the pop-up, short of the second before the award:
        // 0.3 s finds none, 1.3 s finds it.
        m_home.Game().StepSeconds(0.3f);
        // Saved as taken at once; the award pop-up comes a second later and grants it.
        EXPECT_EQ(Store().getInt(HomeWatchTv::kCountKey, 0), n + 1);
        EXPECT_EQ(tv->GetGiftsTaken(), n + 1);
        EXPECT_EQ(Award(), nullptr);
        m_home.Game().StepSeconds(1.0f);
        OtherButtonLayer* award = Award();
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(award->GetMode(), OtherButtonLayer::kModeAward);
        EXPECT_EQ(award->GetAwardLabel()->getString(), std::to_string(HomeWatchTv::GiftOf(n + 1).amount));
        // Read while the award is still open, which shows that the grant comes with its opening
        // and not with its closing.
        const Totals now = Saved();
        EXPECT_EQ(now.coins, gift.after.coins);
        EXPECT_EQ(now.cloth, gift.after.cloth);
        EXPECT_EQ(now.diamonds, gift.after.diamonds);
        EXPECT_NE(TestDriver::Find(tv->GetWindow(), "GiftTick" + std::to_string(n + 1)), nullptr);
        CloseAward();
        EXPECT_EQ(Award(), nullptr);
        if (n + 1 < HomeWatchTv::kGifts) {
            EXPECT_TRUE(tv->GetPlayButton()->isVisible());
            EXPECT_EQ(tv->GetPlayButton()->getPosition(), gift.nextPlay);
        }
    }
    // The fifth gift takes the play button away and puts out the home map's dot.
    EXPECT_FALSE(tv->GetPlayButton()->isVisible());
    EXPECT_FALSE(m_home.Home()->GetWatchTvHint()->isVisible());
    // With the 10 s wait over, an unchanged request count can only come from the used-up gifts.
    m_home.Game().StepSeconds(11.0f);
    m_home.Game().Tap(tv->GetPlayButton());
    EXPECT_EQ(VideoRequests(), HomeWatchTv::kGifts);

    // Opened again the same day: five ticks and no play button.
    tv = Open();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->GetGiftsTaken(), 5);
    EXPECT_FALSE(tv->GetPlayButton()->isVisible());
    for (int n = 1; n <= HomeWatchTv::kGifts; ++n)
        EXPECT_NE(TestDriver::Find(tv->GetWindow(), "GiftTick" + std::to_string(n)), nullptr) << n;
}

TEST_F(WatchTvTest, AFailedVideoOrOneTooSoonGrantsNothing)
{
    HomeWatchTv* tv = Open();
    ASSERT_NE(tv, nullptr);
    m_home.Game().StepSeconds(11.0f);
    m_home.Game().Tap(tv->GetPlayButton());
    // The failure sent next must answer a real request, or the checks after it would prove
    // nothing.
    ASSERT_EQ(VideoRequests(), 1);
    HostCallbacks::FailAdsVideoAwardJava();
    // Longer than the 1.3 s in which a success would have shown its award, so a late pop-up would
    // be caught.
    m_home.Game().StepSeconds(2.0f);
    EXPECT_EQ(Award(), nullptr);
    EXPECT_EQ(Saved().coins, 100);
    EXPECT_EQ(Store().getInt(HomeWatchTv::kCountKey, 0), 0);
    EXPECT_EQ(tv->GetPlayButton()->getPosition(), engine::Vec2(195, 64)) << "it stays under the first gift";

    // Within 10 s of that failure no video is asked for.
    m_home.Game().Tap(tv->GetPlayButton());
    // Only 2 s have passed since the failure, so the tap is refused and the count stays at 1.
    EXPECT_EQ(VideoRequests(), 1);
    // A tap beside the play button asks for none either.
    m_home.Game().StepSeconds(11.0f);
    // 13 s after the failure a video would be allowed again, so only the place of the tap can keep
    // the count at 1.
    m_home.Game().Tap(engine::Vec2(640, 100));
    EXPECT_EQ(VideoRequests(), 1);
}

TEST_F(WatchTvTest, TheCloseButtonEndsThePopUpAndItsHandle)
{
    HomeWatchTv* tv = Open();
    ASSERT_NE(tv, nullptr);
    m_home.Game().Tap(tv->GetCloseButton());
    // Disabled at once, so a second tap while the window closes cannot start another close.
    EXPECT_FALSE(tv->GetCloseButton()->isEnabled());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<HomeWatchTv>(m_home.Home()), 0);
    // The home scene hands this pointer to others, so it has to be cleared once the layer is gone.
    EXPECT_EQ(m_home.Home()->GetWatchTvLayer(), nullptr);
}

TEST_F(WatchTvTest, ANewDayStartsTheCountAgainAndTheSameDayKeepsIt)
{
    const std::tm now = engine::Services::localtime(engine::Services::time());
    // dayShift is added to today's date to make the saved one: -1 saves yesterday, 1 saves
    // tomorrow. taken is the count the pop-up should show.
    struct Case { const char* name; int dayShift; int savedCount; int taken; };
    const Case cases[] = {
        {"same day", 0, 3, 3},
        {"a later day", -1, 5, 0},
        {"an earlier day (the clock set back)", 1, 4, 0},
        {"a damaged count reads as all five", 0, 40, 5},
        {"a negative count reads as none", 0, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the day differs, month and year match. On the first of a month -1 saves day 0,
        // which is no real date but still differs from today.
        Store().setInt(HomeWatchTv::kDayKey, now.tm_mday + c.dayShift);
        Store().setInt(HomeWatchTv::kMonKey, now.tm_mon);
        Store().setInt(HomeWatchTv::kYearKey, now.tm_year);
        Store().setInt(HomeWatchTv::kCountKey, c.savedCount);
        // Any value but 0 would do; it lets the checks tell a kept count from one set back.
        Store().setInt(AdAndAnalysis::kVideosTodayKey, 7);
        HomeWatchTv* tv = Open();
        ASSERT_NE(tv, nullptr);
        EXPECT_EQ(tv->GetGiftsTaken(), c.taken);
        EXPECT_EQ(tv->GetPlayButton()->isVisible(), c.taken < HomeWatchTv::kGifts);
        const bool newDay = c.dayShift != 0;
        EXPECT_EQ(GameComData[kComVideosToday], newDay ? 0 : 7);
        if (newDay) {
            // The default of -1 tells a 0 that was written from a key that is missing.
            EXPECT_EQ(Store().getInt(HomeWatchTv::kCountKey, -1), 0);
            EXPECT_EQ(Store().getInt(AdAndAnalysis::kVideosTodayKey, -1), 0);
            EXPECT_EQ(Store().getInt(HomeWatchTv::kDayKey, 0), now.tm_mday);
        }
    }
}

TEST_F(WatchTvTest, TheGiftTableAndTheLabelsShowTheAmounts)
{
    // Kind 0 is coins, 1 cloth and 2 diamonds. Gifts are numbered from 1 and the array from 0,
    // hence gift - 1 below.
    const HomeWatchTv::Gift table[] = {{0, 1000}, {1, 5}, {0, 1200}, {1, 8}, {2, 6}};
    for (int gift = 1; gift <= HomeWatchTv::kGifts; ++gift) {
        SCOPED_TRACE(gift);
        EXPECT_EQ(HomeWatchTv::GiftOf(gift).kind, table[gift - 1].kind);
        EXPECT_EQ(HomeWatchTv::GiftOf(gift).amount, table[gift - 1].amount);
    }
    // Numbers just outside 1 to 5 answer with kind -1 instead of reading beyond the table.
    EXPECT_EQ(HomeWatchTv::GiftOf(0).kind, -1);
    EXPECT_EQ(HomeWatchTv::GiftOf(6).kind, -1);

    HomeWatchTv* tv = Open();
    ASSERT_NE(tv, nullptr);
    // The cast gives null both for a missing node and for one that is no label, so one assert
    // covers both.
    auto* label = dynamic_cast<engine::Label*>(TestDriver::Find(tv->GetWindow(), "GiftAmount3"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "1200");
    EXPECT_EQ(label->getPosition(), engine::Vec2(560, 225));
}

TEST_F(WatchTvTest, ThePlayButtonAndTheTicksByGift)
{
    HomeWatchTv* tv = Open();
    ASSERT_NE(tv, nullptr);
    // index is the number of gifts already taken: 3 puts the button under the fourth gift, and 5
    // hides it where the fifth left it.
    struct Case { int index; bool shown; engine::Vec2 at; };
    const Case cases[] = {{0, true, {195, 64}}, {3, true, {739, 64}}, {4, true, {921, 64}}, {5, false, {921, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        tv->SelectLogoPost(c.index);
        EXPECT_EQ(tv->GetPlayButton()->isVisible(), c.shown);
        EXPECT_EQ(tv->GetPlayButton()->getPosition(), c.at);
    }
    // Counts from 0 while the node names count from 1, so 2 shows GiftTick3; 7 is out of range and
    // adds no tick.
    tv->GetAwardSignin(2);
    engine::Node* tick = TestDriver::Find(tv->GetWindow(), "GiftTick3");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->getPosition(), engine::Vec2(602, 132));
    tv->GetAwardSignin(7);
    EXPECT_EQ(TestDriver::Find(tv->GetWindow(), "GiftTick8"), nullptr);
    EXPECT_EQ(Store().getInt(HomeWatchTv::kCountKey, 0), 0) << "they only show";

    m_home.Game().StepSeconds(11.0f);
    // The last case left the button hidden; called directly, the method still asks for a video.
    tv->PlayTvVideoButton();
    EXPECT_EQ(VideoRequests(), 1);
}
