/*
 * Moves, turns, scales, fades and tints a node over a set time, and combines such actions in
 * order, together or repeatedly. Each static create takes the wanted values but no node, so
 * whatever depends on the node must wait for startWithTarget, which ActionManager::update calls
 * just before an action's first step. Simple actions then change the node in update(t), while the
 * composites also override step and stop because they run other actions inside their own. Each
 * class has a clone returning its own type, so a copy made through a base pointer keeps its
 * subclass.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;   // moves of other actions in between are kept
};

class MoveTo : public MoveBy
{
public:
    // Takes the same parameter types as MoveBy::create, but the vector is a position here, not an
    // offset.
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;

private:
    // Kept apart from the inherited m_delta, which can be worked out only once the start is known:
    // from (10, 0) to (50, 0) it is (40, 0).
    Vec2 m_end;
};

class JumpBy : public ActionInterval
{
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;

protected:
    Vec2 m_delta;
    float m_height = 0;
    int m_jumps = 1;
    Vec2 m_start;
    Vec2 m_previous;
};

// Inherits update from JumpBy, so a jump to a fixed place differs from a relative one only in how
// it is created, started and copied.
class JumpTo : public JumpBy
{
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;

private:
    Vec2 m_end;
};

struct BezierConfig
{
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

class BezierBy : public ActionInterval
{
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;

protected:
    BezierConfig m_config;
    Vec2 m_start;
    Vec2 m_previous;
};

class BezierTo : public BezierBy
{
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;

private:
    // BezierBy::update cannot see this member, so the points take effect only through the
    // inherited m_config, once startWithTarget knows where the node is.
    BezierConfig m_absolute;
};

// Passes through every point (absolute positions) on a cardinal spline.
class CardinalSplineTo : public ActionInterval
{
public:
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    CardinalSplineTo* clone() const override;

private:
    // Unlike in MoveBy, no start or previous position is stored beside the points, so nothing here
    // tells another action's moves apart from its own.
    std::vector<Vec2> m_points;
    float m_tension = 0;
};

class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float m_endX = 1, m_endY = 1;
    float m_startX = 1, m_startY = 1;
};

class ScaleBy : public ScaleTo
{
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;

private:
    // Invisible to the inherited ScaleTo::update, so these work only by way of the start and end
    // values that startWithTarget prepares.
    float m_byX = 1, m_byY = 1;
};

class FadeTo : public ActionInterval
{
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t m_to = 255;
    uint8_t m_from = 255;
};

// Overrides neither startWithTarget nor update, so it runs just as a FadeTo does.
class FadeIn : public FadeTo
{
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo
{
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

class TintTo : public ActionInterval
{
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B m_to;
    Color3B m_from;
};

class RotateTo : public ActionInterval
{
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float m_to = 0;
    float m_start = 0;
    float m_diff = 0;
};

class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

private:
    float m_by = 0;
    float m_start = 0;
};

// Adds only a create and a clone: its duration is all that counts, which makes it a pause inside a
// Sequence.
class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
};

// Runs its actions one after another; time left when one ends goes to the
// next within the same frame, so instant steps run in the frame they are due.
class Sequence : public ActionInterval
{
public:
    // Null entries are skipped, so the classic trailing nullptr is fine.
    template <class... A>
    static Sequence* create(A... actions)
    {
        // The cast gives mixed action types and nullptr the one pointer type an initializer list
        // needs. A vector argument does not land here: where both overloads match equally well,
        // the non-template one is preferred.
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithList(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    // Read by ActionManager::update after each step; once true, the entry is killed and stop is
    // called.
    bool isDone() const override { return m_done; }
    double overshoot() const override { return m_overshoot; }
    Sequence* clone() const override;

protected:
    // Protected, so outside code cannot delete an action or put one on the stack; its life ends
    // through release. The vector holds plain pointers and would release nothing by itself.
    ~Sequence() override;
    std::vector<FiniteTimeAction*> m_actions;
    size_t m_index = 0;
    // Must outlast a single step together with m_index, since one action of the list can span many
    // frames.
    bool m_currentStarted = false;
    bool m_done = false;
    double m_overshoot = 0;
};

// Runs its actions together; ends with the longest.
class Spawn : public ActionInterval
{
public:
    template <class... A>
    static Spawn* create(A... actions)
    {
        // Same conversion as in Sequence::create, so actions of different types can be mixed in
        // one call.
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithList(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override;
    Spawn* clone() const override;

protected:
    ~Spawn() override;
    std::vector<FiniteTimeAction*> m_actions;
};

class Repeat : public ActionInterval
{
public:
    // The count is unsigned, so a negative argument would wrap to a huge number of rounds.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override { return m_done; }
    double overshoot() const override { return m_overshoot; }
    Repeat* clone() const override;

protected:
    ~Repeat() override;
    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 1;
    unsigned m_count = 0;
    bool m_innerStarted = false;
    bool m_done = false;
    double m_overshoot = 0;
};

class RepeatForever : public ActionInterval
{
public:
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    // Constantly false, so ActionManager::update never drops it as finished; it runs until
    // something removes it.
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;

protected:
    ~RepeatForever() override;
    FiniteTimeAction* m_inner = nullptr;
    bool m_innerStarted = false;
};

} // namespace engine
