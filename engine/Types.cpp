/*
 * Implements the geometry helpers that need square roots, absolute values or min and max, and
 * defines the colour constants.
 */
#include "engine/Types.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The constexpr constructor makes these constant-initialised, so static objects in other files can
// use them during start-up.
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};

float Vec2::length() const
{
    return std::sqrt(x * x + y * y);
}

bool Vec2::equals(const Vec2& o, float eps) const
{
    // Tested per axis: with eps 1, (0, 0) and (1, 1) are equal although 1.41 apart.
    return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
}

bool Rect::containsPoint(const Vec2& p) const
{
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const
{
    // Touching edges count: x ranges 0 to 10 and 10 to 20 overlap.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
             getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& r) const
{
    const float minX = std::min(getMinX(), r.getMinX());
    const float minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX());
    const float maxY = std::max(getMaxY(), r.getMaxY());
    // Includes any gap between the two: (0, 0, 2, 2) and (5, 5, 1, 1) give (0, 0, 6, 6).
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine
