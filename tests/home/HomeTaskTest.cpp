// The daily tasks over a fixed calendar and random sequence: the draw of
// each day and its diamond quota, what a reload keeps, the board with its
// tabs, a claim that pays once through the status bar, the midnight renewal,
// and stored values a damaged save leaves behind.

#include "home/HomeTask.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/GameControl.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/PropertyList.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "home/ControlGetCurrencyLayer.h"
#include "home/HeroUpLayer.h"
#include "home/HomeStatusBar.h"
#include "home/TaskTeachLayer.h"
#include "support/HomeFixture.h"
#include "support/TestLog.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Looks the store up at each call instead of keeping a reference, because the first test puts a
// new store in place for every case and a kept reference would still mean the old one.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// The fallback of -99 is no valid bonus, kind or progress, so it shows that a key was never
// written. Maps count from 1 in the keys but from 0 in the getters of HomeTask: map 2 in a key is
// index 1 there. The slot stays -1 for keys without one, such as the bonus.
int Key(const char* pattern, int map, int slot = -1)
{
    return GameControl::GetIntDataInfoValue(pattern, -99, map, slot);
}

void SetKey(const char* pattern, int value, int map, int slot = -1)
{
    GameControl::SetIntDataInfoValue(pattern, value, map, slot);
}

bool Claimed(int map, int slot)
{
    return Store().getBool(engine::StringFormat(HomeTask::kFinishKey, map, slot), false);
}

// Maps 1 to open are open, the others locked.
void OpenMaps(int open)
{
    // Writes all seven maps on every call, so a later call with a smaller number locks maps again.
    // The tabs test relies on this when it goes from 7 open maps to 5.
    for (int map = 1; map <= 7; ++map)
        HomeFixture::OpenLevels(map, map <= open ? 17 : 0);
}

// The package's rewards of a map by tier: diamonds, experience, coins, fragments.
const HomeTask::Reward kMapOneTiers[3] = {{0, 0, 300, 0}, {0, 30, 500, 0}, {3, 60, 900, 6}};

// Which tier a drawn reward is; -1 for none.
int TierOf(const HomeTask::Reward& r, const HomeTask::Reward tiers[3], int bonus)
{
    // The amounts stand in the order diamonds, experience, coins, fragments. The lowest tier pays
    // coins alone, the middle one experience and coins together.
    if (r == HomeTask::Reward{0, 0, tiers[0][2], 0})
        return 0;
    if (r == HomeTask::Reward{0, tiers[1][1], tiers[1][2], 0})
        return 1;
    // The top tier adds the map's bonus, diamonds or fragments, to either coins or experience. On
    // map 1 a diamond bonus gives {3, 0, 900, 0} or {3, 60, 0, 0}, and a fragment bonus {0, 0,
    // 900, 6} or {0, 60, 0, 6}.
    const int extra = bonus == HomeTask::kBonusDiamonds ? tiers[2][0] : 0;
    const int cloth = bonus == HomeTask::kBonusDiamonds ? 0 : tiers[2][3];
    if (r == HomeTask::Reward{extra, 0, tiers[2][2], cloth} || r == HomeTask::Reward{extra, tiers[2][1], 0, cloth})
        return 2;
    // A reward that fits no tier puts -1 into the caller's set, which then differs from {0, 1, 2}
    // and fails the test.
    return -1;
}

