/*
 * Resolves a level's CSV path through the engine's file utilities and turns each of its rows into
 * the list of dishes that row orders.
 */
#include "support/LevelOrders.h"

#include <gtest/gtest.h>

#include "data/CSVFile.h"
#include "data/DataGame.h"
#include "engine/FileUtils.h"

std::string LevelFileOf(int map, int level)
{
    return std::string(DataGame::LevelDataDir(map)) + "/F_Level_" + std::to_string(level) + ".csv";
}

std::vector<std::vector<int>> LevelOrders(int map, int level)
{
    const std::string name = LevelFileOf(map, level);
    CSVFile file;
    EXPECT_TRUE(file.openFile(engine::FileUtils::getInstance()->fullPathForFilename(name))) << name;
    std::vector<std::vector<int>> orders;
    // Row 0 is skipped, so orders[0] comes from row 1.
    for (int row = 1; row < file.getRows(); ++row) {
        std::vector<int> order;
        // Cells 5, 0, 7 give {5, 7}: gaps close, so a position in the order does not tell the
        // column.
        for (int col = 2; col <= 4; ++col)
            if (file.getInt(row, col) != 0)
                order.push_back(file.getInt(row, col));
        // A row of three zeros still adds an empty order, which keeps index and row in step.
        orders.push_back(order);
    }
    return orders;
}
