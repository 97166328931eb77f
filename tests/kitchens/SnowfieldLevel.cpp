/*
 * Plays map 4 for the tests by writing its data files, running the scene and turning kitchen steps
 * into touches with checked results. The constructor copies the kitchen records and recipes in,
 * and Start or StartPackageLevel then builds the scene and sets m_level, which the kitchen,
 * tutorial and status lookups and the touch helpers go through. Records therefore have to be
 * changed before the start, and the helpers used after it. A pie goes through FillCrust,
 * BakeInOven and CutOnBoard in that order, then SetOutBowls and PlateSlice make a dish for
 * ServeTo.
 */
#include "kitchens/SnowfieldLevel.h"

#include "data/DataGame.h"
#include "data/DataReadGame.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "kitchens/KitchenCsv.h"
#include "kitchens/SnowfieldPoints.h"
#include "kitchens/snowfield/GameLayerSnowfield.h"
#include "kitchens/snowfield/SnowfieldGoodsFireball.h"
#include "kitchens/snowfield/SnowfieldGoodsMianbing.h"
#include "kitchens/snowfield/SnowfieldGoodsOven.h"
#include "kitchens/snowfield/SnowfieldGoodsPanzi.h"
#include "kitchens/snowfield/TeachSnowfieldLayer.h"
#include "kitchens/KitchenChargeStock.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/PeopleNeedFood.h"
#include "level/SceneGame.h"

namespace {

std::string KitchenFile()
{
    return std::string(DataGame::MapDataDir(SnowfieldLevel::kMap)) + "/Kitchen_4.csv";
}

} // namespace

SnowfieldLevel::SnowfieldLevel()
{
    fixture.CopyFromPackage(KitchenFile());
    fixture.CopyFromPackage(DataGame::MapInfo(kMap)->recipeFile);
    DataReadGame data;
    data.ReadKitchenData(kMap);
    // Keeps only the first upgrade level's record of each goods, so every file WriteKitchen writes
    // is built from these alone.
    for (int g = 0; g < DataGame::GoodsCountByMap(kMap); ++g)
        m_records[g] = data.GoodsLevelTable[size_t(g)][0];
}

GameLayerSnowfield* SnowfieldLevel::Kitchen() const
{
    // Null until a level is started, and also when the level's kitchen is of another class. The
    // step helpers use the result unchecked, so they need a started level.
    return m_level ? dynamic_cast<GameLayerSnowfield*>(m_level->GetKitchenLayer()) : nullptr;
}

TeachSnowfieldLayer* SnowfieldLevel::Teach() const
{
    return Kitchen() ? Kitchen()->GetTeachLayer() : nullptr;
}

GameStatus* SnowfieldLevel::Status() const
{
    return m_level ? m_level->GetGameStatus() : nullptr;
}

int SnowfieldLevel::TeachStep() const
{
    // Real steps must be told apart from having no tutorial layer at all, hence -1 when any link
    // of the chain is null.
    return Teach() ? Teach()->GetTeachStep() : -1;
}

void SnowfieldLevel::SetGoods(int goods, const std::string& field, int value)
{
    // The whole file is rewritten on each call from the kept records, so several calls before
    // Start add up instead of replacing one another.
    m_records[goods].SetField(GoodsLevelRecord::FieldIndex(field), value);
    WriteKitchen();
}

void SnowfieldLevel::WriteKitchen() const
{
    fixture.Write(KitchenFile(), KitchenCsv(DataGame::GoodsCountByMap(kMap), m_records, true));
}

void SnowfieldLevel::ReachLevel(int level)
{
    DataReadGame data;
    data.ClearGoodsLock(kMap, level, false);
    engine::SettingsStore::getInstance()->setInt("Game_Scene_4_Level", level);
}

SceneGame* SnowfieldLevel::Start(int level, const std::vector<FixtureCustomer>& customers, int seconds)
{
    ReachLevel(level);
    fixture.WriteLevel(kMap, level, seconds, 10, 20, 30, customers);
    Game().RunScene(SceneGame::scene(kMap, level, 5));
    // Has to follow RunScene, because the level is looked up in the scene that is now running.
    m_level = LevelFixture::LevelOf(Game().Scene());
    Game().StepSeconds(SceneGame::kServingStart + 0.1f);
    return m_level;
}

SceneGame* SnowfieldLevel::StartPackageLevel(int level)
{
    fixture.CopyFromPackage("Data/SceneData/Scene_4_Data.csv");
    fixture.CopyFromPackage(std::string(DataGame::LevelDataDir(kMap)) + "/F_Level_" + std::to_string(level) + ".csv");
    ReachLevel(level);
    Game().RunScene(SceneGame::scene(kMap, level, 5));
    m_level = LevelFixture::LevelOf(Game().Scene());
    return m_level;
}

void SnowfieldLevel::DropOn(const engine::Vec2& from, const engine::Vec2& to)
{
    // Callers give the point where the item should land, and the finger stops 50 lower: for the
    // board at (701, 186) it lets go at (701, 136).
    Game().Drag(from, to - kSnowLift);
}

::testing::AssertionResult SnowfieldLevel::Idle()
{
    GameLayerSnowfield* kitchen = Kitchen();
    if (!StepUntil([kitchen] { return !kitchen->IsMoveBusy(); }, 3))
        return ::testing::AssertionFailure() << "the kitchen stays busy";
    return ::testing::AssertionSuccess();
}

GamePeople* SnowfieldLevel::WaitForCustomer(int n, float seconds)
{
    return fixture.WaitForCustomer(m_level, n, seconds);
}

int SnowfieldLevel::Collect(GamePeople* people)
{
    // Money appears some time after serving, so the wait comes first. The result is a difference,
    // so earlier earnings don't count: 100 before and 115 after gives 15.
    if (!StepUntil([people] { return people->HasMoneyOnTable(); }, 5))
        return -1;
    const int before = Status()->GetEarnedMoney();
    Game().Tap(TestDriver::WorldCenter(people->GetMoneyNode()));
    return Status()->GetEarnedMoney() - before;
}

::testing::AssertionResult SnowfieldLevel::FillCrust(int fruitBin)
{
    SnowfieldGoodsMianbing* board = Kitchen()->GetMianbing();
    Tap(kCrustPile);
    if (!board->HasCrust())
        return ::testing::AssertionFailure() << "no crust on the board";
    DropOn(kBins[0], kBoard);
    // The cheese must have left the hand before the fruit is picked up, or the second drag would
    // start in a busy kitchen.
    if (!Idle())
        return ::testing::AssertionFailure() << "the cheese stays held";
    DropOn(kBins[fruitBin], kBoard);
    if (!Idle())
        return ::testing::AssertionFailure() << "the fruit stays held";
    // Bins 1 to 3 give pie kinds 5 to 7, so apple from bin 1 must show kind 5.
    if (board->GetCrustPieKind() != 4 + fruitBin)
        return ::testing::AssertionFailure() << "the crust is of pie kind " << board->GetCrustPieKind();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SnowfieldLevel::BakeInOven(int oven)
{
    SnowfieldGoodsOven* ovens = Kitchen()->GetOven();
    DropOn(kBoard, kOvens[oven]);
    if (ovens->GetState(oven) != SnowfieldGoodsOven::kRaw)
        return ::testing::AssertionFailure() << "oven " << oven << " holds no raw pie";
    KitchenChargeStock* fireballs = Kitchen()->GetFireball()->GetStock();
    if (!StepUntil([fireballs] { return fireballs->PresentCount() > 0; }, 15))
        return ::testing::AssertionFailure() << "no fireball came";
    DropOn(kFireballs, kOvens[oven]);
    if (ovens->GetState(oven) != SnowfieldGoodsOven::kBaking)
        return ::testing::AssertionFailure() << "the oven was not lit";
    // Stops as soon as the pie is seen done, which leaves the caller most of the time before it
    // burns.
    if (!StepUntil([ovens, oven] { return ovens->GetState(oven) == SnowfieldGoodsOven::kDone; }, 20))
        return ::testing::AssertionFailure() << "the pie was never done";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SnowfieldLevel::CutOnBoard(int oven)
{
    SnowfieldGoodsMianbing* board = Kitchen()->GetMianbing();
    DropOn(kOvens[oven], kBoard);
    if (!board->HasTablePie())
        return ::testing::AssertionFailure() << "the pie is not on the board";
    // The number of taps depends on the record's cut count, so the board is asked after each one.
    // The limit of 100 turns a cut that never ends into a failure.
    for (int tap = 0; tap < 100 && !board->IsCutFinished(); ++tap)
        Tap(kBoard);
    if (!board->IsCutFinished())
        return ::testing::AssertionFailure() << "the cutting never finished";
    if (!StepUntil([board] { return !board->HasTablePie(); }, 2))
        return ::testing::AssertionFailure() << "the cut pie stays on the board";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SnowfieldLevel::SetOutBowls()
{
    SnowfieldGoodsPanzi* bowls = Kitchen()->GetPanzi();
    int free = -1;
    // Takes the lowest free place, and one whose bowl is still being created counts as taken. On
    // an empty table the bowl therefore lands on place 0.
    for (int b = 0; b < bowls->GetNum() && free == -1; ++b)
        if (!bowls->IsPresent(b) && !bowls->IsBeingCreated(b))
            free = b;
    if (free == -1)
        return ::testing::AssertionFailure() << "no free bowl place";
    Tap(kBowls[free]);
    if (!StepUntil([bowls, free] { return bowls->IsPresent(free); }, 2))
        return ::testing::AssertionFailure() << "no bowl set out on place " << free;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SnowfieldLevel::PlateSlice(int vessel, int bowl)
{
    SnowfieldGoodsMianbing* board = Kitchen()->GetMianbing();
    const int before = board->SliceCount(vessel);
    DropOn(kVessels[vessel], kBowls[bowl]);
    if (!Idle())
        return ::testing::AssertionFailure() << "the slice stays held";
    // A refused slice flies back to its vessel, so the count is compared only after Idle: with 8
    // before, 7 means the bowl took it.
    if (board->SliceCount(vessel) != before - 1)
        return ::testing::AssertionFailure() << "bowl " << bowl << " did not take the slice";
    return ::testing::AssertionSuccess();
}

void SnowfieldLevel::ServeTo(const engine::Vec2& from, GamePeople* people)
{
    DropOn(from, TestDriver::WorldCenter(people->GetBody()));
}
