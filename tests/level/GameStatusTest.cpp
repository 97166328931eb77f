/*
 * Checks the status bar of a level: how long its clock runs, when its stars light and how its
 * money label and bar follow the earnings. Most tests write a level and decorations first, run it,
 * change the money or stop the clock through GameStatus and step the driver before they read the
 * result. Earned money changes at once, while the label takes some frames to catch up, so the
 * waits in between matter. StarBarPercent is also tested alone, with plain thresholds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/SettingsStore.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "support/LevelFixture.h"
#include "support/ScriptedKitchen.h"

namespace {

struct DecorationRow { int decoration; int level; int timeBonus; };

struct ClockCase
{
    const char* name;
    int map;
    int level;
    std::vector<DecorationRow> rows;   // in the file of the level's day or night
    // -99 has to differ from -1, since a saved level of -1 is a case of its own.
    int savedLevel;                    // of decoration 0; -99: nothing saved
    int clock;
};

// Writes decoration 0 alone; the other decorations in the table below count as never saved. Day
// and night levels have separate keys.
void SaveDecorationLevel(int map, bool night, int level)
{
    const std::string key = std::string("Game_Big") + std::to_string(map) +
                            (night ? "_Decotate_Night_ID_0_Level" : "_Decotate_ID_0_Level");
    engine::SettingsStore::getInstance()->setInt(key, level);
}

const engine::Node* StarPicture(const GameStatus& status, int star)
{
    return status.GetStarNode(star)->getChildByName("Star");
}

} // namespace

TEST(GameStatusClock, DecorationsLengthenTheClock)
{
    // The bonuses are percentages of the 90 s and fractions are cut off: 4 + 3 gives 96.3 and so
    // 96, and 4 + 3 + 3 + 5 gives 103.5 and so 103. The row of 50 in the second case would show if
    // it were counted.
    const ClockCase kCases[] = {
        {"unbought decoration gives its first row", 2, 1, {{0, 0, 10}}, -99, 99},
        {"rows up to the saved level", 2, 1, {{0, 0, 4}, {0, 1, 3}, {0, 2, 3}, {0, 3, 50}}, 2, 99},
        {"a lower level adds fewer rows", 2, 1, {{0, 0, 4}, {0, 1, 3}, {0, 2, 3}}, 1, 96},
        {"a level past the table reads its top row", 2, 1, {{0, 0, 4}, {0, 1, 3}, {0, 2, 3}, {0, 3, 5}}, 9, 103},
        {"a negative level adds nothing", 2, 1, {{0, 0, 10}}, -1, 90},
        {"several decorations add up", 1, 1, {{0, 0, 5}, {3, 0, 5}, {6, 0, 0}}, -99, 99},
        {"night levels read the night file", 6, 11, {{0, 0, 10}}, 0, 99},
    };
    for (const ClockCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fixture for each case, so that every one sets up its own files and saved levels.
        LevelFixture fixture;
        const bool night = SceneGame::IsNightLevel(c.map, c.level);
        fixture.WriteLevel(c.map, c.level, 90, 10, 20, 30, {});
        for (const DecorationRow& row : c.rows)
            fixture.WriteDecoration(c.map, night, row.decoration, row.level, row.timeBonus, 0, 0, 0);
        if (c.savedLevel != -99)
            SaveDecorationLevel(c.map, night, c.savedLevel);
        TestSceneGame* level = TestSceneGame::Run(fixture.Game(), c.map, c.level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetGameStatus()->GetClock(), c.clock);
        EXPECT_EQ(level->GetGameStatus()->GetClockLabel()->getString(), std::to_string(c.clock));
    }
}

TEST(GameStatusClock, DayLevelIgnoresTheNightBonus)
{
    LevelFixture fixture;
    fixture.WriteLevel(6, 5, 90, 10, 20, 30, {});
    // The same 10 % that makes 99 on a night level must leave this day level at 90.
    fixture.WriteDecoration(6, true, 0, 0, 10, 0, 0, 0);
    TestSceneGame* level = TestSceneGame::Run(fixture.Game(), 6, 5);
    EXPECT_EQ(level->GetGameStatus()->GetClock(), 90);
}

TEST(GameStatusClock, TimeStopHoldsTheClockThenItRunsOn)
{
    LevelFixture fixture;
    fixture.WriteLevel(2, 1, 90, 10, 20, 30, {});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 2, 1);
    GameStatus* status = level->GetGameStatus();
    game.StepSeconds(5.0f);
    ASSERT_EQ(status->GetClock(), 85);

    status->FashiStopGameTime(10.0f);
    EXPECT_TRUE(status->IsTimeStopped());
    // The clock is looked at 9.9 s and 10.1 s into a stop of 10 s, so it must still be held at the
    // first look and have moved on at the second.
    game.StepSeconds(9.9f);
    EXPECT_EQ(status->GetClock(), 85);
    game.StepSeconds(0.2f);
    EXPECT_EQ(status->GetClock(), 84);
    EXPECT_FALSE(status->IsTimeStopped());
    game.StepSeconds(3.0f);
    EXPECT_EQ(status->GetClock(), 81);

    // Once the level is over nothing starts the clock again.
    status->IfGameOverFunc();
    status->StopGameTime();
    // A stop of 1 s would run out within the next 3 s and set the clock going, if the end of the
    // level did not prevent it.
    status->FashiStopGameTime(1.0f);
    game.StepSeconds(3.0f);
    EXPECT_EQ(status->GetClock(), 81);
}

TEST(GameStatusStars, StarsLightAndFadeAsMoneyRisesAndFalls)
{
    LevelFixture fixture;
    fixture.WriteLevel(2, 1, 300, 30, 50, 60, {});
    TestDriver& game = fixture.Game();
    TestSceneGame* level = TestSceneGame::Run(game, 2, 1);
    GameStatus* status = level->GetGameStatus();

    struct Step { int delta; int money; bool stars[3]; int starSounds; float bar; };
    // Each step builds on the money left by the one before. The sounds are a running total: a star
    // that lights again counts again, so after the fall to 0 the last step adds three at once.
    const Step kSteps[] = {
        {30, 30, {true, false, false}, 1, 60.0f},     // exactly the target
        {20, 50, {true, true, false}, 2, 78.0f},
        {-10, 40, {true, false, false}, 2, 69.0f},    // a trash charge under the two-star money
        {10, 50, {true, true, false}, 3, 78.0f},      // earned back: shown again with its sound
        {-100, 0, {false, false, false}, 3, 0.0f},    // never below 0
        {70, 70, {true, true, true}, 6, 100.0f},      // past the three-star money the bar stays full
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.delta);
        status->UpdataGameMoney(step.delta);
        // 0.7 s is enough for the label to count up and for the stars to finish fading, so the
        // values read below are final.
        game.StepSeconds(0.7f);
        EXPECT_EQ(status->GetEarnedMoney(), step.money);
        EXPECT_EQ(status->GetMoneyLabel()->getString(), std::to_string(step.money));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(status->IsStarShown(i), step.stars[i]) << "star " << i;
            EXPECT_EQ(StarPicture(*status, i)->getOpacity(), step.stars[i] ? 255 : 0) << "star " << i;
        }
        EXPECT_EQ(LevelFixture::EffectCount("star"), step.starSounds);
        EXPECT_NEAR(status->GetMoneyBar()->getPercentage(), step.bar, 0.01f);
    }
}

TEST(GameStatusStars, MoneyLabelCountsUnitByUnit)
{
    LevelFixture fixture;
    fixture.WriteLevel(2, 1, 300, 30, 50, 60, {});
    TestDriver& game = fixture.Game();
    GameStatus* status = TestSceneGame::Run(game, 2, 1)->GetGameStatus();
    status->UpdataGameMoney(6);
    EXPECT_EQ(status->GetEarnedMoney(), 6) << "the money itself is booked at once";
    game.Step();
    // The label lags behind: after one frame it shows the first unit, and within 0.6 s it has
    // caught up with all 6.
    EXPECT_EQ(status->GetMoneyLabel()->getString(), "1");
    game.StepSeconds(0.25f);
    EXPECT_EQ(status->GetMoneyLabel()->getString(), "4");
    game.StepSeconds(0.3f);
    EXPECT_EQ(status->GetMoneyLabel()->getString(), "6");

    // A damaged price does not flood the bar with actions and still ends exact.
    status->UpdataGameMoney(2000000000);
    // One action for each unit would mean two billion of them, so large sums have to be counted in
    // bigger steps.
    EXPECT_LE(status->getNumberOfRunningActions(), 1100u);
    game.StepSeconds(0.6f);
    EXPECT_EQ(status->GetMoneyLabel()->getString(), "2000000006");
    status->UpdataGameMoney(2000000000);
    // The sum would be 4000000006, which does not fit an int; the money stops at the largest int
    // instead of wrapping.
    EXPECT_EQ(status->GetEarnedMoney(), 2147483647);
}

TEST(GameStatusStars, BarScaleThroughTheThresholds)
{
    struct Case { float x; int target, star2, star3; float percent; };
    // The target lies at 60 %, the two-star money at 78 % and the three-star money at 100 %, with
    // straight lines between: 40 is halfway from 30 to 50 and so gives 69. Past 60 the last slope
    // goes on, to 166 at 90; holding the bar at 100 is left to the caller.
    const Case kCases[] = {
        {0, 30, 50, 60, 0}, {15, 30, 50, 60, 30}, {30, 30, 50, 60, 60}, {40, 30, 50, 60, 69},
        {50, 30, 50, 60, 78}, {55, 30, 50, 60, 89}, {60, 30, 50, 60, 100}, {90, 30, 50, 60, 166},
    };
    for (const Case& c : kCases)
        EXPECT_NEAR(GameStatus::StarBarPercent(c.x, c.target, c.star2, c.star3), c.percent, 0.01f) << c.x;
}

TEST(GameStatusStars, EqualOrMissingThresholdsGiveAFiniteRisingBar)
{
    struct Thresholds { int target, star2, star3; };
    // Equal neighbours leave a gap of 0 to divide by, and falling ones a negative gap. For each
    // set the bar must stay finite and must not drop as the money grows.
    const Thresholds kBroken[] = {
        {0, 0, 0}, {50, 50, 50}, {0, 50, 60}, {30, 30, 60}, {30, 60, 60}, {50, 30, 60}, {60, 50, 40},
        {0, 0, 60}, {-5, -5, -5},
    };
    for (const Thresholds& t : kBroken) {
        SCOPED_TRACE(testing::Message() << t.target << "/" << t.star2 << "/" << t.star3);
        // Below any percentage expected, so the first value, at 0 money, passes the comparison.
        float previous = -1.0f;
        for (int x = 0; x <= 200; ++x) {
            const float bar = GameStatus::StarBarPercent(float(x), t.target, t.star2, t.star3);
            ASSERT_TRUE(std::isfinite(bar)) << x;
            ASSERT_GE(bar, previous) << x;
            previous = bar;
        }
    }
}

TEST(GameStatusStars, BrokenThresholdsStillLightStarsWithoutCrashing)
{
    LevelFixture fixture;
    fixture.WriteLevel(2, 1, 300, 40, 40, 40, {});
    TestDriver& game = fixture.Game();
    GameStatus* status = TestSceneGame::Run(game, 2, 1)->GetGameStatus();
    // 39 is one short of the shared threshold of 40, and the next unit has to light all three
    // stars together.
    status->UpdataGameMoney(39);
    game.StepSeconds(0.7f);
    EXPECT_FALSE(status->IsStarShown(0));
    status->UpdataGameMoney(1);
    game.StepSeconds(0.7f);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(status->IsStarShown(i));
    EXPECT_TRUE(std::isfinite(status->GetMoneyBar()->getPercentage()));
}
