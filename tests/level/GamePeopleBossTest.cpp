/*
 * Plays the boss level of map 5 on files written by the fixture and checks the boss's phases, its
 * dishes and the single result at the end. Start writes the tables and runs the scene; the tests
 * then alternate between waiting for a phase with StepUntil and playing it with PlayPhase, which
 * hits the rhythm games and serves both orders. A test about a later phase has to play the earlier
 * ones first. The BossRules tests need no level, as they call static functions with plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "level/GameOver.h"
#include "level/GamePeople.h"
#include "level/GamePeopleBoss.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/LevelFixture.h"

namespace {

// Every boss order is dishes 1 and 2 (10 each at the kitchen's price); in a
// rage the unserved dishes turn into dish 4 and 5.
constexpr int kOrderDishes[2] = {1, 2};
constexpr int kRageDishes[2] = {4, 5};

class BossTest : public ::testing::Test
{
protected:
    // Map 5's boss level on the stand-in kitchen; target 200, two stars 250, three 300.
    SceneGame* Start(int level = 20, int seconds = 3000)
    {
        // The default of 3000 s keeps the end of the clock away from the waits in the tests, which
        // last at most 120 s each.
        std::ostringstream scene;
        scene << "Level,Seconds,Target,TwoStar,ThreeStar\n";
        for (int row = 1; row <= level; ++row)
            scene << row << "," << seconds << ",200,250,300\n";
        fixture.Write("Data/SceneData/Scene_5_Data.csv", scene.str());

        std::ostringstream file;
        file << "Id,Show,Food1,Food2,Food3,Dishes,Time,Gap,Kind,Spare9,Spare10,BossFood1,BossFood2,BossFood3,"
                "Spare14,RageFood1,RageFood2,RageFood3\n";
        // Fifteen rows feed the customers: 3 in the first wave and 3 more after each of phases 1
        // to 4. The first ten also carry boss dishes, two orders for each of five phases.
        for (int n = 1; n <= 15; ++n) {
            file << n << ",1,1,0,0,1,0,0,0,0,0,";
            if (n <= 10)
                file << kOrderDishes[0] << "," << kOrderDishes[1] << ",0,0," << kRageDishes[0] << ","
                     << kRageDishes[1] << ",0\n";
            else
                file << "0,0,0,0,0,0,0\n";
        }
        fixture.Write("Data/Level_5_Vortex/Vortex_Level/F_Level_" + std::to_string(level) + ".csv", file.str());
        fixture.Write("Data/Level_5_Vortex/Vortex_Level/F_5_NeedFood.csv",
                      "Dish,Greens7,Tomato8,Wheat9,Beef10,Fowl11,Bread12,Seaweed13\n1,1,0,0\n2,0,1,0\n3,0,0,1\n"
                      "4,2,0,0\n5,0,2,0\n");
        fixture.WriteKitchen(5, 10);
        // Seeded before the scene is built, so that random draws repeat from run to run.
        engine::Services::srand(2026);
        engine::Scene* running = SceneGame::scene(5, level, 5);
        fixture.Game().RunScene(running);
        m_level = LevelFixture::LevelOf(running);
        return m_level;
    }

    // Null until the level has brought the boss in, which is why the first wait of a test checks
    // Boss() before it calls PhaseStarted().
    GamePeopleBoss* Boss() const { return m_level ? m_level->GetBoss() : nullptr; }

    bool StepUntil(const std::function<bool()>& done, float limit = 120.0f)
    {
        return fixture.Game().StepUntil(done, limit);
    }

    float RhythmGap() const
    {
        return std::fabs(Boss()->GetRhythmCursor()->getPositionY() - Boss()->GetRhythmTarget()->getPositionY());
    }

    // A tap on the boss when the cursor is within (hit) or far from (miss) the target.
    void RhythmTap(bool hit)
    {
        // A failed ASSERT leaves this helper and not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_TRUE(Boss()->IsRhythmOn());
        // Gaps between 25 and 60 are passed over, so that a tap is clearly a hit or a miss and
        // does not hang on the exact edge.
        ASSERT_TRUE(StepUntil([&] { return hit ? RhythmGap() <= 25.0f : RhythmGap() >= 60.0f; }, 5.0f));
        fixture.Game().Tap(Boss()->GetHitArea());
    }

    // Serves every open dish of the box, as the scene does with held dishes.
    void ServeOrder()
    {
        ASSERT_TRUE(StepUntil([&] { return Boss()->IsBoxUp(); }, 5.0f));
        fixture.Game().StepSeconds(0.3f);
        PeopleNeedFood* order = Boss()->GetOrder();
        ASSERT_NE(order, nullptr);
        // The dish numbers are copied out first because serving changes the slots, where a served
        // one reads -1. The order itself is not touched again once serving begins.
        std::vector<int> dishes;
        for (int slot = 0; slot < PeopleNeedFood::kSlots; ++slot)
            if (order->GetFoodId(slot) > 0)
                dishes.push_back(order->GetFoodId(slot));
        for (int dish : dishes)
            EXPECT_TRUE(Boss()->PeopleOrAddMoonLeave(true, dish));
    }

    // Plays the phase that has just started: rhythm games hit, both orders served.
    void PlayPhase()
    {
        const int phase = Boss()->GetPhase();
        const bool rhythm = GamePeopleBoss::PhaseHasRhythm(m_level->GetLevel(), phase);
        // In a rhythm phase each of the two orders has a rhythm game of its own, which must be hit
        // before the box comes up.
        for (int order = 0; order < 2; ++order) {
            if (rhythm) {
                ASSERT_TRUE(StepUntil([&] { return Boss()->IsRhythmOn(); }, 5.0f));
                RhythmTap(true);
            }
            ServeOrder();
        }
    }

    // The number alone is not enough: the boss's figure must be there as well. Boss() must not be
    // null here.
    bool PhaseStarted(int phase) const { return Boss()->GetPhase() == phase && Boss()->GetFigure(); }

    int Results() const
    {
        int open = 0;
        for (engine::Node* child : m_level->getChildren())
            open += dynamic_cast<GameOver*>(child) ? 1 : 0;
        return open;
    }

    LevelFixture fixture;
    SceneGame* m_level = nullptr;
};

} // namespace

TEST(BossRules, PhaseSwitchesByLevel)
{
    struct Row { int phase; bool rhythm20, sleep20, rage20, rhythm40, sleep40, rage40; };
    // Level 20 has rhythm in phases 2 and 5, sleep in 3 and rage in 4 and 5. Level 40 has rhythm
    // in 1 and 5, sleep in 2, 4 and 5, and rage in 3, 4 and 5.
    const Row kRows[] = {
        {1, 0, 0, 0, 1, 0, 0}, {2, 1, 0, 0, 0, 1, 0}, {3, 0, 1, 0, 0, 0, 1},
        {4, 0, 0, 1, 0, 1, 1}, {5, 1, 0, 1, 1, 1, 1},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.phase);
        EXPECT_EQ(GamePeopleBoss::PhaseHasRhythm(20, r.phase), r.rhythm20);
        EXPECT_EQ(GamePeopleBoss::PhaseHasSleep(20, r.phase), r.sleep20);
        EXPECT_EQ(GamePeopleBoss::PhaseHasRage(20, r.phase), r.rage20);
        EXPECT_EQ(GamePeopleBoss::PhaseHasRhythm(40, r.phase), r.rhythm40);
        EXPECT_EQ(GamePeopleBoss::PhaseHasSleep(40, r.phase), r.sleep40);
        EXPECT_EQ(GamePeopleBoss::PhaseHasRage(40, r.phase), r.rage40);
    }
    EXPECT_FALSE(GamePeopleBoss::PhaseHasRhythm(20, 6)) << "no phase past the fifth";
}

TEST(BossRules, TipAndPiles)
{
    struct Tip { int total, left, maximum; float window, money; int tip; };
    // The full tip is 40 % of the total. In the first row two thirds of 36 is 24, so 30 left is 6
    // s into a 12 s window, and half of 40 pays 20. In the third row 12 s of a window doubled to
    // 24 s gives the same 20.
    const Tip kTips[] = {
        {100, 30, 36, 1.0f, 1.0f, 20},    // d = 6 of a 12 s window
        {100, 24, 36, 1.0f, 1.0f, 0},     // the top third is spent
        {100, 36, 36, 2.0f, 1.0f, 20},    // a wider window only widens the divisor
        {100, 30, 36, 0.0f, 1.0f, 0},     // an empty window pays nothing
        {100, 2, 2, 1.0f, 1.0f, 0},       // no third at all
    };
    for (const Tip& t : kTips)
        EXPECT_EQ(GamePeopleBoss::BossTip(t.total, t.left, t.maximum, t.window, t.money), t.tip)
            << t.left << "/" << t.maximum << " window " << t.window;

    struct Piles { int pool, target, star3, piles; };
    // A pool equal to the target gives 1 pile, one between the target and the three-star money 3,
    // and one above that 5. With both limits at 0 a pool of 1 is already above them.
    const Piles kPiles[] = {{5000, 3000, 6000, 3}, {6001, 3000, 6000, 5}, {3000, 3000, 6000, 1}, {1, 0, 0, 5}};
    for (const Piles& p : kPiles)
        EXPECT_EQ(GamePeopleBoss::PileCount(p.pool, p.target, p.star3), p.piles) << p.pool;
}

TEST_F(BossTest, ScriptedLevelRunsFivePhasesToOneResult)
{
    ASSERT_NE(Start(), nullptr);
    fixture.Game().StepSeconds(7.0f);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(m_level->customersPlaced, 3) << "the first wave";
    EXPECT_EQ(Boss()->GetPhase(), 0);
    fixture.Game().StepSeconds(3.6f);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m_level->GetPeople(i)->IsScared()) << "the boss scares the first wave away at 7 s";

    for (int phase = 1; phase <= GamePeopleBoss::kPhases; ++phase) {
        SCOPED_TRACE(phase);
        ASSERT_TRUE(StepUntil([&] { return PhaseStarted(phase); }));
        // The step is odd while a phase runs and even once the wave after it is placed: phase 2
        // runs at 3 and its wave brings 4.
        EXPECT_EQ(Boss()->GetProgressStep(), 2 * phase - 1);
        EXPECT_EQ(Boss()->GetMaxPatience(), GamePeopleBoss::PhaseHasRage(20, phase) ? 24 : 33);
        PlayPhase();
        // Each order takes the next row of the level file, so the fifth phase ends on row 10, the
        // last one with boss dishes.
        EXPECT_EQ(Boss()->GetOrderRow(), 2 * phase);
        // No wave follows the last phase. After phase 4 the count reaches 3 + 3 * 4 = 15, which is
        // all the rows Start wrote.
        if (phase < GamePeopleBoss::kPhases) {
            ASSERT_TRUE(StepUntil([&] { return m_level->customersPlaced == 3 + 3 * phase; }, 10.0f)) << "a wave";
            EXPECT_EQ(Boss()->GetProgressStep(), 2 * phase);
        }
    }
    // Ten orders of 20 served at once, each with the full tip of 8.
    EXPECT_EQ(m_level->bossMoneyPool, 280);
    EXPECT_EQ(m_level->heroExpEarned, 80);
    ASSERT_TRUE(StepUntil([&] { return Boss()->ArePilesShown(); }, 10.0f));
    EXPECT_EQ(Boss()->GetPileCount(), 3) << "between the target and the three-star money";
    ASSERT_TRUE(StepUntil([&] { return Results() == 1; }, 10.0f));
    EXPECT_EQ(m_level->GetGameStatus()->GetEarnedMoney(), 280);
    for (engine::Node* child : m_level->getChildren())
        if (auto* over = dynamic_cast<GameOver*>(child)) {
            EXPECT_TRUE(over->IsWon());
            // 280 passes the 250 for two stars and falls short of the 300 for three.
            EXPECT_EQ(over->GetStars(), 2);
        }
    fixture.Game().StepSeconds(10.0f);
    EXPECT_EQ(Results(), 1);
    EXPECT_EQ(m_level->ResultOpenCount(), 1);
}

TEST_F(BossTest, FiveRhythmMissesEndTheLevelAngryOnce)
{
    ASSERT_NE(Start(), nullptr);
    // On level 20 phase 1 has no rhythm game, so it is played through to reach phase 2, the first
    // that has one.
    ASSERT_TRUE(StepUntil([&] { return Boss() && PhaseStarted(1); }));
    PlayPhase();
    ASSERT_TRUE(StepUntil([&] { return PhaseStarted(2); }));
    ASSERT_TRUE(StepUntil([&] { return Boss()->IsRhythmOn(); }, 5.0f));
    for (int miss = 1; miss <= GamePeopleBoss::kRhythmMisses; ++miss) {
        SCOPED_TRACE(miss);
        RhythmTap(false);
        EXPECT_EQ(Boss()->GetRhythmMisses(), miss);
        EXPECT_EQ(Boss()->IsRhythmOn(), miss < GamePeopleBoss::kRhythmMisses);
    }
    EXPECT_EQ(Boss()->GetFace(), GamePeopleBoss::kFaceLeave);
    ASSERT_TRUE(StepUntil([&] { return m_level->IsLevelOver(); }, 5.0f));
    // A second end from the boss and the clock's end change nothing.
    Boss()->SummonMonster(true);
    Boss()->GameOverBossLeave();
    ASSERT_TRUE(StepUntil([&] { return Results() == 1; }, 5.0f));
    fixture.Game().StepSeconds(5.0f);
    EXPECT_EQ(Results(), 1);
    EXPECT_EQ(m_level->ResultOpenCount(), 1);
    // Two orders of 20 with a tip of 8 each make 56, and the misses take nothing from it.
    EXPECT_EQ(m_level->bossMoneyPool, 56) << "the first phase's two orders";
}

TEST_F(BossTest, ARhythmHitRaisesTheOrder)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Boss() && PhaseStarted(1); }));
    PlayPhase();
    ASSERT_TRUE(StepUntil([&] { return PhaseStarted(2); }));
    ASSERT_TRUE(StepUntil([&] { return Boss()->IsRhythmOn(); }, 5.0f));
    EXPECT_FALSE(Boss()->IsBoxUp());
    // The miss comes first so that the hit has a count to clear.
    RhythmTap(false);
    RhythmTap(true);
    EXPECT_FALSE(Boss()->IsRhythmOn());
    EXPECT_EQ(Boss()->GetRhythmMisses(), 0) << "a hit clears the misses";
    fixture.Game().StepSeconds(0.7f);
    EXPECT_TRUE(Boss()->IsBoxUp());
    // Rows 1 and 2 went to phase 1, so the first order of phase 2 is row 3, and the miss used up
    // none.
    EXPECT_EQ(Boss()->GetOrderRow(), 3);
}

TEST_F(BossTest, SleepingBossRefusesDishesUntilEightTapsWakeIt)
{
    ASSERT_NE(Start(), nullptr);
    for (int phase = 1; phase <= 2; ++phase) {
        ASSERT_TRUE(StepUntil([&] { return Boss() && PhaseStarted(phase); }));
        PlayPhase();
    }
    ASSERT_TRUE(StepUntil([&] { return PhaseStarted(3); }));
    ASSERT_TRUE(StepUntil([&] { return Boss()->IsBoxUp(); }, 5.0f));
    // The two waits end 9.9 s and 10.1 s after the box was seen up, on either side of the 10 s
    // limit.
    fixture.Game().StepSeconds(9.9f);
    EXPECT_FALSE(Boss()->IsAsleep());
    fixture.Game().StepSeconds(0.2f);
    ASSERT_TRUE(Boss()->IsAsleep()) << "asleep 10 s after the box came up";
    EXPECT_EQ(Boss()->GetFace(), GamePeopleBoss::kFaceAsleep);
    // The same dish is refused here and taken after waking, which shows that the refusal left the
    // order as it was.
    EXPECT_FALSE(Boss()->PeopleOrAddMoonLeave(true, kOrderDishes[0]));
    for (int tap = 1; tap <= GamePeopleBoss::kWakeTaps; ++tap) {
        // Checked before the last tap too, so one tap too few must not wake the boss.
        EXPECT_TRUE(Boss()->IsAsleep()) << tap;
        fixture.Game().Tap(Boss()->GetHitArea());
    }
    EXPECT_FALSE(Boss()->IsAsleep());
    EXPECT_EQ(Boss()->GetFace(), GamePeopleBoss::kFaceCalm);
    EXPECT_TRUE(Boss()->PeopleOrAddMoonLeave(true, kOrderDishes[0]));
}

TEST_F(BossTest, RageChangesTheUnservedDishesOnceWhenTheBarTurnsRed)
{
    ASSERT_NE(Start(), nullptr);
    // PlayPhase serves 0.3 s after it sees the box up, well inside the 10 s that would put the
    // boss to sleep in phase 3.
    for (int phase = 1; phase <= 3; ++phase) {
        ASSERT_TRUE(StepUntil([&] { return Boss() && PhaseStarted(phase); }));
        PlayPhase();
    }
    ASSERT_TRUE(StepUntil([&] { return PhaseStarted(4); }));
    ASSERT_TRUE(StepUntil([&] { return Boss()->IsBoxUp(); }, 5.0f));
    EXPECT_EQ(Boss()->GetFace(), GamePeopleBoss::kFaceRage) << "a rage phase looks angry from the start";
    EXPECT_EQ(Boss()->GetMaxPatience(), 24);
    EXPECT_TRUE(Boss()->PeopleOrAddMoonLeave(true, kOrderDishes[0]));
    // Red at the last third: 8 s left of 24 (the served dish gave nothing above the maximum).
    ASSERT_TRUE(StepUntil([&] { return Boss()->IsOrderChanged(); }, 20.0f));
    EXPECT_EQ(Boss()->GetFace(), GamePeopleBoss::kFaceRageChange);
    PeopleNeedFood* order = Boss()->GetOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetFoodId(0), -1) << "served slots stay served";
    // The change goes slot by slot: slot 1 held dish 2 and now asks for dish 5, the second rage
    // dish.
    EXPECT_EQ(order->GetFoodId(1), kRageDishes[1]);
}
