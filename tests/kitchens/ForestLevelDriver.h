#pragma once

#include <map>
#include <vector>

#include "data/GoodsLevelRecord.h"
#include "kitchens/KitchenLevelDriver.h"

class GameLayerForest;
class TeachForestLayer;

// A level of map 2 run over the level fixture: the package's kitchen records
// and recipes unless a test writes its own.
class ForestLevelDriver : public KitchenLevelDriver
{
public:
    ForestLevelDriver() : KitchenLevelDriver(2) {}

    GameLayerForest* Forest() const;
    TeachForestLayer* Teach() const;

    // The package's kitchen records and recipes, the goods open at the
    // level and the test's customers.
    void Prepare(int level, const std::vector<FixtureCustomer>& customers, int seconds = 300);
    // Runs the level scene past its start, so touches reach the kitchen.
    SceneGame* Begin(int level);
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers, int seconds = 300)
    {
        Prepare(level, customers, seconds);
        return Begin(level);
    }
    // The station of goods at an upgrade level (0 to 3).
    static void SetGoodsLevel(int goods, int level);
    // Kitchen records of the test instead of the package's: every goods
    // without one reads zero (all open from level 0).
    void UseRecords(const std::map<int, GoodsLevelRecord>& records) { m_records = records; }

private:
    std::map<int, GoodsLevelRecord> m_records;
};
