#pragma once

#include <functional>

#include "engine/Widget.h"

// How a button's pressed look follows the finger: pressed at the touch's
// start and while the finger stays inside the button's box (world space),
// released when it leaves, ends or is cancelled.
class ButtonPress
{
public:
    // Calls look(pressed) for the event; true for an end inside the button (a tap).
    static bool Follow(engine::Widget* button, engine::Widget::TouchEventType type,
                       const std::function<void(bool pressed)>& look);
};
