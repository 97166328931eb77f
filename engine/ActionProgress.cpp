/*
 * Drives a ProgressTimer's percentage in step with an action's time. ProgressTo reuses the update
 * of ProgressFromTo and only fills in the start value when it begins.
 */
#include "engine/ActionProgress.h"

#include "engine/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to)
{
    auto* a = new ProgressFromTo();
    a->m_from = from;
    a->m_to = to;
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

void ProgressFromTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
}

void ProgressFromTo::update(float t)
{
    // From 20 to 80, t = 0.25 sets 20 + 60 * 0.25 = 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target))
        timer->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(m_duration, m_from, m_to); }

ProgressTo* ProgressTo::create(float duration, float percent)
{
    auto* a = new ProgressTo();
    a->m_to = percent;
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

void ProgressTo::startWithTarget(Node* target)
{
    ProgressFromTo::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target))
        m_from = timer->getPercentage();
}

// Leaves m_from out: the copy reads its own start when it runs.
ProgressTo* ProgressTo::clone() const { return create(m_duration, m_to); }

} // namespace engine
