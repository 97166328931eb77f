#pragma once

#include <functional>
#include <string>

#include "engine/Types.h"
#include "support/LevelFixture.h"

class GameLayerHouse;
class GamePeople;
class SceneGame;
class TeachHouseLayer;

// A level of map 1 run over the level fixture, and what the house's
// scenarios do to it. Points are the kitchen layout's; on the default
// 1280-wide screen they are world points too.
class HouseLevelDriver
{
public:
    TestDriver& Game() { return fixture.Game(); }
    SceneGame* Level() const { return m_level; }
    GameLayerHouse* House() const;
    TeachHouseLayer* Teach() const;
    // The running tutorial's step.
    int TeachStep() const;

    // Copies a file of the package into the fixture's folder, read first.
    void CopyFromPackage(const std::string& name) const;
    // The package's kitchen records, level rows and file of this level.
    void CopyPackageLevel(int level) const;
    // Goods open and the level reached, as the game leaves them once this level opens.
    static void ReachLevel(int level);
    // Runs the level scene; nothing steps yet.
    SceneGame* Run(int level);

    bool StepUntil(const std::function<bool()>& done, float seconds) { return Game().StepUntil(done, seconds); }

    // The waiting customer with this order's first dish, null if none.
    GamePeople* Waiting(int dish) const;
    int WaitingCount() const;
    // Picks up at from and lets go where the held item lands on to.
    void DropOn(const engine::Vec2& from, const engine::Vec2& to);

    LevelFixture fixture;

protected:
    SceneGame* m_level = nullptr;   // child of the running scene
};
