/*
 * Holds constant tables for maps and languages and looks them up by number. The map getters go
 * through MapInfo, which checks the map number, and turn its null into an empty string or 0, so
 * callers need no range check of their own. Nothing here changes at run time.
 */
#include "data/DataGame.h"

#include <iterator>

// Indexed by language, in the same order as the two teach key tables below; a new language needs
// an entry in each at the same index.
const char* const DataGame::FontPathTable[kLanguageCount] = {
    "GameFonts/fonts_en.ttf", "GameFonts/fonts_cn.ttf", "GameFonts/fonts_ct.ttf",
    "GameFonts/fonts_jp.ttf", "GameFonts/fonts_ko.ttf",
    "GameFonts/fonts_en.ttf",   // German has no font of its own
};

// Entries 1 and 2 share the key without a prefix.
const char* const DataGame::DecotateTeachKeyDay[kLanguageCount] = {
    "en_Scene_teach_decotate", "Scene_teach_decotate", "Scene_teach_decotate",
    "jp_Scene_teach_decotate", "ko_Scene_teach_decotate", "de_Scene_teach_decotate",
};

const char* const DataGame::DecotateTeachKeyNight[kLanguageCount] = {
    "en_Scene_teach_night_decotate", "Scene_teach_night_decotate", "Scene_teach_night_decotate",
    "jp_Scene_teach_night_decotate", "ko_Scene_teach_night_decotate", "de_Scene_teach_night_decotate",
};

// Two closed ranges stored as first and last: 1 to 10, then 21 to 30. IsDayLevel reads them by
// position.
const int DataGame::DayLevelRanges[4] = {1, 10, 21, 30};

namespace {

// Map 6's levels sit in "Vortex_Level" and map 7's folders are named "Forest":
// those are the package's folder names.
constexpr MapDataInfo kMapInfos[] = {
    {"Data/Level_1_House", "Data/Level_1_House/House_Level", 13, 7,
     "Data/Level_1_House/Decorate_1_House.csv", nullptr, nullptr},
    {"Data/Level_2_Forest", "Data/Level_2_Forest/Forest_Level", 15, 5,
     "Data/Level_2_Forest/Decorate_2_Forest.csv", nullptr,
     "Data/Level_2_Forest/Forest_Level/F_2_NeedFood.csv"},
    {"Data/Level_3_Ocean", "Data/Level_3_Ocean/Ocean_Level", 15, 5,
     "Data/Level_3_Ocean/Decorate_3_Ocean.csv", nullptr,
     "Data/Level_3_Ocean/Ocean_Level/F_3_NeedFood.csv"},
    {"Data/Level_4_Snowfield", "Data/Level_4_Snowfield/Snowfield_Level", 20, 5,
     "Data/Level_4_Snowfield/Decorate_4_Snowfield.csv", nullptr,
     "Data/Level_4_Snowfield/Snowfield_Level/F_4_NeedFood.csv"},
    {"Data/Level_5_Vortex", "Data/Level_5_Vortex/Vortex_Level", 14, 7,
     "Data/Level_5_Vortex/Decorate_5_Vortex.csv", nullptr,
     "Data/Level_5_Vortex/Vortex_Level/F_5_NeedFood.csv"},
    {"Data/Level_6_City", "Data/Level_6_City/Vortex_Level", 17, 5,
     "Data/Level_6_City/Decorate_6_City.csv", "Data/Level_6_City/Decorate_6_City_Night.csv",
     "Data/Level_6_City/Vortex_Level/F_6_NeedFood.csv"},
    {"Data/Level_7_Forest", "Data/Level_7_Forest/Forest_Level", 20, 1,
     "Data/Level_7_Forest/Decorate_7_Forest.csv", "Data/Level_7_Forest/Decorate_7_Forest_Night.csv",
     nullptr},
};

// The array takes its size from its rows, so without this check a forgotten row would compile and
// MapInfo would read past the end for the last map.
static_assert(std::size(kMapInfos) == DataGame::kMapCount, "one row per map");

} // namespace

const MapDataInfo* DataGame::MapInfo(int map)
{
    if (!IsValidMap(map))
        return nullptr;
    // Maps count from 1, so map 6 is row 5. The row is static and callers must not free it.
    return &kMapInfos[map - 1];
}

const char* DataGame::MapDataDir(int map)
{
    const MapDataInfo* info = MapInfo(map);
    return info ? info->MapDataDir : "";
}

const char* DataGame::LevelDataDir(int map)
{
    const MapDataInfo* info = MapInfo(map);
    return info ? info->LevelDataDir : "";
}

int DataGame::GoodsCountByMap(int map)
{
    const MapDataInfo* info = MapInfo(map);
    return info ? info->GoodsCountByMap : 0;
}

int DataGame::DecorateCountByMap(int map)
{
    const MapDataInfo* info = MapInfo(map);
    return info ? info->DecorateCountByMap : 0;
}

const char* DataGame::DecorateFile(int map, bool night)
{
    const MapDataInfo* info = MapInfo(map);
    if (!info)
        return "";
    // Map 6 at night gives its night file, while map 3, whose night entry is null, gives the day
    // file.
    return night && info->decorateNight ? info->decorateNight : info->decorateDay;
}

bool DataGame::IsDayLevel(int level)
{
    // Both ends count: 10 and 21 are day levels, while 11, 20 and 31 are not.
    return (level >= DayLevelRanges[0] && level <= DayLevelRanges[1]) ||
           (level >= DayLevelRanges[2] && level <= DayLevelRanges[3]);
}
