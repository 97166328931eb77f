#pragma once

#include <map>
#include <string>

#include "data/GoodsLevelRecord.h"

// The text of a map's Kitchen_N.csv: four level rows for each of its goods
// from these records, goods without one reading zero. With rowLevels the
// Level column holds each row's own level, otherwise the record's.
std::string KitchenCsv(int goodsCount, const std::map<int, GoodsLevelRecord>& records, bool rowLevels);

// A record with these fields, every other field zero.
GoodsLevelRecord KitchenRecord(int makeTime, int badTime, int num, int price);
