#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

// A picture's size in the package, zero when it is missing.
engine::Size PictureSize(const std::string& picture);
// Every one of these pictures is in the package, none empty.
void ExpectPictures(const std::vector<std::string>& pictures);
// Tutorial text keys ("Scene_6_Teach_ID_20_0") in the tutorials' dictionary
// in the six languages, each language its own text, not empty.
void ExpectTeachTexts(const std::vector<std::string>& keys);

// A hit box of a kitchen at its layout point.
struct PlacedBox
{
    const char* file;
    float x;
    float y;
};
// Boxes that one touch tries in turn must not overlap, or the earlier
// station would take touches aimed at the later one: a failure per pair.
void ExpectBoxesApart(const std::vector<PlacedBox>& boxes);

// A studio file a kitchen plays: its animations and at least this many frames.
struct StudioUse
{
    const char* file;
    std::vector<const char*> animations;
    int lastFrame;
};
void ExpectStudioPlays(const StudioUse& use);
