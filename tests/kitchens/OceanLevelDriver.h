#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/GoodsLevelRecord.h"
#include "engine/Types.h"
#include "support/LevelFixture.h"

class GameLayerOcean;
class GamePeople;
class SceneGame;
class TeachOceanLayer;

// A level of map 3 run over the level fixture on the package's pictures,
// kitchen records and recipes, and what the ocean's scenarios do to it.
class OceanLevelDriver
{
public:
    static constexpr int kMap = 3;

    TestDriver& Game() { return fixture.Game(); }
    SceneGame* Level() const { return m_level; }
    GameLayerOcean* Ocean() const;
    TeachOceanLayer* Teach() const;

    // Changes a goods' record on every upgrade level before the level starts.
    void EditGoods(int goods, const std::function<void(GoodsLevelRecord&)>& edit);
    // Goods open and the level reached as the game leaves them once this
    // level opens; the tutorials of earlier levels are done.
    static void ReachLevel(int level);
    // The level with these customers (a 300 s clock), stepped to serving.
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers);
    // The package's own level row and file, the level reached as in Start;
    // nothing steps yet.
    SceneGame* StartPackageLevel(int level);

    bool StepUntil(const std::function<bool()>& done, float seconds) { return Game().StepUntil(done, seconds); }
    // Steps until this many seconds after the level was built.
    void StepTo(float seconds) { fixture.StepTo(seconds); }
    // The waiting customer with this order's first dish, null if none.
    GamePeople* Waiting(int dish) const;
    // Picks up at from and lets go where the held item lands on to.
    void DropOn(const engine::Vec2& from, const engine::Vec2& to);
    // Lets go so that the item lands on the customer.
    void DropOnCustomer(const engine::Vec2& from, const GamePeople* customer);
    // Casts, waits for the bite, lands the catch and waits until it is in
    // its trough (or lost); false when no bite came.
    bool CatchOne();
    // Steps until nothing is held or flying home.
    bool UntilIdle();

    LevelFixture fixture;
    // Runs once the level is reached, before the level is built.
    std::function<void()> beforeLevel;

private:
    void WriteKitchen() const;

    std::map<int, std::function<void(GoodsLevelRecord&)>> m_edits;
    SceneGame* m_level = nullptr;   // child of the running scene
};
