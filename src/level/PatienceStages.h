#pragma once

#include <functional>

namespace engine {
class Action;
}

// The patience left of a customer or the boss split into the bar's colours,
// spent green first: seconds of green, then of yellow, then of red, each at
// most a third of the maximum.
struct PatienceStages
{
    int green = 0;
    int yellow = 0;
    int red = 0;

    static PatienceStages Split(int left, int maximum);
    // The colour showing now: 1 green, 2 yellow, 3 red; 0 when all are spent.
    int Current() const;
    // Waits out the green, calls toYellow, the yellow, calls toRed, the red, calls spent.
    engine::Action* Countdown(const std::function<void()>& toYellow, const std::function<void()>& toRed,
                              const std::function<void()>& spent) const;
};
