/*
 * Starts a touch with its three positions equal and shifts them on each move.
 */
#include "engine/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location)
{
    auto* touch = new Touch();
    touch->m_id = id;
    touch->m_location = touch->m_previous = touch->m_start = location;
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location)
{
    // Saved before the overwrite: moving from (1, 1) to (4, 5) makes getDelta() (3, 4).
    m_previous = m_location;
    m_location = location;
}

} // namespace engine
