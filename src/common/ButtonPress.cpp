/*
 * Turns one touch event into a pressed or released look and reports true for ENDED alone; no state
 * is kept, so each MOVED tests the finger's position afresh.
 */
#include "common/ButtonPress.h"

#include "common/GameControl.h"

bool ButtonPress::Follow(engine::Widget* button, engine::Widget::TouchEventType type,
                         const std::function<void(bool pressed)>& look)
{
    using Type = engine::Widget::TouchEventType;
    switch (type) {
    case Type::BEGAN:
        look(true);
        return false;
    case Type::MOVED:
        look(GameControl::IfRectTouch(button, button->getTouchMovePosition()));
        return false;
    case Type::CANCELED:
        look(false);
        return false;
    case Type::ENDED:
        look(false);
        return true;
    }
    return false;
}
