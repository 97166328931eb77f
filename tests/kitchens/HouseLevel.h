#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/GoodsLevelRecord.h"
#include "engine/Types.h"
#include "support/LevelFixture.h"

class GameLayerHouse;
class GamePeople;
class SceneGame;

// A real level of map 1 over the level fixture: the house kitchen's records
// and hit-box pictures of known sizes written to the fixture's folder, which
// is searched before the package. Layout points are the kitchen's own
// coordinates; on the default 1280-wide screen they are world points too.
class HouseLevel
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

    SceneGame* Level() const { return m_level; }
    GameLayerHouse* House() const;
    TestDriver& Game() { return m_fixture.Game(); }
    LevelFixture& Fixture() { return m_fixture; }

    // The waiting customer with this order's first dish, null if none.
    GamePeople* WaitingCustomer(int dish) const;
    // Steps until the condition holds or the seconds are up; true if it held.
    template <class Condition>
    bool StepUntil(Condition done, float seconds)
    {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            if (done())
                return true;
            Game().Step();
        }
        return done();
    }

    // Touch helpers at layout points.
    void Tap(const engine::Vec2& at) { Game().Tap(at); }
    void Drag(const engine::Vec2& from, const engine::Vec2& to) { Game().Drag(from, to); }

    // The picture sizes the tests aim by.
    static constexpr float kTrashSize = 100;

private:
    void WriteKitchen() const;
    void WritePicture(const std::string& name, int width, int height) const;

    LevelFixture m_fixture;
    std::map<int, GoodsLevelRecord> m_records;
    SceneGame* m_level = nullptr;   // child of the running scene
};
