/*
 * Builds the text of a kitchen table from goods records, and the records themselves from the few
 * fields a test cares about.
 */
#include "kitchens/KitchenCsv.h"

#include <sstream>

std::string KitchenCsv(int goodsCount, const std::map<int, GoodsLevelRecord>& records, bool rowLevels)
{
    std::ostringstream text;
    text << "Goods";
    for (int f = 0; f < GoodsLevelRecord::kFieldCount; ++f)
        text << "," << GoodsLevelRecord::FieldName(f);
    text << "\n";
    for (int g = 0; g < goodsCount; ++g) {
        const auto it = records.find(g);
        const GoodsLevelRecord record = it == records.end() ? GoodsLevelRecord{} : it->second;
        for (int level = 0; level < 4; ++level) {
            text << "Goods_" << g << "_" << level;
            // Only field 0 gives way to the row's level: with rowLevels, goods 2 gets rows from
            // "Goods_2_0,0" to "Goods_2_3,3", and the other fields repeat in all four.
            for (int f = 0; f < GoodsLevelRecord::kFieldCount; ++f)
                text << "," << (f == 0 && rowLevels ? level : record.Field(f));
            text << "\n";
        }
    }
    return text.str();
}

GoodsLevelRecord KitchenRecord(int makeTime, int badTime, int num, int price)
{
    GoodsLevelRecord record;
    record.GamePrice = price;
    record.MakeTime = makeTime;
    record.BadTime = badTime;
    record.Num = num;
    return record;
}
