#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/TargetEntries.h"

namespace engine {

class Node;

// Per-node timers and per-frame updates, run in the order they were scheduled.
// A timer runs only while its node is running and not paused.
class Scheduler
{
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // Due times are compared with this tolerance, so sums of 1/12 s steps land
    // on the frame where they are due.
    static constexpr double kEpsilon = 1e-4;

    Scheduler();
    ~Scheduler();

    void schedule(Node* target, const std::string& key, const Callback& callback, float interval,
                  unsigned repeat, float delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAllForTarget(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);

    void update(float dt);
    void clear();
    size_t timerCount() const;

private:
    struct Entry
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

        double due() const { return inDelay ? delay : interval; }
    };
    Entry* find(const Node* target, const std::string& key) const;

    TargetEntries<Entry> m_entries;   // scheduling order
};

} // namespace engine
