#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/Touch.h"

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class Node;

// Delivers touches and keys. Scene-graph listeners are asked in the reverse of
// drawing order; fixed-priority listeners below 0 come before them and above 0
// after them. Listeners whose node is not running or is paused get nothing.
class EventDispatcher
{
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    size_t listenerCount() const;

    // Off while a scene transition runs: new touches are dropped, and touches
    // already claimed are over at once, with no cancel (a modal layer would read
    // a cancel as a release): their claimers hear nothing more of them.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // Host side, in design coordinates.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    bool hasActiveTouch(int id) const { return m_touches.count(id) != 0; }

private:
    enum class Phase { Moved, Ended, Cancelled };
    std::vector<EventListener*> orderedListeners(bool touch) const;
    static bool deliverable(const EventListener* listener);
    void finishTouch(int id, const Vec2* location, Phase phase);
    void dropTouches();
    void dispatchKey(KeyCode key, bool pressed);
    void compact();

    struct ActiveTouch
    {
        Touch* touch = nullptr;
        std::vector<EventListenerTouchOneByOne*> claimers;   // in the order they claimed
    };

    // Retained, in order added; a removed one leaves a null until the next
    // compaction, so removing many (a scene's teardown) stays linear.
    std::vector<EventListener*> m_listeners;
    std::unordered_map<const Node*, std::vector<EventListener*>> m_byNode;   // scene-graph ones
    size_t m_live = 0;
    size_t m_holes = 0;
    std::map<int, ActiveTouch> m_touches;
    bool m_enabled = true;
    int m_dispatching = 0;
};

} // namespace engine
