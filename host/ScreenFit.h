#pragma once

#include "engine/Types.h"

// The game's screen rule for a frame the host has just given it a size:
// narrow screens show all of the narrow design with bands, wide ones keep the
// design height and let the width follow.
class ScreenFit
{
public:
    static void Apply(const engine::Size& frame);
    // A window resized while the game runs: the screens were laid out for the
    // area on show, so that area stays and is fitted whole into the new frame,
    // with black bands where the ratios differ, as a phone letterboxes.
    static void Refit(const engine::Size& frame);
};
