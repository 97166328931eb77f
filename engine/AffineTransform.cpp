/*
 * Composes, inverts and applies 2D affine maps; each operation returns a new value and leaves its
 * operands alone.
 */
#include "engine/AffineTransform.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::concat(const AffineTransform& o) const
{
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverse() const
{
    const float det = a * d - b * c;
    if (det == 0.0f)
        return identity();   // a zero scale has no inverse; keep points where they are
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The new translation is the inverted linear part applied to (-tx, -ty). With a = d = 2, b = c
    // = 0 and tx = 6, det is 4 and r.tx = -12 / 4 = -3, so x' = 6 maps back to 0.5 * 6 - 3 = 0.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& rect) const
{
    // Rotation or skew can make any corner the extreme one, so all four are mapped.
    const Vec2 p[4] = {apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
                       apply({rect.getMinX(), rect.getMaxY()}), apply({rect.getMaxX(), rect.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x); maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y); maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine
