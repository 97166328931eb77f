#pragma once

// Arithmetic of level figures that come from data files and the store: a
// damaged value must not overflow or turn a conversion into undefined behaviour.
class LevelMath
{
public:
    // Truncates toward zero like int(v), saturating at the int range; NaN reads 0.
    static int Trunc(double v);
    // a + b, saturating at the int range.
    static int Add(long long a, long long b);
};
