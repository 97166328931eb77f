/*
 * Pins down the static lookups of DataGame by map number, night flag and level number, including
 * what they return for out-of-range input.
 */
#include "data/DataGame.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

TEST(DataGame, MapTablesRefuseMapsOutsideOneToSeven)
{
    // 0 and 8 sit just past either end; INT_MIN would overflow if a lookup computed map - 1 before
    // checking the range. Path lookups must return an empty string, since EXPECT_STREQ fails on
    // null against "".
    for (int map : {0, 8, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(map);
        EXPECT_EQ(DataGame::MapInfo(map), nullptr);
        EXPECT_STREQ(DataGame::MapDataDir(map), "");
        EXPECT_STREQ(DataGame::LevelDataDir(map), "");
        EXPECT_EQ(DataGame::GoodsCountByMap(map), 0);
        EXPECT_EQ(DataGame::DecorateCountByMap(map), 0);
        EXPECT_STREQ(DataGame::DecorateFile(map, true), "");
    }
}

TEST(DataGame, NightDecorationsExistOnlyOnMapsSixAndSeven)
{
    struct Case { int map; bool night; const char* file; };
    // Maps 3 and 5 ask for night yet expect the day file, so the flag must fall back there rather
    // than yield an empty path.
    const Case cases[] = {
        {3, true, "Data/Level_3_Ocean/Decorate_3_Ocean.csv"},
        {5, true, "Data/Level_5_Vortex/Decorate_5_Vortex.csv"},
        {6, false, "Data/Level_6_City/Decorate_6_City.csv"},
        {6, true, "Data/Level_6_City/Decorate_6_City_Night.csv"},
        {7, true, "Data/Level_7_Forest/Decorate_7_Forest_Night.csv"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(DataGame::DecorateFile(c.map, c.night), c.file) << c.map << " " << c.night;
}

TEST(DataGame, DayLevelsAreOneToTenAndTwentyOneToThirty)
{
    // Starts at 0 and crosses each band edge: 10 is day, 11 is not, 21 is day again, 31 is not.
    for (int level = 0; level <= 41; ++level) {
        const bool day = (level >= 1 && level <= 10) || (level >= 21 && level <= 30);
        EXPECT_EQ(DataGame::IsDayLevel(level), day) << level;
    }
}
