#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// Base of every action. The action manager starts an action on its first step
// (never inside runAction), steps it once per frame while its node is running
// and not paused, and stops it when done.
class Action : public Ref
{
public:
    static constexpr int kInvalidTag = -1;
    // Due times are compared with this tolerance (seconds).
    static constexpr double kEpsilon = 1e-4;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // t in [0, 1]: the action's progress.
    virtual void update(float t);
    virtual bool isDone() const = 0;
    // Time left over from the step in which the action finished, handed on by
    // sequences and repeats to what comes next within the same frame.
    virtual double overshoot() const { return 0.0; }
    virtual Action* clone() const = 0;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Action() = default;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float m_duration = 0.0f;
};

// An action that runs over a duration.
class ActionInterval : public FiniteTimeAction
{
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double overshoot() const override;
    double getElapsed() const { return m_elapsed; }
    ActionInterval* clone() const override = 0;

protected:
    double m_elapsed = 0.0;
};

// An action that takes no time: it acts on its first step.
class ActionInstant : public FiniteTimeAction
{
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    double overshoot() const override { return m_left; }
    ActionInstant* clone() const override = 0;

protected:
    bool m_done = false;
    double m_left = 0.0;
};

} // namespace engine
