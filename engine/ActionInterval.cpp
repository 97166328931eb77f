/*
 * Implements the actions that take time, and the containers that combine them. Simple actions read
 * the node's state in startWithTarget() and compute each frame from that state and the progress t,
 * so they can be started again. Sequence, Spawn and the repeats drive their children through
 * step(), passing on the time a finished child left over. When an ease drives Sequence, Spawn or
 * Repeat, their update() turns eased progress back into time. Any child step may cancel the whole
 * step, so the containers ask the ActionManager after it before going on.
 */
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Node.h"

namespace engine {

namespace {

template <class T>
T* Finish(T* action, float duration)
{
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds to the nearest value, 0 to 255 at t = 0.5 giving 128. The clamp matters for eases that
// overshoot: without it a result below 0 or above 255 would wrap round to the other end.
uint8_t LerpByte(uint8_t a, uint8_t b, float t)
{
    return uint8_t(std::clamp(std::lround(a + (float(b) - float(a)) * t), 0L, 255L));
}

// Applies a relative move so that moves of other actions in between survive.
void StackMove(Node* target, Vec2& start, Vec2& previous, const Vec2& offset)
{
    const Vec2 current = target->getPosition();
    // Whatever moved the node since our last call shifts the start too. If we left it at x = 10
    // and it is now at 13, a start of 0 becomes 3, and an offset of 20 puts it at 23.
    start += current - previous;
    const Vec2 next = start + offset;
    target->setPosition(next);
    previous = next;
}

// Gives a at t = 0 and d at t = 1; b and c pull the curve without lying on it.
float CubicBezier(float a, float b, float c, float d, float t)
{
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

// Drops null entries, so callers may leave gaps in a list. Each remaining action gains one
// reference, which the destructor of the container gives back.
std::vector<FiniteTimeAction*> Keep(std::vector<FiniteTimeAction*> list)
{
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (FiniteTimeAction* a : list)
        a->retain();
    return list;
}

} // namespace

// --- moves ---

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* a = new MoveBy();
    a->m_delta = delta;
    return Finish(a, duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Both begin equal to the current position, so the first StackMove() sees no foreign movement.
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t)
{
    // The offset is the whole way from the start and not an increment, so rounding errors do not
    // add up.
    if (m_target)
        StackMove(m_target, m_start, m_previous, m_delta * t);
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* a = new MoveTo();
    a->m_end = position;
    return Finish(a, duration);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // The way is known only now, and is worked out again on each start. Moves made by other
    // actions meanwhile are added on top, so the node then ends beside m_end by that amount.
    m_delta = m_end - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    auto* a = new JumpBy();
    a->m_delta = delta;
    a->m_height = height;
    // Zero or negative counts become one jump.
    a->m_jumps = std::max(1, jumps);
    return Finish(a, duration);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!m_target)
        return;
    // The fraction is the place within the current hop, and 4 * f * (1 - f) is a parabola with its
    // peak of 1 in the middle. With two jumps, t = 0.25 gives f = 0.5 and full height, t = 0.5
    // gives f = 0 and the ground. From t = 1 on the arc is dropped, so an ease that overshoots
    // starts no extra hop.
    const float frac = std::fmod(t * m_jumps, 1.0f);
    const float y = (t >= 1.0f ? 0.0f : m_height * 4 * frac * (1 - frac)) + m_delta.y * t;
    StackMove(m_target, m_start, m_previous, Vec2(m_delta.x * t, y));
}

JumpBy* JumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    auto* a = new JumpTo();
    a->m_end = position;
    a->m_height = height;
    a->m_jumps = std::max(1, jumps);
    return Finish(a, duration);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    m_delta = m_end - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(m_duration, m_end, m_height, m_jumps); }

BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    auto* a = new BezierBy();
    a->m_config = config;
    return Finish(a, duration);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void BezierBy::update(float t)
{
    if (!m_target)
        return;
    const BezierConfig& c = m_config;
    // The curve begins at 0 because the points are offsets from the start position.
    const float x = CubicBezier(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t);
    const float y = CubicBezier(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t);
    StackMove(m_target, m_start, m_previous, Vec2(x, y));
}

BezierBy* BezierBy::clone() const { return create(m_duration, m_config); }

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    auto* a = new BezierTo();
    a->m_absolute = config;
    return Finish(a, duration);
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    const Vec2 p = target->getPosition();
    // The given points stay untouched in m_absolute, and the offsets are made anew on each start.
    // That is also why clone() passes m_absolute and not m_config.
    m_config.controlPoint_1 = m_absolute.controlPoint_1 - p;
    m_config.controlPoint_2 = m_absolute.controlPoint_2 - p;
    m_config.endPosition = m_absolute.endPosition - p;
}

