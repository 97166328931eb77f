/*
 * Turns a map number into a running kitchen and gives the state shared by the kitchens its
 * starting values. Callers enter through CreateForMap, which only picks a create function from a
 * table. The chosen kitchen's init then calls InitKitchen before its own setup, since the status
 * and scene pointers are null until that point.
 */
#include "kitchens/KitchenLayer.h"

#include <iterator>

#include "engine/Log.h"
#include "kitchens/city/GameLayerCity.h"
#include "kitchens/forest/GameLayerForest.h"
#include "kitchens/house/GameLayerHouse.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/snowfield/GameLayerSnowfield.h"
#include "kitchens/vortex/GameLayerVortex.h"

namespace {

using KitchenCreate = KitchenLayer* (*)(GameStatus*, int, SceneGame*);

// One entry per map, 1 to 7.
constexpr KitchenCreate kKitchenByMap[] = {
    &GameLayerHouse::create,      // house
    &GameLayerForest::create,     // forest
    &GameLayerOcean::create,      // ocean
    &GameLayerSnowfield::create,  // snowfield
    &GameLayerVortex::create,     // vortex
    &GameLayerCity::create,       // city
    &GameLayerMarshForest::create,  // marsh forest
};

} // namespace

KitchenLayer* KitchenLayer::CreateForMap(int map, GameStatus* status, int levelInMap, SceneGame* scene)
{
    // The table counts from 0, so map 1 reads index 0 and map 7 reads index 6. A map of 0 or 8 is
    // logged and gives null.
    if (map < 1 || map > int(std::size(kKitchenByMap))) {
        engine::Log("no kitchen for map %d", map);
        return nullptr;
    }
    return kKitchenByMap[map - 1](status, levelInMap, scene);
}

bool KitchenLayer::InitKitchen(GameStatus* status, int levelInMap, SceneGame* scene)
{
    if (!engine::Layer::init())
        return false;
    m_gameStatus = status;
    m_sceneGame = scene;
    m_levelInMap = levelInMap;
    m_busy = false;
    m_candyHeld = false;
    return true;
}
