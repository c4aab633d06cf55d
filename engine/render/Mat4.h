#pragma once

#include "engine/base/AffineTransform.h"

namespace engine {

/// A 4 x 4 matrix in GL's column-major order (m[column * 4 + row]), as glUniformMatrix4fv takes it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// The orthographic projection of the box [left, right] x [bottom, top] x [near, far] onto clip space.
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    /// The 2D transform as a matrix acting on (x, y, z, 1), z left as it is.
    static Mat4 fromAffine(const AffineTransform& t);

    /// This matrix applied after `inner`.
    Mat4 operator*(const Mat4& inner) const;
    bool operator==(const Mat4& o) const;

    static const Mat4 IDENTITY;
};

inline const Mat4 Mat4::IDENTITY{};

} // namespace engine
