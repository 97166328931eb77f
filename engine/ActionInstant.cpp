/*
 * Implements the actions that do their work in a single update(), called from
 * ActionInstant::step(). The factories store what the action needs and hand back an autoreleased
 * object. Those that change a node skip the work when no target is set.
 */
#include "engine/ActionInstant.h"

#include "engine/Node.h"

namespace engine {

namespace {
template <class T>
T* Finish(T* action)
{
    // The reference from new passes to the autorelease pool, so a caller who keeps the action
    // longer has to retain it.
    action->autorelease();
    return action;
}
} // namespace

CallFunc* CallFunc::create(const std::function<void()>& callback)
{
    auto* a = new CallFunc();
    a->m_callback = callback;
    return Finish(a);
}

void CallFunc::update(float)
{
    if (m_callback) {
        auto callback = m_callback;   // the callback may free this action
        callback();
    }
}

CallFunc* CallFunc::clone() const { return create(m_callback); }

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& callback)
{
    auto* a = new CallFuncN();
    a->m_callback = callback;
    return Finish(a);
}

void CallFuncN::update(float)
{
    if (m_callback) {
        // Copied for the same reason as in CallFunc: the function object must outlive its own
        // call.
        auto callback = m_callback;
        callback(m_target);
    }
}

CallFuncN* CallFuncN::clone() const { return create(m_callback); }

Show* Show::create() { return Finish(new Show()); }
void Show::update(float)
{
    if (m_target)
        m_target->setVisible(true);
}

Hide* Hide::create() { return Finish(new Hide()); }
void Hide::update(float)
{
    if (m_target)
        m_target->setVisible(false);
}

Place* Place::create(const Vec2& position)
{
    auto* a = new Place();
    a->m_position = position;
    return Finish(a);
}

void Place::update(float)
{
    if (m_target)
        m_target->setPosition(m_position);
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* a = new RemoveSelf();
    a->m_cleanup = cleanup;
    return Finish(a);
}

void RemoveSelf::update(float)
{
    // Comes last, so nothing here touches the action after the node has left its parent.
    if (m_target)
        m_target->removeFromParentAndCleanup(m_cleanup);
}

} // namespace engine
