#pragma once

#include "kitchens/KitchenLevelDriver.h"

class GameLayerHouse;
class TeachHouseLayer;

// A level of map 1 run over the level fixture.
class HouseLevelDriver : public KitchenLevelDriver
{
public:
    HouseLevelDriver() : KitchenLevelDriver(1) {}

    GameLayerHouse* House() const;
    TeachHouseLayer* Teach() const;
    // The running tutorial's step.
    int TeachStep() const;
};