// Tasks are reached in two ways here: Draw makes the day's data with no board around it, and
// OpenBoard goes through the home map's button. StoreMapOne writes chosen tasks beforehand, so
// that a board shows known figures instead of drawn ones.
class TaskTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed makes the draws repeat from run to run.
        engine::Services::srand(26);
        // With this flag false the tutorial stays away and doesn't cover the board. The tutorial
        // test turns it on again.
        Store().setBool("Save_Teach_Data_18", false);
    }

    // Today's data, as the home map draws it.
    static HomeTask* Draw() { return HomeTask::create(nullptr, true); }
    // The board through the home map's task button.
    HomeTask* OpenBoard(int area = 0)
    {
        SceneSelectLevel* home = m_home.Enter(1, 3, area);
        m_home.Game().Tap(home->GetFeatureButton(SceneSelectLevel::kFeatureTasks));
        m_home.Game().Step();
        return HomeFixture::ChildAt<HomeTask>(home, SceneSelectLevel::kZHomePopup);
    }
    // Today's tasks of map 1 as given: kinds, progress and the reward of slot 0.
    void StoreMapOne(const int kinds[3], const int progress[3], const HomeTask::Reward& reward)
    {
        // The stored day must be today's, or opening the board would draw new tasks over the ones
        // written here.
        Store().setInt(HomeTask::kDayKey, HomeTask::Today());
        // The bonus also marks the map as drawn. With none stored, the map would count as newly
        // opened and get new tasks.
        SetKey(HomeTask::kBonusKey, HomeTask::kBonusDiamonds, 1);
        for (int t = 0; t < 3; ++t) {
            SetKey(HomeTask::kKindKey, kinds[t], 1, t);
            SetKey(HomeTask::kPlanKey, progress[t], 1, t);
            // Only slot 0 gets the given reward. The other two slots are written with zeros, so no
            // earlier amounts remain in them.
            for (int a = 0; a < HomeTask::kAmounts; ++a)
                SetKey(HomeTask::kAwardKeys[a], t == 0 ? reward[size_t(a)] : 0, 1, t);
        }
    }
    // A missing label turns into a text that no expectation uses, so the comparison fails with a
    // readable message instead of reading a null pointer.
    static std::string Text(engine::Label* label) { return label ? label->getString() : "(none)"; }

    HomeFixture m_home;
};

} // namespace

TEST_F(TaskTest, EachOpenMapDrawsThreeTasksAndTheDiamondBonusFollowsTheQuota)
{
    struct Case { int open; int diamonds; };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        // Every case needs an empty store, since tasks drawn by the case before would count as
        // today's and be kept. The store has to be replaced before OpenMaps, which writes the open
        // levels into it.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        OpenMaps(c.open);
        HomeTask* tasks = Draw();
        ASSERT_NE(tasks, nullptr);
        EXPECT_EQ(Store().getInt(HomeTask::kDayKey, -1), 31);
        int diamonds = 0;
        for (int map = 1; map <= HomeTask::kTaskMaps; ++map) {
            SCOPED_TRACE(map);
            const int bonus = Key(HomeTask::kBonusKey, map);
            if (map > c.open) {
                EXPECT_EQ(bonus, -99) << "a locked map draws nothing";
                continue;
            }
            ASSERT_TRUE(bonus == HomeTask::kBonusDiamonds || bonus == HomeTask::kBonusFragments);
            // The comparison adds 1 for a map with diamonds and 0 for one with fragments. The sum
            // is held against the quota at the end: 2 for three open maps, 3 for four.
            diamonds += bonus == HomeTask::kBonusDiamonds;
            const int i = map - 1;
            EXPECT_GE(tasks->GetKind(i, 0), 0);
            // Each slot has its own rule. Slot 0 takes a kind from 0 to 19, slot 1 a kind from the
            // map's own list, which may skip numbers, and slot 2 a kind under the map's count.
            EXPECT_LT(tasks->GetKind(i, 0), 20);
            EXPECT_LT(tasks->GetKind(i, 2), HomeTask::kMapTaskKindCount[i]);
            const int* kinds = HomeTask::kCustomerKinds[i];
            EXPECT_NE(std::find(kinds, kinds + HomeTask::kCustomerKindCount[i], tasks->GetKind(i, 1)),
                      kinds + HomeTask::kCustomerKindCount[i]);
            if (map == 1) {
                // Three tasks fill a set of three tiers only if no tier comes twice, so a repeated
                // tier shows up as a smaller set.
                std::set<int> tiers;
                for (int t = 0; t < 3; ++t)
                    tiers.insert(TierOf(tasks->GetReward(0, t), kMapOneTiers, bonus));
                EXPECT_EQ(tiers, (std::set<int>{0, 1, 2})) << "one task of each tier";
            }
            for (int t = 0; t < 3; ++t) {
                // What the object holds must also be in the store, with progress written as 0,
                // because a later reload of the same day has only the stored values to go by.
                EXPECT_EQ(Key(HomeTask::kKindKey, map, t), tasks->GetKind(i, t));
                EXPECT_EQ(Key(HomeTask::kPlanKey, map, t), 0);
                for (int a = 0; a < HomeTask::kAmounts; ++a)
                    EXPECT_EQ(Key(HomeTask::kAwardKeys[a], map, t), tasks->GetReward(i, t)[size_t(a)]);
            }
        }
        EXPECT_EQ(diamonds, c.diamonds);
    }
}

