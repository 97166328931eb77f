#pragma once

#include "engine/Types.h"

// The game's screen rule for a frame the host has just given it a size:
// narrow screens show all of the narrow design with bands, wide ones keep the
// design height and let the width follow. Run again when a window is resized.
class ScreenFit
{
public:
    static void Apply(const engine::Size& frame);
};
