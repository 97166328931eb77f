#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/GoodsLevelRecord.h"

#include "engine/Types.h"
#include "support/LevelFixture.h"

class GamePeople;
class SceneGame;

// A level of one map run over the level fixture, and what a kitchen's
// scenarios do to it. Points are the kitchen layout's; on the default
// 1280-wide screen they are world points too.
class KitchenLevelDriver
{
public:
    explicit KitchenLevelDriver(int map) : m_map(map) {}

    TestDriver& Game() { return fixture.Game(); }
    SceneGame* Level() const { return m_level; }
    int Map() const { return m_map; }

    // Copies a file of the package into the fixture's folder, read first.
    void CopyFromPackage(const std::string& name) const;
    // The package's kitchen records, level rows and file of this level.
    void CopyPackageLevel(int level) const;
    // Goods open and the level reached, as the game leaves them once this level opens.
    void ReachLevel(int level) const;
    // The package's station records of the map (level 0 of each, read by
    // every upgrade level) with one field of a goods changed ("MakeTime",
    // "Num", "GamePrice", "ClearLevel" ...); later calls add to earlier ones.
    void SetGoods(int goods, const std::string& field, int value);
    // Runs the level scene; nothing steps yet.
    SceneGame* Run(int level);
    // Writes this level's file (its seconds and customers), runs it and, when
    // asked, steps past the start so touches reach the kitchen.
    SceneGame* RunWrittenLevel(int level, const std::vector<FixtureCustomer>& customers, int seconds,
                               bool stepPastStart);
    // The same with the package's own level row and level file.
    SceneGame* RunPackageLevel(int level, bool stepPastStart);
    // The drag has ended and nothing flies home any more.
    bool Settle();

    bool StepUntil(const std::function<bool()>& done, float seconds) { return Game().StepUntil(done, seconds); }

    // The waiting customer with this order's first dish, null if none.
    GamePeople* Waiting(int dish) const;
    int WaitingCount() const;
    // Taps the money the customer left and returns what the level earned by it.
    int Collect(GamePeople* people);
    // Picks up at from and lets go where the held item lands on to.
    void DropOn(const engine::Vec2& from, const engine::Vec2& to);

    LevelFixture fixture;

protected:
    int m_map;
    SceneGame* m_level = nullptr;   // child of the running scene

private:
    std::map<int, GoodsLevelRecord> m_records;   // read on the first SetGoods
};
