/*
 * Lookups from the running level down to its house kitchen and tutorial layer; both pointers may
 * be null, and TeachStep needs a tutorial layer.
 */
#include "kitchens/HouseLevelDriver.h"

#include "kitchens/house/GameLayerHouse.h"
#include "kitchens/house/TeachHouseLayer.h"
#include "level/SceneGame.h"

GameLayerHouse* HouseLevelDriver::House() const
{
    return m_level ? dynamic_cast<GameLayerHouse*>(m_level->GetKitchenLayer()) : nullptr;
}

TeachHouseLayer* HouseLevelDriver::Teach() const
{
    return House() ? House()->GetTeachLayer() : nullptr;
}

int HouseLevelDriver::TeachStep() const
{
    return Teach()->GetTeachStep();
}