TEST_F(TaskTest, ASameDayKeepsTheTasksANewDayDrawsThemAgainAndOnlyTheDayOfTheMonthCounts)
{
    OpenMaps(2);
    HomeTask* first = Draw();
    const int kind = first->GetKind(1, 2);
    // Raises the stored progress of map 2, slot 2 to 4, after the first object was made. The
    // second object therefore has to read it from the store.
    GameControl::ControlCountTaskData(2, 2, kind, 4);
    Store().setBool(engine::StringFormat(HomeTask::kFinishKey, 2, 0), true);

    HomeTask* again = Draw();
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(again->GetKind(1, t), first->GetKind(1, t));
        EXPECT_EQ(again->GetReward(1, t), first->GetReward(1, t));
    }
    EXPECT_EQ(again->GetProgress(1, 2), 4);
    EXPECT_TRUE(Claimed(2, 0));

    // 2027-01-31: another month, the same day of it.
    engine::Services::useSimulatedClock(TestDriver::kEpoch + 31LL * 86400);
    HomeTask* later = Draw();
    EXPECT_EQ(later->GetProgress(1, 2), 4);
    EXPECT_TRUE(Claimed(2, 0));

    // One day further on it is the 1st. The number differs, so the tasks are drawn again, the
    // progress returns to 0 and the claim mark is removed.
    engine::Services::useSimulatedClock(TestDriver::kEpoch + 32LL * 86400);
    HomeTask* next = Draw();
    EXPECT_EQ(Store().getInt(HomeTask::kDayKey, -1), 1);
    EXPECT_EQ(next->GetProgress(1, 2), 0) << "a new day draws again, unclaimed or not";
    EXPECT_EQ(Key(HomeTask::kPlanKey, 2, 2), 0);
    EXPECT_FALSE(Claimed(2, 0));
}

TEST_F(TaskTest, AMapOpenedDuringTheDayGetsTasksAtOnceWithDiamondsOnlyWithinTheQuota)
{
    OpenMaps(2);
    Draw();
    // Sets the bonuses by hand, so the result doesn't hang on the first draw. With one diamond
    // map, map 3 fits the quota of two for three maps, and map 4 then fits the quota of three for
    // four.
    SetKey(HomeTask::kBonusKey, HomeTask::kBonusDiamonds, 1);
    SetKey(HomeTask::kBonusKey, HomeTask::kBonusFragments, 2);
    // Stale progress of the new map, left in memory before the fix.
    SetKey(HomeTask::kPlanKey, 7, 3, 0);
    OpenMaps(4);
    HomeTask* tasks = Draw();
    // Three maps may have two diamonds, four maps three.
    EXPECT_EQ(Key(HomeTask::kBonusKey, 3), HomeTask::kBonusDiamonds);
    EXPECT_EQ(Key(HomeTask::kBonusKey, 4), HomeTask::kBonusDiamonds);
    EXPECT_EQ(Key(HomeTask::kPlanKey, 3, 0), 0);
    EXPECT_EQ(tasks->GetProgress(2, 0), 0) << "the drawn map's progress is zeroed in memory too";

    SetKey(HomeTask::kBonusKey, HomeTask::kBonusFragments, 4);
    // Having no bonus marks map 3 as not drawn, so the next Draw draws it alone and leaves maps 1,
    // 2 and 4 with the bonuses set here.
    SetKey(HomeTask::kBonusKey, HomeTask::kBonusNone, 3);
    Draw();
    EXPECT_EQ(Key(HomeTask::kBonusKey, 3), HomeTask::kBonusDiamonds) << "1 of 4 has diamonds, 3 may";
    // Maps 1, 2 and 4 now hold all three diamond bonuses that four open maps may have, so map 3 is
    // left with fragments.
    SetKey(HomeTask::kBonusKey, HomeTask::kBonusDiamonds, 2);
    SetKey(HomeTask::kBonusKey, HomeTask::kBonusDiamonds, 4);
    SetKey(HomeTask::kBonusKey, HomeTask::kBonusNone, 3);
    Draw();
    EXPECT_EQ(Key(HomeTask::kBonusKey, 3), HomeTask::kBonusFragments) << "3 of 4 have diamonds already";
}

