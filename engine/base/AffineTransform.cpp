/*
 * Builds, combines, inverts and applies 2D transforms, with (a, b) and (c, d) as matrix columns
 * and (tx, ty) as the offset.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The angle is worked out in double and narrowed at the end. 90 degrees gives about {0, 1, -1, 0},
// which takes (1, 0) to (0, 1).
AffineTransform AffineTransform::rotation(float degrees)
{
    double radians = degrees * M_PI / 180.0;
    float cs = static_cast<float>(std::cos(radians));
    float sn = static_cast<float>(std::sin(radians));
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::operator*(const AffineTransform& in) const
{
    return {a * in.a + c * in.b,
            b * in.a + d * in.b,
            a * in.c + c * in.d,
            b * in.c + d * in.d,
            a * in.tx + c * in.ty + tx,
            b * in.tx + d * in.ty + ty};
}

AffineTransform AffineTransform::inverse() const
{
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse and yields the identity, the value of the
    // default members.
    if (det == 0) return {};
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::apply(const Rect& r) const
{
    // Any corner can become an extreme after a rotation or a mirroring, so all four are
    // transformed; this also keeps the resulting size from going negative.
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
