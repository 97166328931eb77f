#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/GoodsLevelRecord.h"
#include "engine/Types.h"
#include "support/LevelFixture.h"

class GameLayerSnowfield;
class GamePeople;
class GameStatus;
class SceneGame;
class TeachSnowfieldLayer;

// A level of map 4 over the level fixture, on the package's kitchen records
// and recipes (a test may change a goods' record first), and what the
// snowfield's scenarios do to it. Points are the kitchen layout's; on the
// default 1280-wide screen they are world points too.
class SnowfieldLevel
{
public:
    static constexpr int kMap = 4;

    SnowfieldLevel();

    TestDriver& Game() { return fixture.Game(); }
    SceneGame* Level() const { return m_level; }
    GameLayerSnowfield* Kitchen() const;
    TeachSnowfieldLayer* Teach() const;
    GameStatus* Status() const;
    int TeachStep() const;

    // A field of a goods' record at every upgrade level, before Start.
    void SetGoods(int goods, const std::string& field, int value);
    // Goods open and the level reached, as the game leaves them once this level opens.
    static void ReachLevel(int level);
    // The level with these customers, stepped past the start so touches
    // reach the kitchen.
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers, int seconds = 300);
    // The package's own level (its row and its customers); nothing steps yet.
    SceneGame* StartPackageLevel(int level);

    bool StepUntil(const std::function<bool()>& done, float seconds) { return Game().StepUntil(done, seconds); }
    void Tap(const engine::Vec2& at) { Game().Tap(at); }
    // Picks up at from and lets go where the held item lands on to.
    void DropOn(const engine::Vec2& from, const engine::Vec2& to);
    // Steps until a fly-back has ended and nothing is held.
    ::testing::AssertionResult Idle();

    // Customer number n once seated and showing its order.
    GamePeople* WaitForCustomer(int n, float seconds);
    // Taps the money the customer left: what the level earned by it, -1 if none.
    int Collect(GamePeople* people);

    // The pie chain, each step checked: a crust with cheese and the fruit of
    // bin fruitBin (1..3), into the oven, lit, baked, on the board and cut.
    ::testing::AssertionResult FillCrust(int fruitBin);
    ::testing::AssertionResult BakeInOven(int oven);
    ::testing::AssertionResult CutOnBoard(int oven);
    ::testing::AssertionResult SetOutBowls();
    // A slice of vessel v into bowl b.
    ::testing::AssertionResult PlateSlice(int vessel, int bowl);
    // Drops the held-at item on the customer's body.
    void ServeTo(const engine::Vec2& from, GamePeople* people);

    LevelFixture fixture;

private:
    void WriteKitchen() const;

    std::map<int, GoodsLevelRecord> m_records;
    SceneGame* m_level = nullptr;   // child of the running scene
};
