#pragma once

namespace engine {
class Label;
class Node;
}

// The rolling count of the home's number labels: nineteen random numbers of
// the change's size over the old total, 0.03 s apart, then the new total. A
// change with more digits than the total narrows the random part toward the
// total's digits as the roll goes on. Computed in 64 bits, so no total or
// change of an int overflows it.
class NumberRoll
{
public:
    static constexpr int kSteps = 20;
    static constexpr float kStep = 0.03f;

    // The steps run as actions on runner, which must outlive the label's use.
    static void Run(engine::Node* runner, engine::Label* label, long long oldTotal, long long delta,
                    long long total);
    // The number shown at step k (1 to kSteps) with the random number r.
    static long long Shown(long long oldTotal, long long delta, long long total, int k, int r);
};
