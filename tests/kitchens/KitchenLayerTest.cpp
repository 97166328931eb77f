/*
 * Creates the kitchen of each map number through the one factory and compares its class with a
 * table, then tries the numbers just outside the range.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "kitchens/KitchenLayer.h"
#include "kitchens/city/GameLayerCity.h"
#include "kitchens/forest/GameLayerForest.h"
#include "kitchens/house/GameLayerHouse.h"
#include "kitchens/marshforest/GameLayerMarshForest.h"
#include "kitchens/ocean/GameLayerOcean.h"
#include "kitchens/snowfield/GameLayerSnowfield.h"
#include "kitchens/vortex/GameLayerVortex.h"
#include "support/TestDriver.h"

TEST(KitchenLayer, EveryMapHasItsOwnKitchenAndOnlyThose)
{
    TestDriver game;
    // Ordered by map number, from map 1 at index 0: map 3 is checked against kinds[2], the ocean
    // kitchen. A new map needs its entry here and a higher loop limit.
    const std::type_info* kinds[] = {&typeid(GameLayerHouse), &typeid(GameLayerForest), &typeid(GameLayerOcean),
                                     &typeid(GameLayerSnowfield), &typeid(GameLayerVortex), &typeid(GameLayerCity),
                                     &typeid(GameLayerMarshForest)};
    for (int map = 1; map <= 7; ++map) {
        SCOPED_TRACE(map);
        KitchenLayer* kitchen = KitchenLayer::CreateForMap(map, nullptr, 1, nullptr);
        ASSERT_NE(kitchen, nullptr);
        // The typeid of the object gives its exact class, so a kitchen derived from the expected
        // one would fail too.
        EXPECT_EQ(typeid(*kitchen), *kinds[map - 1]);
        EXPECT_NE(kitchen->GetTableNode(), nullptr);
        EXPECT_EQ(kitchen->GetMoveFoodID(), -1) << "nothing held on arrival";
    }
    EXPECT_EQ(KitchenLayer::CreateForMap(0, nullptr, 1, nullptr), nullptr);
    EXPECT_EQ(KitchenLayer::CreateForMap(8, nullptr, 1, nullptr), nullptr);
    game.Step();
}