TEST_F(TaskTest, TheBoardShowsTodaysTasksWithTheirProgressRewardsAndTexts)
{
    OpenMaps(1);
    const int kinds[3] = {2, 0, 1};
    const int progress[3] = {0, 900, 3};
    StoreMapOne(kinds, progress, {0, 30, 500, 0});
    HomeTask* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameTask.xml");
    EXPECT_EQ(board->GetSelectedTab(), 0);
    EXPECT_EQ(Text(board->GetLevelLabel(0)), "23");
    // Package targets: level tasks 1, coins 600, map 1's second kitchen task 15.
    EXPECT_EQ(Text(board->GetProgressText(0, 0)), "0 / 1");
    EXPECT_EQ(Text(board->GetProgressText(0, 1)), "600 / 600") << "past the target shows the target";
    EXPECT_EQ(Text(board->GetProgressText(0, 2)), "3 / 15");
    EXPECT_EQ(Text(board->GetDescription(0, 0)), texts.at("Lang_0_Task_Level_0"));
    EXPECT_EQ(Text(board->GetDescription(0, 1)), texts.at("Lang_0_Task_People_0"));
    // The last two numbers of this key are the map's index and the kind, here 0 and 1. The level
    // task is different: its kind is 2, yet its text and picture carry the number 0.
    EXPECT_EQ(Text(board->GetDescription(0, 2)), texts.at("Lang_0_Task_Scene_0_1"));
    EXPECT_EQ(board->GetIcon(0, 0)->getResourceName(), "SceneHome/Task/Task_Kind_0/S_Task_0.png");
    EXPECT_EQ(board->GetIcon(0, 2)->getResourceName(), "SceneHome/Task/Task_Kind_2/Task_Scene_0/task_s_1.png");
    // The bars need time to fill. 900 of 600 is held at 100 percent, and 3 of 15 comes to 20.
    m_home.Game().StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(board->GetProgressBar(0, 1)->getPercentage(), 100);
    EXPECT_NEAR(board->GetProgressBar(0, 2)->getPercentage(), 20, 0.01f);
    // A claim button exists only where the target is reached, here slot 1. For the other two slots
    // the getter returns null, so there is no disabled button to look for.
    EXPECT_EQ(board->GetClaimButton(0, 0), nullptr);
    EXPECT_NE(board->GetClaimButton(0, 1), nullptr);
    EXPECT_EQ(board->GetClaimButton(0, 2), nullptr);
    // Two kinds stand one over the other.
    auto* xp = dynamic_cast<engine::Label*>(board->GetRewardLayer(0, 0)->getChildByName("TaskReward1"));
    // The number in the name is the amount's place in the reward: 1 for experience, 2 for coins.
    auto* coins = dynamic_cast<engine::Label*>(board->GetRewardLayer(0, 0)->getChildByName("TaskReward2"));
    ASSERT_NE(xp, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(xp->getString(), "30");
    EXPECT_EQ(xp->getPosition(), engine::Vec2(624, 95));
    EXPECT_EQ(coins->getPosition(), engine::Vec2(624, 46));
}

TEST_F(TaskTest, AClaimPaysOnceThroughTheStatusBarAndALevelUpShowsAboveTheBoard)
{
    OpenMaps(1);
    Store().setInt(HomeStatusBar::kCoinKey, 1000);
    Store().setInt(HomeStatusBar::kHeroLevelKey, 1);
    // The 30 experience of the reward brings this to 120. Level 2 takes 100 of it and 20 remain,
    // so this one claim also causes a level-up.
    Store().setInt(HomeStatusBar::kHeroExpKey, 90);
    const int kinds[3] = {0, 1, 0};
    const int progress[3] = {1, 0, 0};
    StoreMapOne(kinds, progress, {0, 30, 500, 0});
    HomeTask* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    engine::Button* claim = board->GetClaimButton(0, 0);
    ASSERT_NE(claim, nullptr);
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(claim);
    EXPECT_TRUE(Claimed(1, 0));
    // Row 2 of the hero table pays 140 coins and 2 diamonds on the way up.
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 1000 + 500 + 140);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroLevelKey, 0), 2);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kHeroExpKey, -1), 20);
    EXPECT_NE(HomeFixture::ChildAt<ControlGetCurrencyLayer>(board, 100), nullptr);
    HeroUpLayer* up = HomeFixture::ChildAt<HeroUpLayer>(m_home.Home(), HomeStatusBar::kPopupZ);
    ASSERT_NE(up, nullptr);
    // Both layers are children of the home map, so their depths decide which lies on top. The
    // level-up must not open behind the board.
    EXPECT_GT(up->getLocalZOrder(), board->getLocalZOrder());
    EXPECT_FALSE(claim->isEnabled());
    m_home.Game().Tap(claim);
    EXPECT_EQ(Store().getInt(HomeStatusBar::kCoinKey, 0), 1640) << "paid once";

    m_home.Game().StepSeconds(2.0f);
    // The new board knows about the claim only from the store. It shows the done mark in place of
    // a button, though the progress still meets the target.
    board = OpenBoard();
    EXPECT_EQ(board->GetClaimButton(0, 0), nullptr);
    EXPECT_NE(board->GetRewardLayer(0, 0)->getChildByName("TaskDone"), nullptr);
}

