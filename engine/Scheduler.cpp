/*
 * Runs timers and per-frame node updates from a list of entries, each found by its target node and
 * key. The schedule calls add or change an entry; update adds the frame time to each active timer
 * and calls it as often as it has come due. Callbacks may unschedule timers or remove nodes during
 * the pass, so a killed entry stays readable until the sweep that follows.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <memory>

#include "engine/Node.h"

namespace engine {

namespace {
// Shares the key space of ordinary timers; the leading control character keeps it apart from
// readable names.
const char* const kUpdateKey = "\x01update";
constexpr int kMaxCatchUp = 1000;   // calls of one timer in one frame
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key) const
{
    for (Entry* e : m_entries.of(target))
        if (e->key == key)
            return e;
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, const Callback& callback,
                         float interval, unsigned repeat, float delay)
{
    if (!target || !callback)
        return;
    // Scheduling the same key again changes the timer in place: elapsed, fired and inDelay carry
    // on, so the time already waited still counts.
    if (Entry* e = find(target, key)) {
        e->callback = callback;
        e->interval = std::max(0.0f, interval);
        e->repeat = repeat;
        e->delay = std::max(0.0f, delay);
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->key = key;
    entry->callback = callback;
    entry->interval = std::max(0.0f, interval);
    entry->repeat = repeat;
    entry->delay = std::max(0.0f, delay);
    entry->inDelay = delay > 0;
    m_entries.add(std::move(entry));
}

void Scheduler::unschedule(Node* target, const std::string& key)
{
    if (Entry* e = find(target, key))
        m_entries.kill(e);
}

void Scheduler::unscheduleAllForTarget(Node* target)
{
    m_entries.killAllOf(target);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const
{
    return find(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target)
{
    if (!target || find(target, kUpdateKey))
        return;
    schedule(target, kUpdateKey, [target](float dt) { target->update(dt); }, 0, kRepeatForever, 0);
    // The flag sends the entry down the short path in update, which calls the node directly and
    // keeps no elapsed time.
    find(target, kUpdateKey)->isUpdate = true;
}

void Scheduler::unscheduleUpdate(Node* target)
{
    unschedule(target, kUpdateKey);
}

void Scheduler::update(float dt)
{
    m_entries.sweep();
    // Timers scheduled during this pass wait for the next frame.
    m_entries.forEachActive([this, dt](Entry* e) {
        Node* target = e->target;
        if (e->isUpdate) {
            target->retain();   // update may remove its own node
            target->update(dt);
            target->release();
            return;
        }
        e->elapsed += dt;
        if (e->elapsed + kEpsilon < e->due())
            return;   // most timers most frames: the node is left untouched
        target->retain();   // a callback may remove its own node
        for (int n = 0; n < kMaxCatchUp && !e->dead && target->isActive(); ++n) {
            const double due = e->due();
            if (e->elapsed + kEpsilon < due)
                break;
            e->inDelay = false;
            // The remainder is kept, so a late frame is caught up. With interval 0.1 and dt 0.25,
            // elapsed goes 0.25, 0.15, 0.05: two calls this frame, each passed 0.1.
            e->elapsed = due > 0 ? e->elapsed - due : 0.0;
            ++e->fired;
            // repeat counts the calls after the first one: repeat 2 gives three calls.
            const bool last = e->repeat != kRepeatForever && e->fired > e->repeat;
            Callback cb = e->callback;   // the entry may be rescheduled inside
            if (last)
                m_entries.kill(e);
            cb(float(due > 0 ? due : dt));
            if (due <= 0)
                break;   // an every-frame timer runs once per frame
        }
        target->release();
    });
    m_entries.sweep();
}

void Scheduler::clear()
{
    m_entries.killAll();
    m_entries.sweep();
}

size_t Scheduler::timerCount() const
{
    return m_entries.liveCount();
}

} // namespace engine
