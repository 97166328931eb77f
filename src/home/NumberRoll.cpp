/*
 * Rolls a number label toward its new total: Run computes the twenty numbers up front through
 * Shown and schedules each as a delayed action, from 0 to 19 * 0.03 = 0.57 s.
 */
#include "home/NumberRoll.h"

#include <string>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Services.h"

namespace {

long long Pow10(int n)
{
    long long v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

// Decimal digits of |v|; 0 has one.
int Digits(long long v)
{
    // Negating as unsigned gives the right size even for the smallest long long, whose signed
    // negation would overflow.
    unsigned long long u = v < 0 ? 0ull - (unsigned long long)v : (unsigned long long)v;
    int digits = 1;
    while (u >= 10) {
        u /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

long long NumberRoll::Shown(long long oldTotal, long long delta, long long total, int k, int r)
{
    if (k >= kSteps)
        return total;
    const int d = Digits(delta);
    const int n = Digits(total);
    // When 1234 grows by 56 to 1290, d is 2, base is 1200 and the result lies in 1210 to 1299.
    // When 10500 drops by 10000 to 500, d is 5, n is 3 and base is 0; p is 5 up to step 9 and 4
    // from step 10, so step 10 shows 1000 to 9999.
    const long long base = oldTotal - oldTotal % Pow10(d);
    const int p = d > n ? d - (d - n) * k / kSteps : d;
    const long long low = Pow10(p - 1);
    return base + low + (long long)r % (Pow10(p) - low);
}

void NumberRoll::Run(engine::Node* runner, engine::Label* label, long long oldTotal, long long delta,
                     long long total)
{
    if (!runner || !label)
        return;
    for (int k = 1; k <= kSteps; ++k) {
        const long long shown = Shown(oldTotal, delta, total, k, k < kSteps ? engine::Services::rand() : 0);
        runner->runAction(engine::Sequence::create(
            engine::DelayTime::create(float(k - 1) * kStep),
            engine::CallFunc::create([label, shown] { label->setString(std::to_string(shown)); })));
    }
}
