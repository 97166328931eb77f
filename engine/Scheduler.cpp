#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

namespace {
const char* const kUpdateKey = "\x01update";
constexpr int kMaxCatchUp = 1000;   // calls of one timer in one frame
}

struct Scheduler::Entry
{
    Node* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0;
    unsigned repeat = kRepeatForever;
    double delay = 0;
    double elapsed = 0;
    unsigned fired = 0;
    bool inDelay = false;
    bool isUpdate = false;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key) const
{
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end())
        return nullptr;
    for (Entry* e : it->second)
        if (!e->dead && e->key == key)
            return e;
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, const Callback& callback,
                         float interval, unsigned repeat, float delay)
{
    if (!target || !callback)
        return;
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
    m_byTarget[target].push_back(entry.get());
    m_entries.push_back(std::move(entry));
    ++m_next;
}

void Scheduler::kill(Entry* entry)
{
    if (entry->dead)
        return;
    entry->dead = true;
    m_dirty = true;
    auto it = m_byTarget.find(entry->target);
    if (it != m_byTarget.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), entry), list.end());
        if (list.empty())
            m_byTarget.erase(it);
    }
}

void Scheduler::unschedule(Node* target, const std::string& key)
{
    if (Entry* e = find(target, key))
        kill(e);
}

void Scheduler::unscheduleAllForTarget(Node* target)
{
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end())
        return;
    std::vector<Entry*> list = it->second;
    for (Entry* e : list)
        kill(e);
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
    find(target, kUpdateKey)->isUpdate = true;
}

void Scheduler::unscheduleUpdate(Node* target)
{
    unschedule(target, kUpdateKey);
}

void Scheduler::update(float dt)
{
    if (m_dirty)
        compact();
    m_updating = true;
    // Timers scheduled during this pass wait for the next frame.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = m_entries[i].get();
        if (e->dead || !e->target->isActive())
            continue;
        Node* target = e->target;
        target->retain();   // a callback may remove its own node
        if (e->isUpdate) {
            Callback cb = e->callback;
            cb(dt);
        } else {
            e->elapsed += dt;
            for (int n = 0; n < kMaxCatchUp && !e->dead && target->isActive(); ++n) {
                const double due = e->inDelay ? e->delay : e->interval;
                if (e->elapsed + kEpsilon < due)
                    break;
                e->inDelay = false;
                e->elapsed = due > 0 ? e->elapsed - due : 0.0;
                ++e->fired;
                const bool last = e->repeat != kRepeatForever && e->fired > e->repeat;
                Callback cb = e->callback;   // the entry may be rescheduled inside
                if (last)
                    kill(e);
                cb(float(due > 0 ? due : dt));
                if (due <= 0)
                    break;   // an every-frame timer runs once per frame
            }
        }
        target->release();
    }
    m_updating = false;
    if (m_dirty)
        compact();
}

void Scheduler::compact()
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const std::unique_ptr<Entry>& e) { return e->dead; }),
                    m_entries.end());
    m_dirty = false;
}

void Scheduler::clear()
{
    for (auto& e : m_entries)
        e->dead = true;
    m_byTarget.clear();
    if (!m_updating)
        compact();
    else
        m_dirty = true;
}

size_t Scheduler::timerCount() const
{
    size_t n = 0;
    for (const auto& e : m_entries)
        if (!e->dead)
            ++n;
    return n;
}

} // namespace engine
