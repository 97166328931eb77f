#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "support/LevelFixture.h"

class GameLayerVortex;
class GamePeople;
class SceneGame;
class TeachVortexLayer;

// A level of map 5 over the level fixture with the package's kitchen
// records and recipes, and what the vortex scenarios do to it.
class VortexLevelDriver
{
public:
    VortexLevelDriver();

    TestDriver& Game() { return fixture.Game(); }
    SceneGame* Level() const { return m_level; }
    GameLayerVortex* Vortex() const;
    TeachVortexLayer* Teach() const;

    // The package's kitchen records with these level-0 values of one goods
    // (every upgrade level reads the same); later calls add to earlier ones.
    void SetGoods(int goods, int makeTime, int badTime, int num);
    // Copies a file of the package into the fixture's folder, read first.
    void CopyFromPackage(const std::string& name) const;
    // Goods open and the top level, as the game leaves them once this level opens.
    static void ReachLevel(int level);
    // Writes the level, runs it and, unless told otherwise, steps past the
    // start so touches reach the kitchen.
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers, int seconds = 300,
                     bool stepPastStart = true);

    // Runs the level scene on the files written so far; nothing steps yet.
    SceneGame* Run(int level);
    // The same with the package's own level file and level row.
    SceneGame* StartPackageLevel(int level, bool stepPastStart = true);

    bool StepUntil(const std::function<bool()>& done, float seconds) { return Game().StepUntil(done, seconds); }
    // The drag has ended and nothing flies home any more.
    bool Settle();

    // The waiting customer whose order's first dish is this, null if none.
    GamePeople* Waiting(int dish) const;
    // Picks up at from and lets go where the held item lands on to.
    void DropOn(const engine::Vec2& from, const engine::Vec2& to);
    // Picks up at from and lets go over the customer.
    void Serve(const engine::Vec2& from, const GamePeople* customer);

    // Makes a dish the way a player does: vegetables of kinds 7 to 9 on the
    // board, or the pot's ingredients (meat grilled, bread baked, seaweed
    // grown as needed) cooked until the dish waits in the pot.
    void PutOnBoard(int kind);
    void PutInPot(int kind);
    bool CookPot();

    LevelFixture fixture;

private:
    struct Values { int makeTime; int badTime; int num; };
    std::map<int, Values> m_goods;
    SceneGame* m_level = nullptr;   // child of the running scene
};
