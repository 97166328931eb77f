/*
 * Opens the result screen directly on a chosen amount of money and checks what it stores, shows
 * and leads to: stars, the next level, coins, hero experience, the video reward and the retry and
 * next buttons. Open writes a level, starts it and adds a GameOver to it, without playing the
 * level. Cases prepare the settings store before that, since the screen books its results while
 * opening; hero experience follows later, during its animation. The store, the ad host and
 * GAME_SCENE_OVER_THIS are global, so tests replace or reset what they change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/GameComData.h"
#include "common/GameControl.h"
#include "data/DataGame.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/ScratchDir.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "engine/TransitionFade.h"
#include "home/HeroUpLayer.h"
#include "level/GameOver.h"
#include "level/GameStatus.h"
#include "loading/SlimeLoading.h"
#include "platform/AdAndAnalysis.h"
#include "platform/FakeHostBridge.h"
#include "platform/ScreenHooks.h"
#include "support/ChildOfType.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"
#include "worldmap/SceneSelectLevel.h"

namespace {

// Asks for the instance on each call, because tests swap the store with setInstance and a kept
// reference would point at the old one.
engine::SettingsStore& Store()
{
    return *engine::SettingsStore::getInstance();
}

// a and b fill the %d places in turn: pattern "Game_Scene_%d_Level_%d_StarNum" with 2 and 3 reads
// "Game_Scene_2_Level_3_StarNum". A key that was not stored reads as 0.
int Key(const std::string& pattern, int a = -1, int b = -1)
{
    return GameControl::GetIntDataInfoValue(pattern, 0, a, b);
}

// Station 0 of the map opens at unlockLevel (0: every station is open from the start).
void WriteStations(const LevelFixture& fixture, int map, int unlockLevel)
{
    std::ostringstream text;
    text << "Goods,Level,UpMoney,UpDiamond,InitLevel,ClearLevel,UpExperice,GamePrice,GameRubbish,MakeTime,"
            "BadTime,Num,Sell,Skill\n";
    // Writes four rows for each station, levels 0 to 3. unlockLevel goes into the ClearLevel
    // column of station 0, and the other stations keep 0 there, so at most one station is still to
    // open.
    for (int g = 0; g < DataGame::GoodsCountByMap(map); ++g)
        for (int level = 0; level < 4; ++level)
            text << "Goods_" << g << "_" << level << "," << level << ",0,0,0," << (g == 0 ? unlockLevel : 0)
                 << ",0,10,0,5,5,2,0,0\n";
    fixture.Write(std::string(DataGame::MapDataDir(map)) + "/Kitchen_" + std::to_string(map) + ".csv", text.str());
}

// Levels with target 100, two stars at 200, three at 300.
struct Outcome
{
    const char* what;
    int map;
    int level;
    int earned;
    // Best result before this one; a worse replay must not lower it.
    int storedStars;
    int top;                                   // "Game_Scene_%d_Level" before the result
    // The store is new for each case, so a tutorial counts as pending simply because its key was
    // not written.
    std::vector<const char*> tutorialsDone;    // keys set false; the rest are pending
    int unlockLevel;                           // station 0 opens at this level; 0 none
    int stars;                                 // stored afterwards
    int nextTop;
    // What the home screen should open on. In the rows below 1 goes with the kitchen, 2 with
    // decorations, 5 with earnings, 6 with tasks, 7 with the wardrobe, and 0 means nothing
    // special.
    int entryKind;
    bool won;
};

// With all of these done no tutorial or banner can claim the entry, so the rows using this list
// expect entry kind 0.
const std::vector<const char*> kAllTaught = {"Save_Earnings_Teach_Show_Act", "Save_Task_Teach_Show_Act",
                                             "Save_Clothing_Teach_Show_Act", "Save_Teach_Data_10",
                                             "Save_Teach_Data_11", "Save_Teach_Data_26"};

// The rows sit on the edges of the rules. 299 stays at two stars because the third starts at 300.
// A first clear stores level + 1, so clearing level 1 with a stored top of 0 gives 2, while a
// replay of 11 with top 14 leaves 14. Clearing 11 with a station opening at 12 gives entry 1
// instead of banner 5, because the station comes first.
const Outcome kOutcomes[] = {
    {"target exactly: one star, next level opens", 2, 3, 100, 0, 3, kAllTaught, 0, 1, 4, 0, true},
    {"two-star money", 2, 3, 299, 0, 3, kAllTaught, 0, 2, 4, 0, true},
    {"three-star money exactly", 2, 3, 300, 1, 3, kAllTaught, 0, 3, 4, 0, true},
    {"replay with fewer stars keeps the best", 2, 2, 150, 3, 5, kAllTaught, 0, 3, 5, 0, true},
    {"replay of a lower level opens nothing", 2, 11, 300, 0, 14, {}, 0, 3, 14, 0, true},
    {"level 40 opens nothing", 3, 40, 250, 1, 40, {}, 0, 2, 40, 0, true},
    {"first clear of 1 with the kitchen tutorial pending", 1, 1, 120, 0, 0, {}, 0, 1, 2, 1, true},
    {"first clear of 4 with the decoration tutorial pending", 2, 4, 120, 0, 4, {}, 0, 1, 5, 2, true},
    {"first clear of 11 with the earnings banner pending", 2, 11, 120, 0, 11, {}, 0, 1, 12, 5, true},
    {"first clear of 16 with the task banner pending", 2, 16, 120, 0, 16, {}, 0, 1, 17, 6, true},
    {"first clear of 9 with the wardrobe banner pending", 2, 9, 120, 0, 9, {}, 0, 1, 10, 7, true},
    {"night decorations of the city on 10", 6, 10, 120, 0, 10, {"Save_Teach_Data_11"}, 0, 1, 11, 2, true},
    {"a station opened by the next level wins over a banner", 2, 11, 120, 0, 11, {}, 12, 1, 12, 1, true},
    {"loss on the house's first level", 1, 1, 99, 0, 1, {}, 0, 0, 1, 0, false},
    {"loss with a station to unlock at the top level", 2, 5, 0, 2, 6, {}, 6, 2, 6, 1, false},
};

class GameOverTest : public ::testing::Test
{
protected:
    // Both the host and GameComData are global; a fake host or a set skip flag left behind would
    // change how later tests behave.
    void TearDown() override
    {
        AdAndAnalysis::SetHost(nullptr);
        GameComData[kComSkipInterstitial] = 0;
    }

    // A level of the map whose result screen opens on earned money.
    GameOver* Open(int map, int level, int earned, int heroExp = 0)
    {
        fixture.WriteLevel(map, level, 60, 100, 200, 300, {{1, 0, 0, 0, 0}});
        m_level = TestSceneGame::Run(fixture.Game(), map, level);
        if (!m_level)
            return nullptr;
        // Set before the screen is created, so that it finds the experience in the level it is
        // given.
        m_level->heroExpEarned = heroExp;
        GameOver* over = GameOver::create(m_level, earned);
        // The level becomes the parent, so the returned pointer is good only while the screen
        // stays attached to it.
        if (over)
            m_level->addChild(over, SceneGame::kResultZ);
        return over;
    }

    LevelFixture fixture;
    TestSceneGame* m_level = nullptr;
};

} // namespace

TEST_F(GameOverTest, OutcomesWriteStarsNextLevelEntryAndCoins)
{
    for (const Outcome& o : kOutcomes) {
        SCOPED_TRACE(o.what);
        // A new in-memory store per case keeps stars, tutorials and coins of one row out of the
        // next.
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        WriteStations(fixture, o.map, o.unlockLevel);
        // The value comes before the numbers that fill the pattern, unlike in Key: this stores
        // storedStars for map o.map and level o.level.
        GameControl::SetIntDataInfoValue("Game_Scene_%d_Level_%d_StarNum", o.storedStars, o.map, o.level);
        GameControl::SetIntDataInfoValue("Game_Scene_%d_Level", o.top, o.map);
        for (const char* key : o.tutorialsDone)
            Store().setBool(key, false);
        Store().setInt("Game_Money_Save_Num", 1000);

        GameOver* over = Open(o.map, o.level, o.earned);
        ASSERT_NE(over, nullptr);
        // No time is stepped after Open, so what is checked from here on has to be booked by the
        // opening itself.
        EXPECT_EQ(over->IsWon(), o.won);
        EXPECT_EQ(Key("Game_Scene_%d_Level_%d_StarNum", o.map, o.level), o.stars);
        EXPECT_EQ(Key("Game_Scene_%d_Level", o.map), o.nextTop);
        EXPECT_EQ(over->GetEntryKind(), o.entryKind);
        // A lost level keeps its money too: the row that earned 99 ends at 1099.
        EXPECT_EQ(Store().getInt("Game_Money_Save_Num", 0), 1000 + o.earned) << "coins on a win and a loss";
        EXPECT_EQ(Store().getInt("Game_Insert_Ads_Game_Over_Num", 0), 1);
        EXPECT_NE(over->GetWindow()->getName(), "") << (o.won ? "win" : "loss") << " window shown";
    }
}

TEST_F(GameOverTest, LossPicksALevelListTabAtRandomOnceTheHouseIsPast)
{
    // A fixed seed makes the twelve draws the same on every run, so the check for variety below
    // cannot fail by chance.
    engine::Services::srand(7);
    std::vector<int> kinds;
    for (int i = 0; i < 12; ++i) {
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        // Stores 8 as the top level of map 3, which is past the house; a loss on the house's first
        // level gives entry 0 in the table above.
        GameControl::SetIntDataInfoValue("Game_Scene_%d_Level", 8, 3);
        GameOver* over = Open(3, 2, 0);
        ASSERT_NE(over, nullptr);
        kinds.push_back(over->GetEntryKind());
    }
    for (int kind : kinds)
        EXPECT_TRUE(kind >= 0 && kind <= 2) << kind;
    // Fails when all twelve kinds equal the first one; two different tabs are enough to pass.
    EXPECT_NE(std::count(kinds.begin(), kinds.end(), kinds.front()), long(kinds.size())) << "not one fixed tab";
}

TEST_F(GameOverTest, ResultHoldsTheLevelAndSwallowsTouches)
{
    GameOver* over = Open(2, 1, 150);
    ASSERT_NE(over, nullptr);
    // Both counters are read after the result has opened, so what the level did before that does
    // not matter.
    const int clock = m_level->GetGameStatus()->GetClock();
    const int began = m_level->Kitchen()->began;
    fixture.Game().StepSeconds(3.0f);
    fixture.Game().Tap(engine::Vec2(100, 100));
    EXPECT_EQ(m_level->GetGameStatus()->GetClock(), clock);
    EXPECT_EQ(m_level->Kitchen()->began, began);
}

// One row of the experience rules. 84 + 16 reaches exactly 100, giving level 2 with 0 left. 90 +
// 200 = 290 leaves 190 at level 2; although that exceeds the 50 needed there, no second level is
// given and the bar stops at 100. At the top level the need is 0, so the bar is set full instead
// of being computed by division.
struct HeroCase
{
    const char* what;
    int level;
    int exp;
    int gained;
    int levelAfter;
    int expAfter;
    // Rewards come from the row of the level reached: rising to 2 pays 140 coins and 3 gems, not
    // the 120 and 2 of level 1.
    int coinsAfter;
    int gemsAfter;
    int heroUpShown;   // the level-up window's level, 0 none
    float bar;         // percent at the end
};

// Hero rows: level 1 needs 100 (rewards 120 coins, 2 gems), level 2 needs 50
// (140, 3), level 3 is the top with 0 to the next level.
const HeroCase kHeroCases[] = {
    {"below the next level", 1, 20, 40, 1, 60, 0, 0, 0, 60.0f},
    {"exactly to the next level", 1, 84, 16, 2, 0, 140, 3, 2, 0.0f},
    {"past two levels rises by one, the rest stays", 1, 90, 200, 2, 190, 140, 3, 2, 100.0f},
    {"the top level only gathers experience", 3, 10, 8, 3, 18, 0, 0, 0, 100.0f},
};

TEST_F(GameOverTest, HeroExperienceRisesAtMostOneLevelAndTheTopLevelNeverDivides)
{
    for (const HeroCase& c : kHeroCases) {
        SCOPED_TRACE(c.what);
        engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(":memory:"));
        // Written again in each round before Open, so the level starts with these three hero rows
        // in place.
        fixture.Write("Data/SceneData/Hero_Level.csv", "HeroLevel,NextExp,Coins,Diamonds\n1,100,120,2\n2,50,140,3\n3,0,0,0\n");
        Store().setInt("Data_Play_Level", c.level);
        Store().setInt("Data_Play_Level_EXP", c.exp);
        GameOver* over = Open(2, 2, 50, c.gained);   // a loss earns experience too
        ASSERT_NE(over, nullptr);
        // Opening has already booked the 50 earned coins; clearing them leaves the level-up reward
        // alone in the total.
        Store().setInt("Game_Money_Save_Num", 0);
        // Long enough for the experience animation, which books the gain 1.75 s in, to finish and
        // for the level-up window to appear.
        fixture.Game().StepSeconds(4.0f);
        EXPECT_EQ(Store().getInt("Data_Play_Level", 0), c.levelAfter);
        EXPECT_EQ(Store().getInt("Data_Play_Level_EXP", -1), c.expAfter);
        EXPECT_EQ(Store().getInt("Game_Money_Save_Num", 0), c.coinsAfter);
        EXPECT_EQ(Store().getInt("Game_Gem_Save_Num", 0), c.gemsAfter);
        // The level-up window is looked for under the level and not under the result screen;
        // without a level-up there is none and 0 is compared.
        HeroUpLayer* up = LastChildOf<HeroUpLayer>(m_level);
        EXPECT_EQ(up ? up->GetHeroLevel() : 0, c.heroUpShown);
        ASSERT_NE(over->GetExpBar(), nullptr);
        EXPECT_FLOAT_EQ(over->GetExpBar()->getPercentage(), c.bar);
    }
}

TEST_F(GameOverTest, TheLevelsEndIsOnDiskOnceTheResultOpensAndTheExperienceOnceBooked)
{
    // Locals are destroyed in reverse order, so declaring the folder first keeps it until both
    // stores on the file are closed.
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite");
    struct Restore { ~Restore() { engine::SettingsStore::setInstance(nullptr); } } restore;   // before the folder goes
    engine::SettingsStore::setInstance(std::make_unique<engine::SettingsStore>(path));
    fixture.Write("Data/SceneData/Hero_Level.csv", "HeroLevel,NextExp,Coins,Diamonds\n1,100,120,2\n2,50,140,3\n");
    GameControl::SetIntDataInfoValue("Game_Scene_%d_Level", 3, 2);
    GameOver* over = Open(2, 3, 300, 150);
    ASSERT_NE(over, nullptr);
    // A second store on the same path sees what has been committed to the file, whatever the first
    // one still holds in memory.
    engine::SettingsStore disk(path);   // what a crash right now would leave
    // An open batch would mean that writes are still waiting and would be lost if the game stopped
    // here.
    EXPECT_FALSE(Store().inBatch());
    EXPECT_EQ(disk.getInt("Game_Scene_2_Level_3_StarNum"), 3);
    EXPECT_EQ(disk.getInt("Game_Scene_2_Level"), 4);
    EXPECT_EQ(disk.getInt("Game_Money_Save_Num"), 300);
    EXPECT_EQ(disk.getInt("Game_Insert_Ads_Game_Over_Num"), 1);

    fixture.Game().StepSeconds(4.0f);
    EXPECT_FALSE(Store().inBatch());
    // From an empty store the hero starts at level 1 with 0: 150 - 100 leaves 50 at level 2. That
    // equals the next need, yet the level stays at 2. Coins go from 300 to 440.
    EXPECT_EQ(disk.getInt("Data_Play_Level"), 2);
    EXPECT_EQ(disk.getInt("Data_Play_Level_EXP"), 50);
    EXPECT_EQ(disk.getInt("Game_Money_Save_Num"), 440);   // the new level's rewards
    EXPECT_EQ(disk.getInt("Game_Gem_Save_Num"), 3);
}

TEST_F(GameOverTest, VideoDoublesTheCoinsOncePerResultScreen)
{
    auto host = std::make_unique<FakeHostBridge>();
    // SetHost takes ownership, so a plain pointer is kept to read the recorded calls; it is valid
    // until TearDown removes the host.
    FakeHostBridge* fake = host.get();
    AdAndAnalysis::SetHost(std::move(host));
    Store().setInt("Game_Money_Save_Num", 0);
    GameOver* over = Open(2, 3, 180);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(GAME_SCENE_OVER_THIS, static_cast<GameOverHook*>(over));
    auto* button = dynamic_cast<engine::Widget*>(over->GetPart(GameOver::kDoubleTag));
    ASSERT_NE(button, nullptr);

    fixture.Game().StepSeconds(2.0f);
    // Puts the last video a minute back, so the waiting time between videos cannot be the reason
    // why the tap is ignored.
    Store().setInt(AdAndAnalysis::kVideoWaitKey, GameControl::GetNowTimeStamp() - 60);
    fixture.Game().Tap(button);
    EXPECT_TRUE(fake->calls.empty()) << "the double button takes clicks only after 2.5 s";

    fixture.Game().StepSeconds(1.0f);
    // Tries to get paid in several ways: the success is reported twice per round, PlayVideoEnd is
    // called directly, and the whole is repeated. Of all these one may pay, taking 180 to 360.
    for (int round = 0; round < 2; ++round) {
        Store().setInt(AdAndAnalysis::kVideoWaitKey, GameControl::GetNowTimeStamp() - 60);
        AdAndAnalysis::PlayAdsVideo(kAdsVideoGameOver);
        AdAndAnalysis::SucceedAdsVideoAward();
        AdAndAnalysis::SucceedAdsVideoAward();
        fixture.Game().StepSeconds(0.5f);
        if (GAME_SCENE_OVER_THIS)
            GAME_SCENE_OVER_THIS->PlayVideoEnd();
    }
    // One call per round; the early tap added none.
    EXPECT_EQ(fake->calls.size(), 2u);
    EXPECT_TRUE(over->IsVideoPaid());
    EXPECT_EQ(Store().getInt("Game_Money_Save_Num", 0), 360) << "earned, doubled once";
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(GameComData[kComSkipInterstitial], 1);
}

TEST_F(GameOverTest, TheScreenForgetsItsPointerWhenItLeaves)
{
    GameOver* over = Open(2, 3, 180);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(GAME_SCENE_OVER_THIS, static_cast<GameOverHook*>(over));
    // The pointer must be cleared by the removal itself, since no step follows before it is
    // checked. The screen must not be used after this.
    over->removeFromParent();
    EXPECT_EQ(GAME_SCENE_OVER_THIS, nullptr);

    // A late answer finds no screen and pays nothing.
    Store().setInt("Game_Money_Save_Num", 0);
    AdAndAnalysis::SetHost(std::make_unique<FakeHostBridge>());
    Store().setInt(AdAndAnalysis::kVideoWaitKey, GameControl::GetNowTimeStamp() - 60);
    AdAndAnalysis::PlayAdsVideo(kAdsVideoGameOver);
    AdAndAnalysis::SucceedAdsVideoAward();
    // Gives a delayed award time to arrive before the coins are checked. They were set to 0 after
    // the opening booked its 180, so any late payment would show.
    fixture.Game().StepSeconds(0.5f);
    EXPECT_EQ(Store().getInt("Game_Money_Save_Num", 0), 0);
}

TEST_F(GameOverTest, RetryFadesIntoTheSameLevelWithoutACurtain)
{
    GameOver* over = Open(2, 3, 50);   // a loss: the buttons take touches at once
    ASSERT_NE(over, nullptr);
    fixture.Game().Step();
    engine::Node* retry = over->GetPart(GameOver::kRetryTag);
    ASSERT_NE(retry, nullptr);
    fixture.Game().Tap(retry);
    // The tap asks for the new scene; the step lets the director make it the running one.
    fixture.Game().Step();
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    // The fade is still under way, so the running scene is the transition and the new level has to
    // be taken from inside it.
    SceneGame* again = LevelFixture::LevelOf(fade->getInScene());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetMap(), 2);
    EXPECT_EQ(again->GetLevel(), 3);
}

TEST_F(GameOverTest, NextAddsTheHomeCurtainWithTheEntryKind)
{
    Store().setBool("Save_Teach_Data_10", false);
    GameOver* over = Open(2, 4, 150);   // first clear of 4, decoration tutorial pending
    ASSERT_NE(over, nullptr);
    ASSERT_EQ(over->GetEntryKind(), 2);
    engine::Node* next = over->GetPart(GameOver::kNextTag);
    ASSERT_NE(next, nullptr);
    // On a win the buttons do not take touches yet after 1 s, so this tap must do nothing. The
    // second one comes at 3.5 s and works.
    fixture.Game().StepSeconds(1.0f);
    fixture.Game().Tap(next);
    bool curtain = false;
    for (engine::Node* child : over->getChildren())
        curtain = curtain || dynamic_cast<SlimeLoading*>(child) != nullptr;
    EXPECT_FALSE(curtain);
    fixture.Game().StepSeconds(2.5f);
    fixture.Game().Tap(next);
    for (engine::Node* child : over->getChildren())
        curtain = curtain || dynamic_cast<SlimeLoading*>(child) != nullptr;
    EXPECT_TRUE(curtain);

    // Time for the curtain to finish and the home scene to replace the level; the result screen's
    // pointers are not used after this.
    fixture.Game().StepSeconds(6.0f);
    SceneSelectLevel* home = LastChildOf<SceneSelectLevel>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetMap(), 2);
    EXPECT_EQ(home->GetEntryKind(), 2) << "the decorations tab";
}

TEST_F(GameOverTest, LeavingBeforeTheExperienceAnimationStillBooksItOnce)
{
    Store().setInt("Data_Play_Level", 1);
    Store().setInt("Data_Play_Level_EXP", 30);
    GameOver* over = Open(2, 3, 10, 16);   // a loss: retry takes touches at once
    ASSERT_NE(over, nullptr);
    fixture.Game().Step();
    EXPECT_EQ(Store().getInt("Data_Play_Level_EXP", 0), 30) << "the animation books it 1.75 s in";
    fixture.Game().Tap(over->GetPart(GameOver::kRetryTag));
    // No step lies between the tap and this check, so leaving books 30 + 16 at once instead of
    // waiting for the animation.
    EXPECT_EQ(Store().getInt("Data_Play_Level_EXP", 0), 46);
    // Passes the 1.75 s mark, where a booking still scheduled would add 16 again and give 62.
    fixture.Game().StepSeconds(3.0f);
    EXPECT_EQ(Store().getInt("Data_Play_Level_EXP", 0), 46);
    EXPECT_EQ(Store().getInt("Data_Play_Level", 0), 1);
}
