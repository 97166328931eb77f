/*
 * Loads blocks of the forest's recipe file and finds which row a set of ingredients equals, so a
 * row's position in the block gives the dish number.
 */
#include "kitchens/forest/ForestRecipeTable.h"

#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "engine/Log.h"

std::vector<ForestRecipeTable::Row> ForestRecipeTable::Read(int first, int last, std::initializer_list<int> columns)
{
    CSVFile csv;
    const MapDataInfo* info = DataGame::MapInfo(2);
    if (!info || !info->recipeFile || !csv.openFile(info->recipeFile))
        engine::Log("forest recipes are missing: no dish can be made");
    std::vector<Row> rows;
    for (int r = first; r <= last; ++r) {
        Row row;
        for (int col : columns) {
            const int value = csv.getInt(r, col);
            row.push_back(value == 0 ? -1 : value);
        }
        rows.push_back(row);
    }
    return rows;
}

int ForestRecipeTable::Match(const std::vector<Row>& rows, int first, const Row& values)
{
    // Rows compare whole, in length and order. With first 5, a match at index 2 returns 7.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == values)
            return first + int(i);
    return -1;
}
