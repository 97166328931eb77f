#pragma once

#include "engine/Types.h"

// Per-map folders and counts. Maps 1 to 5 have no night decoration file.
struct MapDataInfo
{
    const char* MapDataDir;
    const char* LevelDataDir;
    int GoodsCountByMap;
    int DecorateCountByMap;
    const char* decorateDay;
    const char* decorateNight;     // nullptr: the day file serves the night too
    const char* recipeFile;        // dish recipes; nullptr where prices need no file
};

// Constant tables that every screen carries.
class DataGame
{
public:
    static constexpr int kMapCount = 7;
    static constexpr int kLanguageCount = 6;
    static constexpr int kLayoutPointCount = 348;

    static const char* const FontPathTable[kLanguageCount];
    static const char* const DecotateTeachKeyDay[kLanguageCount];
    static const char* const DecotateTeachKeyNight[kLanguageCount];
    static const engine::Vec2 LayoutPointTable[kLayoutPointCount];
    static const int DayLevelRanges[4];

    static bool IsValidMap(int map) { return map >= 1 && map <= kMapCount; }
    // nullptr for a map outside 1 to 7: such a map reads no file.
    static const MapDataInfo* MapInfo(int map);
    static const char* MapDataDir(int map);        // "" outside 1 to 7
    static const char* LevelDataDir(int map);      // "" outside 1 to 7
    static int GoodsCountByMap(int map);           // 0 outside 1 to 7
    static int DecorateCountByMap(int map);        // 0 outside 1 to 7
    static const char* DecorateFile(int map, bool night);   // "" outside 1 to 7
    // Levels 1-10 and 21-30 show the city's day background.
    static bool IsDayLevel(int level);
};
