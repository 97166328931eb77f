#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame, in the order they were started,
// so callbacks due in the same frame run in start order.
class ActionManager
{
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t actionCount() const;

    void update(float dt);
    void clear();

    // True once the action being stepped has been stopped (by a callback of
    // its own, say): composite actions then run nothing more of it.
    static bool isStepCancelled();

private:
    struct Entry;
    void kill(Entry* entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> m_entries;   // start order
    std::unordered_map<const Node*, std::vector<Entry*>> m_byTarget;
    bool m_updating = false;
    bool m_dirty = false;
};

} // namespace engine
