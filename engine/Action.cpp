/*
 * Keeps the clocks of timed and instant actions. A step adds frame time, turns it into progress
 * and passes that to update(), after which isDone() and overshoot() tell the caller whether to
 * move on and with how much time.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
}

void Action::stop()
{
    m_target = nullptr;
}

void Action::update(float)
{
}

bool ActionInterval::initWithDuration(float duration)
{
    m_duration = std::max(0.0f, duration);
    m_elapsed = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
}

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    float t = 1.0f;
    // Ends exactly on 1 within the tolerance: 0.49995 s of 0.5 s already counts as finished, in
    // agreement with isDone().
    if (m_duration > 0 && m_elapsed + kEpsilon < m_duration)
        t = float(std::clamp(m_elapsed / m_duration, 0.0, 1.0));
    update(t);
}

bool ActionInterval::isDone() const
{
    return m_elapsed + kEpsilon >= m_duration;
}

double ActionInterval::overshoot() const
{
    return std::max(0.0, m_elapsed - m_duration);
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
    m_left = 0.0;
}

void ActionInstant::step(float dt)
{
    // Both fields are written before update(), because a callback run there may free this action.
    m_done = true;
    m_left = dt;
    update(1.0f);
}

} // namespace engine
