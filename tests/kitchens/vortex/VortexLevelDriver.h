#pragma once

#include <map>
#include <vector>

#include "kitchens/KitchenLevelDriver.h"

class GameLayerVortex;
class TeachVortexLayer;

// A level of map 5 over the level fixture with the package's kitchen
// records and recipes, and what the vortex scenarios do to it.
class VortexLevelDriver : public KitchenLevelDriver
{
public:
    VortexLevelDriver();

    GameLayerVortex* Vortex() const;
    TeachVortexLayer* Teach() const;

    // The package's kitchen records with these level-0 values of one goods
    // (every upgrade level reads the same); later calls add to earlier ones.
    void SetGoods(int goods, int makeTime, int badTime, int num);
    // Writes the level, runs it and, unless told otherwise, steps past the
    // start so touches reach the kitchen.
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers, int seconds = 300,
                     bool stepPastStart = true);
    // The same with the package's own level file and level row.
    SceneGame* StartPackageLevel(int level, bool stepPastStart = true);

    // Picks up at from and lets go over the customer.
    void Serve(const engine::Vec2& from, const GamePeople* customer);

    // Makes a dish the way a player does: vegetables of kinds 7 to 9 on the
    // board, or the pot's ingredients (meat grilled, bread baked, seaweed
    // grown as needed) cooked until the dish waits in the pot.
    void PutOnBoard(int kind);
    void PutInPot(int kind);
    bool CookPot();

private:
    struct Values { int makeTime; int badTime; int num; };
    std::map<int, Values> m_goods;
};
