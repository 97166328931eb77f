/*
 * Declares actions that take no time: calling a function, showing, hiding, placing or removing a
 * node. They inherit starting, stepping and completion from ActionInstant and supply the effect in
 * update(), so a sequence can run several of them in one frame.
 */
#pragma once

#include <functional>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(const std::function<void()>& callback);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    // May be empty; update() then does nothing and the action still finishes.
    std::function<void()> m_callback;
};

// Passes the node the action runs on, so one callback can serve several nodes.
class CallFuncN : public ActionInstant
{
public:
    static CallFuncN* create(const std::function<void(Node*)>& callback);
    void update(float t) override;
    CallFuncN* clone() const override;

private:
    std::function<void(Node*)> m_callback;
};

class Show : public ActionInstant
{
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override { return create(); }
};

class Hide : public ActionInstant
{
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override { return create(); }
};

class Place : public ActionInstant
{
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override { return create(m_position); }

private:
    Vec2 m_position;
};

// Removes its node from the parent (with cleanup by default).
class RemoveSelf : public ActionInstant
{
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override { return create(m_cleanup); }

private:
    // Handed on by clone(), so a copy removes its node in the same way.
    bool m_cleanup = true;
};

} // namespace engine
