#pragma once

#include <map>
#include <string>

#include "data/GoodsLevelRecord.h"

// The text of the house's Kitchen_1.csv: four level rows for each of its 13
// goods from these records, goods without one reading zero. With rowLevels
// the Level column holds each row's own level, otherwise the record's.
std::string HouseKitchenCsv(const std::map<int, GoodsLevelRecord>& records, bool rowLevels);
