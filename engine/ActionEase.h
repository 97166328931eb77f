/*
 * Declares a wrapper that plays an interval action along a curve, and the family of curves built
 * on it. The base class handles ownership, start, stop and the forwarding of progress, so a
 * concrete ease adds just its formula, a factory and a clone. The macros stamp out those classes;
 * the second kind also stores one parameter with a default.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Runs an interval action on a reshaped clock.
class ActionEase : public ActionInterval
{
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    // Protected, because eases are reference counted and end through release().
    ~ActionEase() override;
    // Returns false for null and leaves the ease unusable; otherwise it retains the action.
    bool initWithAction(ActionInterval* action);
    // Maps linear progress to curved progress. It is const and depends on t and the stored
    // parameter alone, so it can be asked for any moment in any order.
    virtual float ease(float t) const = 0;
    // One reference is held from initWithAction() until the destructor.
    ActionInterval* m_inner = nullptr;
};

#define ENGINE_DECLARE_EASE(Name)                                  \
    class Name : public ActionEase                                 \
    {                                                              \
    public:                                                        \
        static Name* create(ActionInterval* action);               \
        Name* clone() const override;                              \
                                                                   \
    protected:                                                     \
        float ease(float t) const override;                        \
    };

// These curves have a fixed shape; the ones further down take a rate or a period.
ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)
#undef ENGINE_DECLARE_EASE

#define ENGINE_DECLARE_RATE_EASE(Name, Param, Default)                        \
    class Name : public ActionEase                                            \
    {                                                                         \
    public:                                                                   \
        static Name* create(ActionInterval* action, float Param = Default);   \
        Name* clone() const override;                                         \
                                                                              \
    protected:                                                                \
        float ease(float t) const override;                                   \
        float m_param = Default;                                              \
    };

ENGINE_DECLARE_RATE_EASE(EaseIn, rate, 2.0f)
ENGINE_DECLARE_RATE_EASE(EaseOut, rate, 2.0f)
ENGINE_DECLARE_RATE_EASE(EaseInOut, rate, 2.0f)
ENGINE_DECLARE_RATE_EASE(EaseElasticIn, period, 0.3f)
ENGINE_DECLARE_RATE_EASE(EaseElasticOut, period, 0.3f)
ENGINE_DECLARE_RATE_EASE(EaseElasticInOut, period, 0.3f)
#undef ENGINE_DECLARE_RATE_EASE

} // namespace engine
