#pragma once

#include <cstddef>

#include "engine/TargetEntries.h"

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
    struct Entry
    {
        Action* action = nullptr;   // retained until the entry is swept away
        Node* target = nullptr;
        bool started = false;
        bool dead = false;
    };
    void sweep();

    TargetEntries<Entry> m_entries;   // start order
};

} // namespace engine
