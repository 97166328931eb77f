// The timed earnings over the real home map on a fixed calendar: a claim
// due after exactly 79,200 s that pays once, a clock set back, coins by
// stars, the star bags and what a damaged save leaves behind.

#include "home/HomeEarnings.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/ControlGetCurrencyLayer.h"
#include "home/EarningsTeachLayer.h"
#include "home/HomeStatusBar.h"
#include "support/HomeFixture.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// Every level of a map at the same stars; the last level takes what is left.
void SetStars(int map, int stars)
{
    // Fills the levels in order with at most 3 stars each: for 59 stars, levels 1 to 19 get 3,
    // level 20 gets 2 and the rest get 0. Writing the zeros too clears what an earlier case left,
    // and 40 levels hold at most 120.
    for (int level = 1; level <= 40; ++level) {
        const int here = std::min(3, std::max(0, stars - 3 * (level - 1)));
        GameControl::SetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", here, map, level);
    }
}

// Gives -1 when the map has no saved time, which no real time stamp can be mistaken for.
int Stamp(int map)
{
    return GameControl::GetIntDataInfoValue(HomeEarnings::kTimeKey, -1, map);
}

// Starts with map 1 open, 100 coins and 10 diamonds, the amounts that the expected totals below
// build on, and with the earnings tutorial switched off.
class EarningsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Store().setBool("Save_Teach_Data_17", false);
        HomeFixture::OpenLevels(1, 12);
        Store().setInt(HomeStatusBar::kCoinKey, 100);
        Store().setInt(HomeStatusBar::kDiamondKey, 10);
    }

    // Through the home map's earnings button.
    HomeEarnings* Open(int area = 0)
    {
        // Enters the home map again at each call, so that the window is built from what the test
        // has just saved. Use only the window from the latest call.
        SceneSelectLevel* home = m_home.Enter(1, 3, area);
        m_home.Game().Tap(home->GetFeatureButton(SceneSelectLevel::kFeatureEarnings));
        m_home.Game().Step();
        return HomeFixture::ChildAt<HomeEarnings>(home, SceneSelectLevel::kZHomePopup);
    }
    // Gives "(none)" for a card without a countdown label, so a comparison fails with a readable
    // text instead of crashing.
    static std::string Clock(HomeEarnings* window, int card)
    {
        engine::Label* label = window->GetCountdownLabel(card);
        return label ? label->getString() : "(none)";
    }
    static int Now() { return GameControl::GetNowTimeStamp(); }
    int Coins() const { return Store().getInt(HomeStatusBar::kCoinKey, 0); }

    HomeFixture m_home;
};

} // namespace

TEST_F(EarningsTest, AClaimIsDueAfterExactly79200SecondsAndPaysOnce)
{
    SetStars(1, 60);
    // The wait has not been started before the first opening. Opening the window sets the flag and
    // saves the present time, which is why the clock shows the full 79200 s, or 22:00:00.
    EXPECT_FALSE(Store().getBool(engine::StringFormat(HomeEarnings::kStartedKey, 1), false));
    HomeEarnings* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Store().getBool(engine::StringFormat(HomeEarnings::kStartedKey, 1), false))
        << "the wait starts at the first opening with the map open";
    EXPECT_EQ(Stamp(1), Now());
    EXPECT_EQ(Clock(window, 0), "22:00:00");
    EXPECT_FALSE(window->GetClaimButton(0)->isVisible());

    // 79199 of the 79200 seconds have passed, so one second is left and the claim must not be
    // offered yet.
    GameControl::SetIntDataInfoValue(HomeEarnings::kTimeKey, Now() - 79199, 1);
    window = Open();
    EXPECT_EQ(Clock(window, 0), "00:00:01");
    EXPECT_TRUE(window->IsCounting(0));
    EXPECT_FALSE(window->GetClaimButton(0)->isVisible());
    // The window stays open over the last second: the countdown has to give way to the button by
    // itself, without a new opening.
    m_home.Game().StepSeconds(1.0f);
    EXPECT_FALSE(window->IsCounting(0));
    EXPECT_TRUE(window->GetClaimButton(0)->isVisible());
    EXPECT_FALSE(window->GetCountdown(0)->isVisible());

    // Package rate of map 1: 2000 coins with all 120 stars.
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(window->GetClaimButton(0));
    // 60 of 120 stars earn half of the 2000 coins, on top of the 100 at the start.
    EXPECT_EQ(Coins(), 100 + 1000);
    EXPECT_NE(HomeFixture::ChildAt<ControlGetCurrencyLayer>(window, 100), nullptr);
    EXPECT_EQ(Stamp(1), Now());
    EXPECT_EQ(Clock(window, 0), "22:00:00");
    // Calls the claim directly, without the button, so the claim has to check for itself that the
    // wait is over.
    window->ShowTimeMoneyButton(false, 0);
    EXPECT_EQ(Coins(), 1100) << "the wait has begun again";

    // Claimed long after it was due: the next wait counts from the claim.
    GameControl::SetIntDataInfoValue(HomeEarnings::kTimeKey, Now() - 200000, 1);
    window = Open();
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(window->GetClaimButton(0));
    EXPECT_EQ(Coins(), 2100);
    EXPECT_EQ(Stamp(1), Now());
}

