/*
 * Converts and adds level figures as int, holding results at INT_MIN or INT_MAX.
 */
#include "level/LevelMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

int LevelMath::Trunc(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

int LevelMath::Add(long long a, long long b)
{
    // Both operands are clamped first, so the long long sum cannot overflow.
    const long long sum = std::clamp<long long>(a, INT_MIN, INT_MAX) + std::clamp<long long>(b, INT_MIN, INT_MAX);
    return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
