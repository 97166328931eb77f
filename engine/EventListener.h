#pragma once

#include <cstddef>
#include <functional>

#include "engine/Ref.h"
#include "engine/Touch.h"

namespace engine {

class Node;

class EventListener : public Ref
{
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    Node* getSceneGraphNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }
    bool isRegistered() const { return m_registered; }

protected:
    friend class EventDispatcher;
    EventListener() = default;
    Node* m_node = nullptr;        // scene-graph priority: the node it belongs to
    int m_fixedPriority = 0;       // fixed priority when m_node is null
    size_t m_slot = 0;             // where the dispatcher keeps it while registered
    bool m_enabled = true;
    bool m_registered = false;
};

// Touches one at a time: onTouchBegan claims a touch by returning true; moved,
// ended and cancelled then go only to the claimers.
class EventListenerTouchOneByOne : public EventListener
{
public:
    static EventListenerTouchOneByOne* create();
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    EventListenerTouchOneByOne() = default;
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener
{
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() = default;
};

} // namespace engine
