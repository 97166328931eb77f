#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
    struct Entry;
    Entry* find(const Node* target, const std::string& key) const;
    void kill(Entry* entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> m_entries;   // scheduling order
    std::unordered_map<const Node*, std::vector<Entry*>> m_byTarget;
    uint64_t m_next = 0;
    bool m_updating = false;
    bool m_dirty = false;
};

} // namespace engine