BezierTo* BezierTo::clone() const { return create(m_duration, m_absolute); }

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points, float tension)
{
    auto* a = new CardinalSplineTo();
    a->m_points = points;
    a->m_tension = tension;
    return Finish(a, duration);
}

void CardinalSplineTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
}

void CardinalSplineTo::update(float t)
{
    // Unlike the moves above, this sets absolute positions: the node goes to the first point at
    // once, and movement by other actions is overwritten.
    if (!m_target || m_points.empty())
        return;
    const int n = int(m_points.size());
    if (n == 1) {
        m_target->setPosition(m_points[0]);
        return;
    }
    const int segments = n - 1;
    // Four points make three segments, so t = 0.5 gives 1.5: segment 1, halfway. At t = 1 the
    // product would name a segment past the last one, hence the separate case.
    int seg = t >= 1.0f ? segments - 1 : int(t * segments);
    const float lt = t >= 1.0f ? 1.0f : t * segments - float(seg);
    // Neighbours beyond either end repeat the end point, so the first and last segments need no
    // special formula.
    auto at = [&](int i) { return m_points[size_t(std::clamp(i, 0, n - 1))]; };
    const Vec2 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
    // The four weights add up to 1. At lt = 0 just p1 counts and at lt = 1 just p2, so the path
    // passes through the points. A tension of 1 makes s zero and the segments straight.
    const float s = (1 - m_tension) / 2;
    const float t2 = lt * lt, t3 = t2 * lt;
    const float b1 = s * (-t3 + 2 * t2 - lt);
    const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const float b3 = s * (t3 - 2 * t2 + lt) + (-2 * t3 + 3 * t2);
    const float b4 = s * (t3 - t2);
    m_target->setPosition(Vec2(p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4,
                               p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4));
}

CardinalSplineTo* CardinalSplineTo::clone() const { return create(m_duration, m_points, m_tension); }

// --- scale, fade, tint, rotate ---

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy)
{
    auto* a = new ScaleTo();
    a->m_endX = sx;
    a->m_endY = sy;
    return Finish(a, duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (m_target)
        m_target->setScale(Lerp(m_startX, m_endX, t), Lerp(m_startY, m_endY, t));
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy)
{
    auto* a = new ScaleBy();
    a->m_byX = sx;
    a->m_byY = sy;
    return Finish(a, duration);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Needs the start scale that ScaleTo::startWithTarget() has just read. A node at 0.5 scaled by
    // 2 ends at 1; a second run would take it to 2.
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_byX, m_byY); }

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    auto* a = new FadeTo();
    a->m_to = opacity;
    return Finish(a, duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Fades start from the opacity found here, so FadeIn on a node that is already opaque changes
    // nothing.
    m_from = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (m_target)
        m_target->setOpacity(LerpByte(m_from, m_to, t));
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_to); }

FadeIn* FadeIn::create(float duration)
{
    auto* a = new FadeIn();
    a->m_to = 255;
    return Finish(a, duration);
}

FadeIn* FadeIn::clone() const { return create(m_duration); }

FadeOut* FadeOut::create(float duration)
{
    auto* a = new FadeOut();
    a->m_to = 0;
    return Finish(a, duration);
}

FadeOut* FadeOut::clone() const { return create(m_duration); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b)
{
    auto* a = new TintTo();
    a->m_to = Color3B(r, g, b);
    return Finish(a, duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t)
{
    if (m_target)
        m_target->setColor(Color3B(LerpByte(m_from.r, m_to.r, t), LerpByte(m_from.g, m_to.g, t),
                                   LerpByte(m_from.b, m_to.b, t)));
}

TintTo* TintTo::clone() const { return create(m_duration, m_to.r, m_to.g, m_to.b); }

RotateTo* RotateTo::create(float duration, float degrees)
{
    auto* a = new RotateTo();
    a->m_to = degrees;
    return Finish(a, duration);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The shorter way round.
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_diff = m_to - m_start;
    // From 350 to 10 the difference is -340, which becomes 20: the node turns on to 370 and not
    // back through the whole circle.
    if (m_diff > 180) m_diff -= 360;
    if (m_diff < -180) m_diff += 360;
}

void RotateTo::update(float t)
{
    if (m_target)
        m_target->setRotation(m_start + m_diff * t);
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_to); }

