#pragma once

#include <vector>

#include "kitchens/KitchenLevelDriver.h"

class GameLayerCity;
class TeachCityLayer;

// A level of map 6 over the level fixture with the package's kitchen
// records and dishes, and what the city scenarios do to it: each step the
// way a player takes it, by touches.
class CityLevelDriver : public KitchenLevelDriver
{
public:
    CityLevelDriver();

    GameLayerCity* City() const;
    TeachCityLayer* Teach() const;

    // The stations open and the tutorials of the levels before it done, as
    // the game leaves them once this level opens.
    void ReachCityLevel(int level) const;
    // Writes the level, runs it and, unless told otherwise, steps past the
    // start so touches reach the kitchen.
    SceneGame* Start(int level, const std::vector<FixtureCustomer>& customers, int seconds = 300,
                     bool stepPastStart = true);
    // The same with the package's own level file and level row.
    SceneGame* StartPackageLevel(int level, bool stepPastStart = true);

    // Picks up at from and lets go over the customer.
    void Serve(const engine::Vec2& from, const GamePeople* customer);

    // A tap on the plate pile.
    void LayPlates();
    // Flour on the work area, kneaded until the balls are ready.
    bool Knead();
    // The two materials of a magic kind laid, brewed until its charges lie there.
    bool Brew(int kind);
    // An apple roasted until it is ripe; the roaster slot it lies on, -1 if none.
    int Roast();
    // Until a chocolate can be taken.
    bool WaitChocolate(float seconds = 30);
    // Drags what lies at from onto plate i and lets it settle.
    void PutOnPlate(const engine::Vec2& from, int plate);
    // A plate holding the main at from (dough, apple or chocolate), the
    // charge of the magic kind and the condiments of the kinds given.
    void MakePlate(int plate, const engine::Vec2& mainFrom, int magic, const std::vector<int>& condiments);
};
