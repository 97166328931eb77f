#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/GoodsLevelRecord.h"
#include "engine/Types.h"
#include "kitchens/HouseLevelDriver.h"

// A real level of map 1 over the level fixture: the house kitchen's records
// and hit-box pictures of known sizes written to the fixture's folder, which
// is searched before the package.
class HouseLevel : public HouseLevelDriver
{
public:
    HouseLevel();

    // Level-0 record of a goods (every level of it reads the same).
    void SetGoods(int goods, const GoodsLevelRecord& record);
    static GoodsLevelRecord Record(int makeTime, int badTime, int num, int price);
    // Bool "Game_Big1_Goods%d_Save_Lock" true for each.
    static void Open(const std::vector<int>& goods);

    // Writes the records and the level, runs the level scene and steps past
    // the start, so touches reach the kitchen.
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers, int seconds = 300);

    // Touch helpers at layout points.
    void Tap(const engine::Vec2& at) { Game().Tap(at); }
    void Drag(const engine::Vec2& from, const engine::Vec2& to) { Game().Drag(from, to); }

    // The picture sizes the tests aim by.
    static constexpr float kTrashSize = 100;

private:
    void WriteKitchen() const;
    void WritePicture(const std::string& name, int width, int height) const;

    std::map<int, GoodsLevelRecord> m_records;
};