RotateBy* RotateBy::create(float duration, float degrees)
{
    auto* a = new RotateBy();
    a->m_by = degrees;
    return Finish(a, duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The angle is not reduced here, so turning by 720 really makes two full turns.
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (m_target)
        m_target->setRotation(m_start + m_by * t);
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_by); }

DelayTime* DelayTime::create(float duration) { return Finish(new DelayTime(), duration); }
DelayTime* DelayTime::clone() const { return create(m_duration); }

// --- sequence ---

Sequence* Sequence::createWithList(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* a = new Sequence();
    a->m_actions = Keep(actions);
    float total = 0;
    // Null entries are already gone. An empty list gives a length of 0 and a sequence that is done
    // as soon as it starts.
    for (FiniteTimeAction* f : a->m_actions)
        total += f->getDuration();
    return Finish(a, total);
}

Sequence::~Sequence()
{
    for (FiniteTimeAction* a : m_actions)
        a->release();
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_index = 0;
    m_currentStarted = false;
    m_done = m_actions.empty();
    m_overshoot = 0;
}

// Runs as many children as the time allows. With children of 0.1 s and 0.2 s and a step of 0.15 s,
// the first finishes with 0.05 s left over, and the second starts and gets those 0.05 s in the
// same frame. An instant hands on its whole step, so it costs the next child nothing.
void Sequence::step(float dt)
{
    if (m_done)
        return;
    m_elapsed += dt;
    double carry = dt;
    Node* target = m_target;
    while (m_index < m_actions.size()) {
        FiniteTimeAction* a = m_actions[m_index];
        if (!m_currentStarted) {
            m_currentStarted = true;
            a->startWithTarget(target);
        }
        a->step(float(carry));
        // Tested before anything else is read, because the child's step may have run a callback or
        // removed the node.
        if (ActionManager::isStepCancelled())
            return;
        if (!a->isDone())
            return;
        carry = a->overshoot();
        a->stop();
        ++m_index;
        m_currentStarted = false;
    }
    m_done = true;
    // Kept for an outer sequence or repeat, which continues with it in this frame.
    m_overshoot = carry;
}

void Sequence::update(float t)
{
    // Reached through an ease: run forward to the eased moment.
    const double want = double(t) * m_duration;
    // The last step gets the tolerance on top, so it is never zero and children due at the very
    // end still run.
    if (t >= 1.0f) {
        if (!m_done)
            step(float(std::max(0.0, want - m_elapsed) + kEpsilon));
    } else if (want > m_elapsed) {
        step(float(want - m_elapsed));
    }
}

void Sequence::stop()
{
    // Earlier children were stopped in step() and later ones have not begun, so at most one needs
    // stopping.
    if (m_index < m_actions.size() && m_currentStarted)
        m_actions[m_index]->stop();
    ActionInterval::stop();
}

Sequence* Sequence::clone() const
{
    // Children are cloned too, as they hold the progress of a single run.
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions)
        copies.push_back(a->clone());
    return create(copies);
}

// --- spawn ---

Spawn* Spawn::createWithList(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* a = new Spawn();
    a->m_actions = Keep(actions);
    float longest = 0;
    // The longest branch sets the length; zero is the floor for an empty list.
    for (FiniteTimeAction* f : a->m_actions)
        longest = std::max(longest, f->getDuration());
    return Finish(a, longest);
}

Spawn::~Spawn()
{
    for (FiniteTimeAction* a : m_actions)
        a->release();
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* a : m_actions)
        a->startWithTarget(target);
}

void Spawn::step(float dt)
{
    m_elapsed += dt;
    for (FiniteTimeAction* a : m_actions) {
        // A finished branch is passed over, otherwise an instant would fire again each frame until
        // the longest branch ends.
        if (a->isDone())
            continue;
        a->step(dt);
        if (ActionManager::isStepCancelled())
            return;
    }
}

