#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/Types.h"

// The command line of `hearthbrew`. Parsing never exits: the caller decides
// what an error or --help means.
struct HostOptions
{
    bool headless = false;
    bool demo = false;           // run the built-in demo script
    bool help = false;
    std::string scriptPath;      // "" reads the script from standard input
    std::string screenshotPath;  // "" for none: the last frame of a headless run as a PNG
    engine::Size frame{1280, 720};
    engine::Language language = engine::Language::English;
    std::string storeDir;        // "" uses the writable dir
    std::string assetsDir;
    bool hasSeed = false;
    uint32_t seed = 0;
    bool hasDate = false;
    int64_t date = 0;            // epoch seconds the simulated calendar starts at
    int levelMap = 0;            // with level: the level opened right after launch (0 for none)
    int level = 0;

    // argv[0] is skipped. On failure *error names the argument and false is returned.
    static bool Parse(const std::vector<std::string>& args, HostOptions* options, std::string* error);
    static bool Parse(int argc, char** argv, HostOptions* options, std::string* error);

    // "YYYY-MM-DDTHH:MM:SS" (UTC) or whole epoch seconds.
    static bool ParseDate(const std::string& text, int64_t* seconds);
    // "MAP:LEVEL", such as "1:2": map 1 to 7, level 1 to 40.
    static bool ParseLevel(const std::string& text, int* map, int* level);
    // "1280x720": each side from 1 to 8192, at most 7680 x 4320 pixels in all.
    static bool ParseFrame(const std::string& text, engine::Size* frame);
    // What the options name on disk is there: the assets folder. On failure
    // *error says what is wrong and false is returned.
    static bool CheckPaths(const HostOptions& options, std::string* error);
    // "en", "zh", "zh-Hant", "ja", "ko", "de", "fr", "it", "es", "ru", "pt".
    static bool ParseLanguage(const std::string& code, engine::Language* language);

    // The asset folder when no --assets is given: $HB_ASSETS_DIR, else the build's own.
    static std::string DefaultAssetsDir();
    static std::string Usage();
};
