/*
 * Plays boss level 20 from its start to the result panel, on level data the test writes itself.
 * One polled lambda acts as the player: on each call it reads the boss's state and answers the
 * rhythm game first, then wakes the boss, then serves its order, and only then the wave customers.
 * The counters it keeps and the panels found on the level are checked once it reports the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "engine/Services.h"
#include "engine/Sprite.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "kitchens/vortex/VortexGoodsVeggieWork.h"
#include "kitchens/vortex/VortexLevelDriver.h"
#include "kitchens/vortex/VortexPoints.h"
#include "level/GameOver.h"
#include "level/GamePeople.h"
#include "level/GamePeopleBoss.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"
#include "support/ScriptedKitchen.h"

using namespace vortex_layout;

namespace {

// Every boss order is boards 1 and 2 (greens, tomato); the waves order greens.
void WriteBossLevel(const LevelFixture& fixture, int level)
{
    std::ostringstream scene;
    scene << "Level,Seconds,Target,TwoStar,ThreeStar\n";
    // Rows 1 to level are all written, so for level 20 there are twenty equal rows and the last is
    // the one played.
    for (int row = 1; row <= level; ++row)
        scene << row << ",3000,50,100,150\n";
    fixture.Write("Data/SceneData/Scene_5_Data.csv", scene.str());
    std::ostringstream file;
    file << "Id,Show,Food1,Food2,Food3,Dishes,Time,Gap,Kind,Spare9,Spare10,BossFood1,BossFood2,BossFood3,"
            "Spare14,RageFood1,RageFood2,RageFood3\n";
    // Rows 1 to 10 carry boss orders; rows 11 to 15 hold only the wave's order of dish 1.
    for (int n = 1; n <= 15; ++n) {
        file << n << ",1,1,0,0,1,0,0,3,0,0,";
        // Seven columns from BossFood1 on: the boss orders 1 then 2, and 2 then 1 in its rage, so
        // both orders need the same two boards.
        file << (n <= 10 ? "1,2,0,0,2,1,0\n" : "0,0,0,0,0,0,0\n");
    }
    fixture.Write("Data/Level_5_Vortex/Vortex_Level/F_Level_" + std::to_string(level) + ".csv", file.str());
}

int Results(const SceneGame* level)
{
    int open = 0;
    for (engine::Node* child : level->getChildren())
        open += dynamic_cast<GameOver*>(child) ? 1 : 0;
    return open;
}

} // namespace

TEST(VortexBossScenario, BossLevelTwentyIsPlayedOnTheKitchenToOneResult)
{
    VortexLevelDriver vortex;
    WriteBossLevel(vortex.fixture, 20);
    // A fixed seed makes the random choices the same on each run.
    engine::Services::srand(2026);
    vortex.ReachLevel(20);
    SceneGame* level = vortex.Run(20);
    ASSERT_NE(level, nullptr);
    GameLayerVortex* kitchen = vortex.Vortex();
    ASSERT_NE(kitchen, nullptr);
    vortex.Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    ASSERT_TRUE(level->IsBossLevel());
    GamePeopleBoss* boss = level->GetBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getParent(), kitchen) << "the boss and its progress icons live on the kitchen";
    EXPECT_EQ(boss->GetProgressIcon(0)->getParent(), kitchen);

    // A board with one vegetable of this dish (1 greens, 2 tomato), let go on whoever wants it.
    auto serveBoard = [&](int dish, const engine::Vec2& finger) {
        // Dish 1 takes goods 7 and dish 2 goods 8, hence the 6.
        vortex.PutOnBoard(6 + dish);
        ASSERT_EQ(kitchen->GetVeggieWork()->GetFoodNeed(), dish);
        vortex.Game().Drag(kBoard, finger);
        vortex.Settle();
        if (kitchen->GetVeggieWork()->GetFoodNeed() != -1)
            kitchen->GetVeggieWork()->DeleteGoodsWork();   // nobody took it: start afresh
    };

    int bossDishes = 0;
    int phasesSeen = 0;
    const bool done = vortex.StepUntil([&] {
        if (Results(level) > 0)
            return true;
        // A dish still on its way would make the kitchen's state stale, so nothing is decided
        // until it has landed.
        if (kitchen->IsMoveBusy())
            return false;
        phasesSeen = std::max(phasesSeen, boss->GetPhase());
        if (boss->IsRhythmOn()) {
            const float gap = std::fabs(boss->GetRhythmCursor()->getPositionY() - boss->GetRhythmTarget()->getPositionY());
            if (gap <= 20)
                vortex.Game().Tap(TestDriver::WorldCenter(boss->GetHitArea()));
            // While the rhythm game is on no dish is offered, whether or not this call tapped.
            return false;
        }
        if (boss->IsAsleep()) {
            vortex.Game().Tap(TestDriver::WorldCenter(boss->GetHitArea()));
            return false;
        }
        if (boss->IsBoxUp() && boss->GetOrder()) {
            for (int slot = 0; slot < PeopleNeedFood::kSlots; ++slot) {
                const int dish = boss->GetOrder()->GetFoodId(slot);
                if (dish == 1 || dish == 2) {
                    serveBoard(dish, TestDriver::WorldCenter(boss->GetHitArea()) - kHeldLift);
                    ++bossDishes;
                    // One dish per call: the order is read afresh before the next one.
                    return false;
                }
            }
        }
        if (GamePeople* wave = vortex.Waiting(1)) {
            if (!wave->IsScared())
                serveBoard(1, FingerOver(wave));
        }
        return false;
    }, 900);
    ASSERT_TRUE(done) << "phase " << boss->GetPhase();
    EXPECT_EQ(phasesSeen, GamePeopleBoss::kPhases);
    // The count is of dishes offered, including any not taken, so it may exceed 20.
    EXPECT_GE(bossDishes, 20) << "two dishes in each of the ten orders";
    // Gives a wrongly opened second panel time to appear before the count.
    vortex.Game().StepSeconds(10);
    EXPECT_EQ(Results(level), 1);
    EXPECT_EQ(level->ResultOpenCount(), 1);
    for (engine::Node* child : level->getChildren()) {
        if (auto* over = dynamic_cast<GameOver*>(child)) {
            EXPECT_TRUE(over->IsWon()) << level->GetGameStatus()->GetEarnedMoney();
        }
    }
}
