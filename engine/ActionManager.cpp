/*
 * Runs actions on their nodes frame by frame. addAction retains an action and queues an entry for
 * it; update starts the entry on its first pass, steps it and kills it once done, and sweep
 * releases the actions of dead entries. Killing and sweeping are separate so that a callback can
 * stop actions in the middle of a pass.
 */
#include "engine/ActionManager.h"

#include <memory>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Points at the dead flag of the entry being stepped and is null outside a step; all managers
// share it.
const bool* g_stepDead = nullptr;
}

bool ActionManager::isStepCancelled()
{
    return g_stepDead && *g_stepDead;
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    // Entries hold plain pointers, so the retained actions must be released by hand.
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
    m_entries.add(std::move(entry));
}

void ActionManager::removeAction(Action* action)
{
    // An action added twice has two entries, and each call removes just one.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry* e = m_entries.at(i);
        if (!e->dead && e->action == action) {
            m_entries.kill(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    m_entries.killAllOf(target);
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    for (Entry* e : m_entries.of(target))
        if (e->action->getTag() == tag) {
            m_entries.kill(e);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    m_entries.killOf(target, [tag](const Entry* e) { return e->action->getTag() == tag; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (Entry* e : m_entries.of(target))
        if (e->action->getTag() == tag)
            return e->action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    return m_entries.of(target).size();
}

size_t ActionManager::actionCount() const
{
    return m_entries.liveCount();
}

void ActionManager::update(float dt)
{
    sweep();
    // Actions started during this pass get their first step next frame.
    m_entries.forEachActive([this, dt](Entry* e) {
        Action* action = e->action;
        Node* target = e->target;
        target->retain();   // a callback may remove the node
        action->retain();   // or stop this action
        // Starting waits until here, so the action reads the node as it is now, not as it was at
        // addAction.
        if (!e->started) {
            e->started = true;
            action->startWithTarget(target);
        }
        // Saved and put back so that an update nested inside a callback leaves the outer step's
        // flag in place.
        const bool* outer = g_stepDead;
        g_stepDead = &e->dead;
        action->step(dt);
        g_stepDead = outer;
        if (!e->dead && action->isDone()) {
            m_entries.kill(e);
            action->stop();
        }
        action->release();
        target->release();
    });
    sweep();
}

void ActionManager::sweep()
{
    // Released last: an action's destructor may free callbacks holding nodes.
    m_entries.sweep([](Entry& e) { e.action->release(); });
}

void ActionManager::clear()
{
    m_entries.killAll();
    sweep();
}

} // namespace engine