TEST_F(TaskTest, MidnightWhileTheBoardIsOpenRenewsTheTasks)
{
    engine::Services::useSimulatedClock(TestDriver::kEpoch + 12 * 3600 - 2);   // 23:59:58 on the 31st
    OpenMaps(1);
    const int kinds[3] = {0, 0, 0};
    const int progress[3] = {1, 0, 0};
    // Slot 0 is finished but not claimed, so the test also shows what midnight does to a reward
    // left lying.
    StoreMapOne(kinds, progress, {0, 0, 300, 0});
    HomeTask* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Text(board->GetCountdownLabel()), "00:00:02");
    EXPECT_NE(board->GetClaimButton(0, 0), nullptr);
    m_home.Game().StepSeconds(1.0f);
    EXPECT_EQ(Text(board->GetCountdownLabel()), "00:00:01");
    m_home.Game().StepSeconds(1.0f);
    // At midnight the countdown jumps to a full day and never shows 00:00:00. In the same second
    // the new day is stored and the tasks are drawn again.
    EXPECT_EQ(Text(board->GetCountdownLabel()), "24:00:00");
    EXPECT_EQ(Store().getInt(HomeTask::kDayKey, -1), 1);
    // Holds for whatever kind is drawn, because the level tasks share a target of 1. The unclaimed
    // reward is gone along with its button.
    EXPECT_EQ(Text(board->GetProgressText(0, 0)), "0 / 1");
    EXPECT_EQ(board->GetClaimButton(0, 0), nullptr);
    m_home.Game().StepSeconds(1.0f);
    EXPECT_EQ(Text(board->GetCountdownLabel()), "23:59:59");
}

TEST_F(TaskTest, TabsShowTheOpenMapsOfTheAreaAndRememberTheLastOne)
{
    OpenMaps(3);
    Draw();
    HomeTask* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    for (int tab = 0; tab < HomeTask::kTabs; ++tab)
        EXPECT_EQ(board->IsTabOpen(tab), tab < 3) << tab;
    EXPECT_FALSE(board->GetTabButton(3)->isEnabled());
    // Lets the board finish opening before its tabs are tapped.
    m_home.Game().StepSeconds(0.5f);
    m_home.Game().Tap(board->GetTabButton(2));
    EXPECT_EQ(board->GetSelectedTab(), 2);
    EXPECT_TRUE(board->GetPanel(2)->isVisible());
    EXPECT_FALSE(board->GetPanel(0)->isVisible());
    EXPECT_FALSE(board->GetTabButton(2)->isEnabled()) << "the shown tab cannot be pressed again";
    // The chosen tab is stored at the tap. That is why the board opened again at the end of this
    // block starts on tab 2.
    EXPECT_EQ(Key(HomeTask::kTabKey, 0), 2);
    m_home.Game().Tap(board->GetTabButton(4));
    EXPECT_EQ(board->GetSelectedTab(), 2) << "a locked tab takes no tap";
    EXPECT_EQ(OpenBoard()->GetSelectedTab(), 2);

    // Area 1: only map 6 can be open; maps 7 to 10 have no tasks.
    OpenMaps(7);
    board = OpenBoard(1);
    ASSERT_NE(board, nullptr);
    // The first map is an index from 0, so 5 means map 6, which stands on tab 0. Map 7 is open too
    // but has no tasks, so its tab stays closed.
    EXPECT_EQ(board->GetFirstMap(), 5);
    for (int tab = 0; tab < HomeTask::kTabs; ++tab)
        EXPECT_EQ(board->IsTabOpen(tab), tab == 0) << tab;
    // Locks map 6 again. The area then has no open tab, and the board shows its empty note.
    OpenMaps(5);
    board = OpenBoard(1);
    EXPECT_NE(TestDriver::Find(board, "**/TaskNone"), nullptr) << "no open tab: the board says so";
}

