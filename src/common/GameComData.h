#pragma once

#include <array>

// Run-time counters and flags shared by level play, the home features and the
// host bridge; they live for one run of the program.
enum GameComDataIndex
{
    kComAdClicksRun = 0,        // advert clicks of this run
    kComAdClicksDay = 1,        // mirrored in "Ads_Insert_Day_Num"
    kComSkipInterstitial = 2,   // set by the result screen's double reward
    kComVideoKind = 4,          // kind of the rewarded video last requested
    kComVideosToday = 5,        // mirrored in "Ads_Video_Day_Play_Num"
    kComStartArmed = 6,         // the start button takes a tap
};

inline std::array<int, 7> GameComData = {0, 0, 0, 3, 0, 0, 0};