TEST_F(EarningsTest, AClockSetBackMoreThanTenSecondsRestartsTheWait)
{
    struct Case { int back; bool restarted; const char* shown; };
    // A saved time up to 10 s ahead of the clock is left alone, and the countdown simply shows
    // those seconds on top: 79200 + 10 is 22:00:10. From 11 s on the saved time is replaced by the
    // present one.
    const Case cases[] = {{10, false, "22:00:10"}, {11, true, "22:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back);
        // Marks the wait as already begun, since a first opening would save the present time and
        // hide what these cases test.
        Store().setBool(engine::StringFormat(HomeEarnings::kStartedKey, 1), true);
        const int stamp = Now() + c.back;
        GameControl::SetIntDataInfoValue(HomeEarnings::kTimeKey, stamp, 1);
        HomeEarnings* window = Open();
        EXPECT_EQ(Stamp(1), c.restarted ? Now() : stamp);
        EXPECT_EQ(Clock(window, 0), c.shown);
        EXPECT_FALSE(window->GetClaimButton(0)->isVisible());
    }
}

TEST_F(EarningsTest, AClaimPaysTheRateByStarsAndNeverMoreThanAFullMap)
{
    struct Case { const char* what; int stars; int perLevel; int coins; float percent; };
    // 59 stars earn 2000 * 59 / 120 = 983.3, cut to 983. Nine stars a level would make 360 stars
    // but pay as 120 do, and negative stars pay as none, so a damaged save can neither earn extra
    // nor take coins away.
    const Case cases[] = {
        {"no stars", 0, -1, 0, 0},
        {"half the stars", 60, -1, 1000, 50},
        {"59 stars, truncated", 59, -1, 983, 59.0f / 1.2f},
        {"all stars", 120, -1, 2000, 100},
        {"a damaged save's 9 stars a level", 0, 9, 2000, 100},
        {"a damaged save's negative stars", 0, -7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStars(1, c.stars);
        // A perLevel of -1 keeps the stars SetStars has just written; other values overwrite all
        // 40 levels with numbers it would not produce.
        if (c.perLevel != -1)
            for (int level = 1; level <= 40; ++level)
                GameControl::SetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", c.perLevel, 1, level);
        HomeEarnings* window = Open();
        EXPECT_EQ(window->GetCoins(0), c.coins);
        EXPECT_NEAR(window->GetPercent(0), c.percent, 0.01f);
        auto* amount = dynamic_cast<engine::Label*>(TestDriver::Find(window->GetClaimButton(0), "**/EarningsCoins"));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->getString(), std::to_string(c.coins));
    }
}

TEST_F(EarningsTest, AnEarnedStarBagPaysAndTheNextShowsOnlyItsContents)
{
    // Past the 30 stars of the first bag and one short of the 60 for the second, so one bag can be
    // taken and the next only looked at.
    SetStars(1, 59);
    HomeEarnings* window = Open();
    ASSERT_NE(window->GetBagNode(0), nullptr);
    EXPECT_TRUE(window->IsBagEarned(0)) << "30 stars reached";
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(window->GetBagButton(0));
    // Package bags of map 1: 5 diamonds and 1000 coins, then 10 and 2000.
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kDiamondKey, 0), 15);
    // The saved number counts the bags already taken, and so it is also the index of the next one.
    // It goes up with the payment, which keeps a bag from paying twice.
    EXPECT_EQ(GameControl::GetIntDataInfoValue(HomeEarnings::kBagKey, 0, 1), 1);
    EXPECT_FALSE(window->IsBagEarned(0)) << "60 stars not yet";
    m_home.Game().StepSeconds(1.0f);
    m_home.Game().Tap(engine::Vec2(640, 360));
    m_home.Game().StepSeconds(0.6f);

    m_home.Game().Tap(window->GetBagButton(0));
    // The preview of a bag not yet earned hangs on the card itself, while the pop-up of a paid
    // claim hangs on the window.
    auto* preview = HomeFixture::ChildAt<ControlGetCurrencyLayer>(window->GetCard(0), 100);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsInfoShown());
    auto text = [&](const char* name) {
        auto* label = dynamic_cast<engine::Label*>(preview->GetInfoBox()->getChildByName(name));
        return label ? label->getString() : "(none)";
    };
    EXPECT_EQ(text("BagCoins"), "2000");
    EXPECT_EQ(text("BagDiamonds"), "10");
    EXPECT_EQ(Coins(), 1100) << "a bag not reached pays nothing";
    EXPECT_EQ(GameControl::GetIntDataInfoValue(HomeEarnings::kBagKey, 0, 1), 1);
}