void Spawn::update(float t)
{
    // Reached through an ease: each branch runs on its own clock, so a shorter
    // branch ends at its own duration of the eased time and an instant fires once.
    const double now = double(t) * m_duration;
    for (FiniteTimeAction* a : m_actions) {
        const double length = a->getDuration();
        if (length <= 0) {
            if (!a->isDone())
                a->step(0.0f);   // due at once, whatever the ease does to the start
        } else {
            // With branches of 1 s and 2 s, t = 0.75 means 1.5 s: the short branch would be at 1.5
            // and is held at 1, the long one is at 0.75.
            double local = now / length;
            if (length < m_duration)
                local = std::min(local, 1.0);   // only the longest branch overshoots with the ease
            a->update(float(local));
        }
        if (ActionManager::isStepCancelled())
            return;
    }
}

bool Spawn::isDone() const
{
    // Asks the branches and not the clock; an empty spawn is done at once.
    for (FiniteTimeAction* a : m_actions)
        if (!a->isDone())
            return false;
    return true;
}

void Spawn::stop()
{
    // Reaches finished branches too, since step() leaves them unstopped.
    for (FiniteTimeAction* a : m_actions)
        a->stop();
    ActionInterval::stop();
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions)
        copies.push_back(a->clone());
    return create(copies);
}

// --- repeats ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action)
        return nullptr;
    auto* a = new Repeat();
    a->m_inner = action;
    action->retain();
    a->m_times = times;
    // The full length of all passes, which an ease or an outer sequence relies on.
    return Finish(a, action->getDuration() * float(times));
}

Repeat::~Repeat()
{
    m_inner->release();
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_count = 0;
    m_innerStarted = false;
    // Zero passes means done before the inner action has ever started.
    m_done = m_times == 0;
    m_overshoot = 0;
}

void Repeat::step(float dt)
{
    if (m_done)
        return;
    m_elapsed += dt;
    double carry = dt;
    // Each pass starts the inner action afresh, so relative moves continue from where the last
    // pass ended. A body of 0.1 s, three passes and a step of 0.25 s give two full passes, with
    // 0.05 s going into the third.
    while (m_count < m_times) {
        if (!m_innerStarted) {
            m_innerStarted = true;
            m_inner->startWithTarget(m_target);
        }
        m_inner->step(float(carry));
        if (ActionManager::isStepCancelled())
            return;
        if (!m_inner->isDone())
            return;
        carry = m_inner->overshoot();
        m_inner->stop();
        m_innerStarted = false;
        ++m_count;
    }
    m_done = true;
    m_overshoot = carry;
}

void Repeat::update(float t)
{
    const double want = double(t) * m_duration;
    // Forward only, as in Sequence: completed passes are not taken back.
    if (want > m_elapsed)
        step(float(want - m_elapsed));
}

void Repeat::stop()
{
    // Between passes the inner action is already stopped.
    if (m_innerStarted)
        m_inner->stop();
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    if (!action)
        return nullptr;
    auto* a = new RepeatForever();
    a->m_inner = action;
    action->retain();
    // An endless action has no length to report, so it adds nothing to the duration of a sequence
    // around it.
    return Finish(a, 0);
}

RepeatForever::~RepeatForever()
{
    m_inner->release();
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_innerStarted = false;
}

// With a body of 0.01 s and a step of 0.035 s, the passes get 0.035, 0.025, 0.015 and 0.005 s, and
// the fourth stays open for the next frame. The guard limits how many passes one frame can hold.
void RepeatForever::step(float dt)
{
    m_elapsed += dt;
    double carry = dt;
    // A zero-length body runs once a frame; a longer one as often as time allows.
    for (int guard = 0; guard < 1000; ++guard) {
        if (!m_innerStarted) {
            m_innerStarted = true;
            m_inner->startWithTarget(m_target);
        }
        m_inner->step(float(carry));
        if (ActionManager::isStepCancelled() || !m_inner->isDone())
            return;
        carry = m_inner->overshoot();
        m_inner->stop();
        m_innerStarted = false;
        // A zero-length body hands back all its time, so without this test it would run until the
        // guard ends the loop.
        if (m_inner->getDuration() <= 0 || carry <= 0)
            return;
    }
}

void RepeatForever::stop()
{
    if (m_innerStarted)
        m_inner->stop();
    ActionInterval::stop();
}

// The copy starts with its own inner action and shares no progress with this one.
RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }

} // namespace engine
