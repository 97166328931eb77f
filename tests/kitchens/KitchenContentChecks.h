#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

// Checks every kitchen's share of the package passes the same way.

// A picture's size as the game loads it; (0, 0) when it is missing.
engine::Size PictureSize(const std::string& picture);

// A hit box at the layout point its station puts it.
struct PlacedBox
{
    const char* file;
    float x;
    float y;
};
// Boxes a single touch tests one after another must not overlap, or the
// earlier station would take touches aimed at the later one.
void ExpectBoxesApart(const std::vector<PlacedBox>& boxes);

// A studio file the kitchen plays: its animations and at least this many frames.
struct StudioUse
{
    const char* file;
    std::vector<const char*> animations;
    int lastFrame;
};
void ExpectStudioPlays(const StudioUse& use);
