/*
 * Fixes the goods count at 13 and leaves the rest to KitchenCsv.
 */
#include "kitchens/HouseKitchenCsv.h"

#include "kitchens/KitchenCsv.h"

std::string HouseKitchenCsv(const std::map<int, GoodsLevelRecord>& records, bool rowLevels)
{
    return KitchenCsv(13, records, rowLevels);
}
