/*
 * Animates a progress timer between two percentages, either both given or starting from what the
 * timer shows.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Moves a ProgressTimer's percentage; on other nodes it does nothing.
class ProgressFromTo : public ActionInterval
{
public:
    static ProgressFromTo* create(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;

protected:
    float m_from = 0;
    float m_to = 100;
};

// m_from keeps its default until startWithTarget reads the timer, so create takes only the end
// value.
class ProgressTo : public ProgressFromTo
{
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override;
};

} // namespace engine