TEST_F(EarningsTest, StoredBagCountsBelowZeroReadZeroAndPastTheLastAreDone)
{
    SetStars(1, 120);
    struct Case { int stored; bool bag; int paidCoins; };
    // The count picks the bag: -2 reads as 0 and pays the first bag's 1000 coins, 3 pays the
    // fourth and last bag's 5000, and from 4 on there is no bag node left to tap.
    const Case cases[] = {{-2, true, 1000}, {3, true, 5000}, {4, false, 0}, {9, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameControl::SetIntDataInfoValue(HomeEarnings::kBagKey, c.stored, 1);
        HomeEarnings* window = Open();
        EXPECT_EQ(window->GetBagNode(0) != nullptr, c.bag);
        if (!c.bag)
            continue;
        // Coins pile up from case to case, so each payment is measured as a difference.
        const int before = Coins();
        m_home.Game().StepSeconds(0.5f);
        m_home.Game().Tap(window->GetBagButton(0));
        EXPECT_EQ(Coins() - before, c.paidCoins);
    }
}

TEST_F(EarningsTest, InAreaOneOnlyMapSixCanBeOpen)
{
    // Maps 1 to 7 are all opened, so a closed card below is due to the area and its map, not to
    // missing progress.
    for (int map = 1; map <= 7; ++map)
        HomeFixture::OpenLevels(map, 12);
    SetStars(6, 90);
    HomeEarnings* window = Open(1);
    ASSERT_NE(window, nullptr);
    // Counts from 0: card 0 is map 6, and its picture carries the number 5.
    EXPECT_EQ(window->GetFirstMap(), 5);
    for (int card = 0; card < HomeEarnings::kCards; ++card) {
        SCOPED_TRACE(card);
        auto* map = dynamic_cast<engine::Sprite*>(window->GetCard(card)->getChildByName("EarningsMap"));
        ASSERT_NE(map, nullptr);
        // The first two cards are open. The others show the common closed picture and have neither
        // a bag nor a visible countdown.
        const bool open = card < 2;
        EXPECT_EQ(map->getResourceName(),
                  open ? "SceneHome/Earnings/logo_" + std::to_string(5 + card) + ".png" : "SceneHome/Earnings/logo_716.png");
        EXPECT_EQ(window->IsOpen(card), open);
        EXPECT_EQ(window->GetBagNode(card) != nullptr, open);
        EXPECT_EQ(window->GetCountdown(card)->isVisible(), open);
    }
    // Package rate of map 6: 12000 with all stars.
    EXPECT_EQ(window->GetCoins(0), 9000);
}

TEST_F(EarningsTest, TheTutorialShowsAtTheFirstOpeningOverTheWholeScreen)
{
    Store().setBool("Save_Teach_Data_17", true);
    HomeEarnings* window = Open();
    auto* teach = HomeFixture::ChildAt<EarningsTeachLayer>(window, HomeTeachLayer::kZOnPopup);
    ASSERT_NE(teach, nullptr);
    // The bubble belongs to the window but has to sit at the centre of the screen, so its position
    // is compared in world coordinates.
    EXPECT_EQ(TestDriver::WorldCenter(teach->GetBubble()), engine::Vec2(640, 360));
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameEarnings.xml");
    EXPECT_EQ(teach->GetText()->getString(), texts.at("Lang_0_Earning_Teach"));
    m_home.Game().StepSeconds(1.0f);
    // About one second after opening is too early to close the tutorial, and the tap doesn't reach
    // the close button beneath it either.
    m_home.Game().Tap(window->GetCloseButton());
    EXPECT_EQ(HomeFixture::CountOf<HomeEarnings>(m_home.Home()), 1) << "the bubble takes every tap";
    m_home.Game().StepSeconds(1.1f);
    // The same spot after more than two seconds: this tap closes the tutorial alone. The window
    // goes only with the next tap, once the tutorial has left.
    m_home.Game().Tap(window->GetCloseButton());
    EXPECT_FALSE(Store().getBool("Save_Teach_Data_17", true));
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<EarningsTeachLayer>(window), 0);
    m_home.Game().Tap(window->GetCloseButton());
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<HomeEarnings>(m_home.Home()), 0);
}
