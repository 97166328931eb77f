/*
 * Keeps the registered touch and key listeners, works out the order in which an event reaches
 * them, and remembers who claimed each touch id. Each key press, key release or new touch ranks
 * the listeners against a walk of the running scene, then holds references to them while handlers
 * run. Later phases of a touch skip the ranking and go through finishTouch to the claimers
 * recorded in m_touches. Handlers may add or remove listeners mid-event, because the loops walk
 * copies and m_dispatching puts off compaction.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TargetEntries.h"

namespace engine {

namespace {

// Tree order of the running scene: index of each node. Global z is left out on
// purpose: a node raised above a dim layer must not take the dim layer's touches.
class OrderVisitor : public NodeVisitor
{
public:
    std::unordered_map<const Node*, int> order;
    bool enter(Node*) override { return true; }
    // C++17 evaluates the right side of an assignment first, so the size is read before the node
    // goes in: the first node visited gets 0, the next 1.
    void self(Node* node) override { order[node] = int(order.size()); }
};

} // namespace

EventDispatcher::EventDispatcher() = default;

// Listeners may be held elsewhere and outlive the dispatcher; removing them clears m_registered
// and m_node, so they can be added to another one.
EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A listener has room for one registration (one m_slot, one m_node), so adding it again does
    // nothing until it is removed.
    if (!listener || !node || listener->m_registered)
        return;
    listener->retain();
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    listener->m_registered = true;
    // The index that push_back is about to fill, which lets removal clear the entry without a
    // search.
    listener->m_slot = m_listeners.size();
    m_listeners.push_back(listener);
    m_byNode[node].push_back(listener);
    ++m_live;
}

// Makes no m_byNode entry, so removeEventListenersForTarget does not reach these; they have to be
// removed one by one or all together.
void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->m_registered)
        return;
    listener->retain();
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    listener->m_registered = true;
    listener->m_slot = m_listeners.size();
    m_listeners.push_back(listener);
    ++m_live;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener || !listener->m_registered)
        return;
    // A dispatch in progress may still have this listener in its copied order; deliverable sees
    // the cleared flag and skips it.
    listener->m_registered = false;
    if (listener->m_node)
        EraseFromNodeIndex(m_byNode, listener->m_node, listener);
    listener->m_node = nullptr;
    // Each claim owns a reference of its own, released here. The touch entry stays even when its
    // last claimer goes, until the touch ends or is dropped.
    for (auto& entry : m_touches) {
        auto& c = entry.second.claimers;
        auto it = std::find(c.begin(), c.end(), listener);
        if (it != c.end()) {
            c.erase(it);
            listener->release();
        }
    }
    m_listeners[listener->m_slot] = nullptr;
    ++m_holes;
    --m_live;
    // A dispatch holds its own references to the listeners it calls.
    listener->release();
    // The release above may have destroyed the listener, so nothing from here on may use it.
    compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node)
{
    if (!node)
        return;
    auto it = m_byNode.find(node);
    if (it == m_byNode.end())
        return;
    const std::vector<EventListener*> doomed = it->second;   // removing edits the index
    for (EventListener* l : doomed)
        removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners()
{
    // Collected first, since each removal may compact m_listeners and shift what a direct loop
    // would be walking.
    std::vector<EventListener*> all;
    for (EventListener* l : m_listeners)
        if (l)
            all.push_back(l);
    for (EventListener* l : all)
        removeEventListener(l);
    // Touch entries outlive the removal of their claimers, so the touches they hold are let go
    // here.
    dropTouches();
}

void EventDispatcher::setEnabled(bool enabled)
{
    // Gates touches only: dispatchKey does not look at this flag.
    m_enabled = enabled;
    if (!enabled)
        dropTouches();
}

void EventDispatcher::dropTouches()
{
    std::map<int, ActiveTouch> touches;
    // Emptied before anything is released, so a destructor that calls back into the dispatcher
    // finds no half-dropped entries.
    touches.swap(m_touches);
    for (auto& entry : touches) {
        for (EventListenerTouchOneByOne* l : entry.second.claimers)
            l->release();
        entry.second.touch->release();
    }
}

size_t EventDispatcher::listenerCount() const
{
    return m_live;
}

// Closes the gaps while keeping the order of adding, which breaks ties in orderedListeners. Of 10
// listeners, the fourth removal leaves 6 live and 4 holes and nothing moves; the fifth leaves 5
// and 5, and the pass runs.
void EventDispatcher::compact()
{
    // Not while the list is being walked, and only once the holes outnumber
    // the listeners, so each removal costs its share of one pass.
    if (m_dispatching > 0 || m_holes == 0 || m_holes < m_live)
        return;
    size_t kept = 0;
    for (EventListener* l : m_listeners) {
        if (!l)
            continue;
        l->m_slot = kept;
        m_listeners[kept++] = l;
    }
    m_listeners.resize(kept);
    m_holes = 0;
}

// Asked right before each call and not once per event, because an earlier handler may have removed
// or disabled the listener or paused its node.
bool EventDispatcher::deliverable(const EventListener* l)
{
    if (!l->m_registered || !l->m_enabled)
        return false;
    return !l->m_node || l->m_node->isActive();
}

// Sorts by group, then key, then age. Group 0 is negative fixed priorities, group 1 scene-graph
// listeners, group 2 fixed priorities from 0 up. Without a running scene, group 1 is empty.
std::vector<EventListener*> EventDispatcher::orderedListeners(bool touch) const
{
    OrderVisitor visitor;
    if (Node* scene = Director::getInstance()->getRunningScene())
        scene->visit(visitor);

    struct Ranked { EventListener* l; int group; int key; size_t added; };
    std::vector<Ranked> ranked;
    for (size_t i = 0; i < m_listeners.size(); ++i) {
        EventListener* l = m_listeners[i];
        if (!l)
            continue;
        const bool isTouch = dynamic_cast<EventListenerTouchOneByOne*>(l) != nullptr;
        if (isTouch != touch || !l->m_registered)
            continue;
        if (l->m_node) {
            auto it = visitor.order.find(l->m_node);
            if (it == visitor.order.end())
                continue;   // not in the running scene
            // Negated so that the node visited last is asked first: index 7 gives key -7, which
            // sorts ahead of index 2 with key -2.
            ranked.push_back({l, 1, -it->second, i});
        } else {
            ranked.push_back({l, l->m_fixedPriority < 0 ? 0 : 2, l->m_fixedPriority, i});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.key != b.key) return a.key < b.key;
        return a.added < b.added;
    });
    std::vector<EventListener*> out;
    out.reserve(ranked.size());
    for (const Ranked& r : ranked)
        out.push_back(r.l);
    return out;
}

void EventDispatcher::touchBegan(int id, const Vec2& location)
{
    if (m_touches.count(id))
        touchCancelled(id);   // a lost end: the old touch is over
    if (!m_enabled)
        return;
    // A count and not a flag, since a handler may set off another event before this one is
    // finished.
    ++m_dispatching;
    std::vector<EventListener*> order = orderedListeners(true);
    for (EventListener* l : order)
        l->retain();
    Touch* touch = Touch::create(id, location);
    touch->retain();
    ActiveTouch active;
    active.touch = touch;
    Event event(Event::Type::Touch);
    for (EventListener* base : order) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!deliverable(l) || !l->onTouchBegan)
            continue;
        // Called through a copy, so the handler may replace or clear onTouchBegan while it runs.
        auto handler = l->onTouchBegan;
        // A handler that removed its own listener gets no claim, even if it returned true.
        if (handler(touch, &event) && l->m_registered) {
            l->retain();
            active.claimers.push_back(l);
            if (l->isSwallowTouches())
                break;
        }
        // Swallowing ends the round only for a listener that claimed the touch; a stopped event
        // ends it either way.
        if (event.isStopped())
            break;
    }
    // The touch's reference passes to the m_touches entry along with those of the claimers; with
    // no claimer it is given up here, and later phases of this id find nothing.
    if (active.claimers.empty())
        touch->release();
    else
        m_touches[id] = active;
    for (EventListener* l : order)
        l->release();
    --m_dispatching;
    compact();
}

void EventDispatcher::touchMoved(int id, const Vec2& location)
{
    finishTouch(id, &location, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, const Vec2& location)
{
    finishTouch(id, &location, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id)
{
    finishTouch(id, nullptr, Phase::Cancelled);
}

// Runs one later phase of a claimed touch. An id without an entry, because nobody claimed it or it
// was dropped, is ignored.
void EventDispatcher::finishTouch(int id, const Vec2* location, Phase phase)
{
    auto it = m_touches.find(id);
    if (it == m_touches.end())
        return;
    Touch* touch = it->second.touch;
    std::vector<EventListenerTouchOneByOne*> claimers = it->second.claimers;
    if (phase != Phase::Moved) {
        m_touches.erase(it);   // the claimers' references now live in `claimers`, the touch's in `touch`
    } else {
        // The entry may be dropped while its claimers hear of the move.
        touch->retain();
        for (EventListenerTouchOneByOne* l : claimers)
            l->retain();
    }
    // A cancel brings no location, so the touch keeps its last one.
    if (location)
        touch->moveTo(*location);
    ++m_dispatching;
    Event event(Event::Type::Touch);
    for (EventListenerTouchOneByOne* l : claimers) {
        // Skipping applies to this phase only: the Event is new each time, so a claimer passed
        // over in one move can still hear the next.
        if (event.isStopped() || !deliverable(l))
            continue;
        std::function<void(Touch*, Event*)> handler;
        switch (phase) {
        case Phase::Moved: handler = l->onTouchMoved; break;
        case Phase::Ended: handler = l->onTouchEnded; break;
        case Phase::Cancelled: handler = l->onTouchCancelled; break;
        }
        if (handler)
            handler(touch, &event);
    }
    // For a move this undoes the retains above; for an end or cancel it gives up the references
    // the erased entry held.
    for (EventListenerTouchOneByOne* l : claimers)
        l->release();
    touch->release();
    --m_dispatching;
    compact();
}

void EventDispatcher::keyPressed(KeyCode key)
{
    dispatchKey(key, true);
}

void EventDispatcher::keyReleased(KeyCode key)
{
    dispatchKey(key, false);
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed)
{
    ++m_dispatching;
    // Ranked afresh for press and release alike, and nothing is claimed, so a release can reach a
    // listener that never heard the press.
    std::vector<EventListener*> order = orderedListeners(false);
    for (EventListener* l : order)
        l->retain();
    Event event(Event::Type::Keyboard);
    for (EventListener* base : order) {
        auto* l = dynamic_cast<EventListenerKeyboard*>(base);
        if (!l || !deliverable(l) || event.isStopped())
            continue;
        auto handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler)
            handler(key, &event);
    }
    for (EventListener* l : order)
        l->release();
    --m_dispatching;
    compact();
}

} // namespace engine
