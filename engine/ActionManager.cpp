#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

struct ActionManager::Entry
{
    Action* action = nullptr;   // retained until the entry is compacted away
    Node* target = nullptr;
    bool started = false;
    bool dead = false;
};

namespace {
const bool* g_stepDead = nullptr;
}

bool ActionManager::isStepCancelled()
{
    return g_stepDead && *g_stepDead;
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    clear();
}

void ActionManager::addAction(Action* action, Node* target)
{
    if (!action || !target)
        return;
    action->retain();
    auto entry = std::make_unique<Entry>();
    entry->action = action;
    entry->target = target;
    m_byTarget[target].push_back(entry.get());
    m_entries.push_back(std::move(entry));
}

void ActionManager::kill(Entry* entry)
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

void ActionManager::removeAction(Action* action)
{
    for (auto& e : m_entries)
        if (!e->dead && e->action == action) {
            kill(e.get());
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end())
        return;
    std::vector<Entry*> list = it->second;
    for (Entry* e : list)
        kill(e);
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end())
        return;
    for (Entry* e : it->second)
        if (e->action->getTag() == tag) {
            kill(e);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end())
        return;
    std::vector<Entry*> list = it->second;
    for (Entry* e : list)
        if (e->action->getTag() == tag)
            kill(e);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end())
        return nullptr;
    for (Entry* e : it->second)
        if (e->action->getTag() == tag)
            return e->action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? 0 : it->second.size();
}

size_t ActionManager::actionCount() const
{
    size_t n = 0;
    for (const auto& it : m_byTarget)
        n += it.second.size();
    return n;
}

void ActionManager::update(float dt)
{
    if (m_dirty)
        compact();
    m_updating = true;
    // Actions started during this pass get their first step next frame.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = m_entries[i].get();
        if (e->dead || !e->target->isActive())
            continue;
        Node* target = e->target;
        Action* action = e->action;
        target->retain();   // a callback may remove the node or stop this action
        action->retain();
        if (!e->started) {
            e->started = true;
            action->startWithTarget(target);
        }
        const bool* outer = g_stepDead;
        g_stepDead = &e->dead;
        action->step(dt);
        g_stepDead = outer;
        if (!e->dead && action->isDone()) {
            kill(e);
            action->stop();
        }
        action->release();
        target->release();
    }
    m_updating = false;
    if (m_dirty)
        compact();
}

void ActionManager::compact()
{
    std::vector<Action*> dropped;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const std::unique_ptr<Entry>& e) {
                                       if (e->dead)
                                           dropped.push_back(e->action);
                                       return e->dead;
                                   }),
                    m_entries.end());
    m_dirty = false;
    // Released last: an action's destructor may free callbacks holding nodes.
    for (Action* a : dropped)
        a->release();
}

void ActionManager::clear()
{
    for (auto& e : m_entries)
        e->dead = true;
    m_byTarget.clear();
    m_dirty = true;
    if (!m_updating)
        compact();
}

} // namespace engine