TEST_F(TaskTest, TheTutorialShowsAtTheFirstOpeningAndATapAfterTwoSecondsEndsItForGood)
{
    // True means the tutorial is still to be shown. The tap that ends it turns the flag false, and
    // this is saved.
    Store().setBool("Save_Teach_Data_18", true);
    OpenMaps(1);
    HomeTask* board = OpenBoard();
    auto* teach = HomeFixture::ChildAt<TaskTeachLayer>(board, HomeTeachLayer::kZOnPopup);
    ASSERT_NE(teach, nullptr);
    const auto texts = engine::PropertyList::readStringDictionary("GameFonts/GameTask.xml");
    EXPECT_EQ(teach->GetText()->getString(), texts.at("Lang_0_Task_Teach"));
    // A tap at 1.9 seconds is too early and must leave the flag alone. The next comes after 2.1
    // seconds and may land anywhere, here in the middle of the screen.
    m_home.Game().StepSeconds(1.9f);
    m_home.Game().Tap(board->GetTabButton(0));
    EXPECT_TRUE(Store().getBool("Save_Teach_Data_18", false)) << "too early";
    m_home.Game().StepSeconds(0.2f);
    m_home.Game().Tap(engine::Vec2(640, 360));
    EXPECT_FALSE(Store().getBool("Save_Teach_Data_18", true));
    m_home.Game().StepSeconds(0.5f);
    EXPECT_EQ(HomeFixture::CountOf<TaskTeachLayer>(board), 0);
    // A newly opened board reads the flag from the store and adds no tutorial.
    EXPECT_EQ(HomeFixture::CountOf<TaskTeachLayer>(OpenBoard()), 0);
}

TEST_F(TaskTest, DamagedStoredTasksAndTargetsNeverIndexPastTheirListsNorPayWithoutATarget)
{
    // Must exist before the board is opened, so that it catches the message written while the
    // stored kinds are read.
    TestLog log;
    // Map 5's customer kinds skip 1 and 2; kind 1 is none of them.
    OpenMaps(5);
    Draw();
    // Three kinds of damage: 1 is a plausible number but missing from the map's list, 77 is past
    // the end and -4 is negative. Each is read as 0. Map 5 has index 4 in the getters.
    SetKey(HomeTask::kKindKey, 1, 5, 1);
    SetKey(HomeTask::kKindKey, 77, 5, 0);
    SetKey(HomeTask::kKindKey, -4, 5, 2);
    SetKey(HomeTask::kTabKey, 9, 0);
    HomeTask* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetKind(4, 0), 0);
    EXPECT_EQ(board->GetKind(4, 1), 0);
    EXPECT_EQ(board->GetKind(4, 2), 0);
    EXPECT_TRUE(log.Contains("stored kind 1 is none of its kinds"));
    EXPECT_EQ(board->GetSelectedTab(), 0) << "a stored tab past the five reads 0";
    // The damaged tab is corrected in the store too, not just on the board.
    EXPECT_EQ(Key(HomeTask::kTabKey, 0), 0);

    // A list whose first row is 0 has no target: never claimable however far it goes.
    m_home.Write("Data/SceneData/Task_Info.csv", "Kind,Level,-,Customer\n1,0,0,600\n");
    // Progress 5 is above the target of 0, so a plain comparison would call the task finished. No
    // button may appear, or the reward could be had without a real target.
    const int kinds[3] = {0, 0, 0};
    const int progress[3] = {5, 0, 0};
    StoreMapOne(kinds, progress, {0, 0, 300, 0});
    board = OpenBoard();
    EXPECT_EQ(Text(board->GetProgressText(0, 0)), "5 / 0");
    EXPECT_EQ(board->GetClaimButton(0, 0), nullptr);
    m_home.Game().StepSeconds(1.6f);
    // With a target of 0 there is no fraction to work out, so the bar stays empty whatever the
    // progress.
    EXPECT_FLOAT_EQ(board->GetProgressBar(0, 0)->getPercentage(), 0);
}
