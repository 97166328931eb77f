/*
 * Bends the progress of an inner interval action through a curve. The ease runs on its own clock,
 * copied from the inner duration, and each update() sends the curved value to the inner action's
 * update(). The inner action is started and stopped along with the ease but is not stepped by it,
 * so it has to do its work from the progress value alone. Two macros generate the concrete eases,
 * without and with a parameter.
 */
#include "engine/ActionEase.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Shared by the three elastic eases; the "in" form is its mirror image. The ends are returned as
// they are because the formula misses them slightly: with period 0.3 it gives about 1.0005 at t =
// 1.
float ElasticOut(float t, float period)
{
    if (t <= 0 || t >= 1)
        return t;
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
} // namespace

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action)
        return false;
    // The length is copied once, so a later setDuration() on the inner action does not reach the
    // ease.
    initWithDuration(action->getDuration());
    m_inner = action;
    m_inner->retain();
    return true;
}

ActionEase::~ActionEase()
{
    // Null when initWithAction() refused a null action and create() deletes the half-built ease.
    if (m_inner)
        m_inner->release();
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::update(float t)
{
    // The curved value may lie outside 0 to 1, so inner actions must cope with that.
    m_inner->update(ease(t));
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

// The clone gets a clone of the inner action as well, since an inner action holds the state of one
// run and cannot serve two eases.
#define ENGINE_DEFINE_EASE(Name, expr)                      \
    Name* Name::create(ActionInterval* action)              \
    {                                                       \
        auto* a = new Name();                               \
        if (!a->initWithAction(action)) {                   \
            delete a;                                       \
            return nullptr;                                 \
        }                                                   \
        a->autorelease();                                   \
        return a;                                           \
    }                                                       \
    Name* Name::clone() const { return create(m_inner->clone()); } \
    float Name::ease(float t) const { return (expr); }

// The back curves leave the range on purpose: EaseBackIn at 0.5 gives 0.25 * (2.70158 * 0.5 -
// 1.70158), about -0.088.
ENGINE_DEFINE_EASE(EaseSineIn, -std::cos(t * kPi / 2) + 1)
ENGINE_DEFINE_EASE(EaseSineOut, std::sin(t * kPi / 2))
ENGINE_DEFINE_EASE(EaseSineInOut, -0.5f * (std::cos(kPi * t) - 1))
ENGINE_DEFINE_EASE(EaseBackIn, t * t * ((kBack + 1) * t - kBack))
ENGINE_DEFINE_EASE(EaseBackOut, (t - 1) * (t - 1) * ((kBack + 1) * (t - 1) + kBack) + 1)
ENGINE_DEFINE_EASE(EaseBackInOut,
                   t < 0.5f ? 0.5f * (2 * t) * (2 * t) * ((kBack * 1.525f + 1) * 2 * t - kBack * 1.525f)
                            : 0.5f * ((2 * t - 2) * (2 * t - 2) * ((kBack * 1.525f + 1) * (2 * t - 2) + kBack * 1.525f) + 2))
#undef ENGINE_DEFINE_EASE

#define ENGINE_DEFINE_RATE_EASE(Name, expr)                 \
    Name* Name::create(ActionInterval* action, float param) \
    {                                                       \
        auto* a = new Name();                               \
        if (!a->initWithAction(action)) {                   \
            delete a;                                       \
            return nullptr;                                 \
        }                                                   \
        a->m_param = param;                                 \
        a->autorelease();                                   \
        return a;                                           \
    }                                                       \
    Name* Name::clone() const { return create(m_inner->clone(), m_param); } \
    float Name::ease(float t) const { const float p = m_param; (void)p; return (expr); }

ENGINE_DEFINE_RATE_EASE(EaseIn, std::pow(t, p))
ENGINE_DEFINE_RATE_EASE(EaseOut, std::pow(t, 1 / p))
ENGINE_DEFINE_RATE_EASE(EaseInOut, t * 2 < 1 ? 0.5f * std::pow(t * 2, p) : 1 - 0.5f * std::pow(2 - t * 2, p))
ENGINE_DEFINE_RATE_EASE(EaseElasticIn, 1 - ElasticOut(1 - t, p))
ENGINE_DEFINE_RATE_EASE(EaseElasticOut, ElasticOut(t, p))
ENGINE_DEFINE_RATE_EASE(EaseElasticInOut,
                        t < 0.5f ? 0.5f * (1 - ElasticOut(1 - 2 * t, p * 1.5f))
                                 : 0.5f * ElasticOut(2 * t - 1, p * 1.5f) + 0.5f)
#undef ENGINE_DEFINE_RATE_EASE

} // namespace engine
