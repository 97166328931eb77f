/*
 * Divides the patience left into green, yellow and red seconds and turns them into a timed chain
 * of callbacks.
 */
#include "level/PatienceStages.h"

#include <algorithm>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

// Fills red first, then yellow, and green gets the rest, so green is spent first. With 25 left of
// 30, a third is 10: red 10, yellow 10, green 5. Nothing left gives three zeros.
PatienceStages PatienceStages::Split(int left, int maximum)
{
    const int third = maximum / 3;
    PatienceStages s;
    s.red = left >= third ? third : std::max(left, 0);
    const int rest = left >= third ? left - third : std::min(left, 0);
    s.yellow = rest >= third ? third : std::max(rest, 0);
    const int rest2 = rest >= third ? rest - third : std::min(rest, 0);
    s.green = rest2 > 0 ? std::min(rest2, third) : 0;
    return s;
}

int PatienceStages::Current() const
{
    if (green > 0)
        return 1;
    if (yellow > 0)
        return 2;
    return red > 0 ? 3 : 0;
}

engine::Action* PatienceStages::Countdown(const std::function<void()>& toYellow, const std::function<void()>& toRed,
                                          const std::function<void()>& spent) const
{
    // A colour with 0 seconds is not skipped: its wait is empty and its callback still comes, in
    // the same order.
    return engine::Sequence::create(engine::DelayTime::create(float(green)), engine::CallFunc::create(toYellow),
                                    engine::DelayTime::create(float(yellow)), engine::CallFunc::create(toRed),
                                    engine::DelayTime::create(float(red)), engine::CallFunc::create(spent));
}
