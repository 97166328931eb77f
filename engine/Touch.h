/*
 * Keeps a finger's current, previous and first positions, and defines a small event base with a
 * type and a stop flag.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

// One finger on the screen, in design coordinates (y up).
class Touch : public Ref
{
public:
    static Touch* create(int id, const Vec2& location);
    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    // Zero until the first moveTo(), then the last step only, not the way from the start.
    Vec2 getDelta() const { return m_location - m_previous; }
    void moveTo(const Vec2& location);

private:
    Touch() = default;
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

class Event
{
public:
    enum class Type { Touch, Keyboard, Custom };
    explicit Event(Type type) : m_type(type) {}
    Type getType() const { return m_type; }
    // There is no way to clear the flag: an event once stopped stays stopped.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    Type m_type;
    bool m_stopped = false;
};

enum class KeyCode { Unknown, Back, Menu, Enter, Space };

} // namespace engine
