/*
 * Provides the value types that place objects in space and convert between local and world
 * coordinates. Angles in degrees become quaternions, a translation, rotation and scale become a
 * matrix, and matrices are multiplied, inverted and applied to points or directions. Rotations and
 * matrices compose right to left: in a * b, b acts first. The quaternion code that rotates or
 * inverts expects unit length, which the angle constructors give for a non-zero axis.
 */
#pragma once
// Small float math for transforms: 2D/3D vectors, quaternions (Euler in degrees,
// applied Z, then X, then Y) and 4x4 matrices for world/local conversions.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of the floats with no tolerance, so two results computed in different ways
    // may differ in the last bit and compare unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    // Lengths up to 1e-5 give the zero vector rather than a division by almost nothing, so callers
    // must not assume that the result has length 1.
    Vector2 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: between 0 and 10, t = 0.5 gives 5 and t = 1.5 gives 15.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Widening from 2D is implicit with z = 0; the way back is explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping a and b flips the sign. Cross(right, up) gives (0, 0, 1),
    // which is forward().
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

inline constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
inline constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

struct Quaternion {
    // The defaults are the identity rotation, which identity() relies on by returning {}.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {}; }
    constexpr bool operator==(const Quaternion&) const = default;

    // The result rotates by q first and then by this one; swapping the operands generally gives
    // another rotation.
    Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v with two cross products instead of building a matrix. For 90 degrees about up and
    // v = (0, 0, 1), t is about (1.414, 0, 0), so t * w adds 1 to x, Cross(u, t) takes 1 from z,
    // and the result is about (1, 0, 0). This holds for a unit quaternion only.
    Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Negating the vector part gives the conjugate, which equals the inverse only at unit length;
    // there is no division by the squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-8f ? Quaternion{x / m, y / m, z / m, w / m} : Quaternion{};
    }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 a = axis.normalized();
        // A quaternion holds the half angle, as it acts on a vector from both sides: 90 degrees
        // about up stores sin 45 = 0.7071 in y and cos 45 = 0.7071 in w.
        const float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation by z, then x, then y degrees.
    static Quaternion Euler(float ex, float ey, float ez) {
        // The rightmost factor acts first, so this product is z, then x, then y. eulerAngles() is
        // derived from this same order, and the two must change together.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
};

inline float Repeat360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which would break the
    // half-open range. An ordinary value such as -90 becomes 270 above and skips this step.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

inline Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Near x = 90 or -90 degrees, y and z turn about the same axis and only their combination can
    // be read. The whole turn is given to y and z is set to 0. The threshold also keeps the asin
    // argument below within its domain.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    // asin and atan2 return signed angles, so an x of -30 comes out as 330.
    return {Repeat360(ex), Repeat360(ey), Repeat360(ez)};
}

// Column-major affine 4x4 (m[col][row]).
struct Matrix4x4 {
    // Starts as the identity. TRS and InverseAffine fill only the first three rows, so the bottom
    // row stays 0, 0, 0, 1.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
        Matrix4x4 o;
        // Each column is where a local axis ends up: rotated first, then stretched by its own
        // scale. A point is thus scaled, rotated and moved, in that order.
        const Vector3 cx = r * Vector3{1, 0, 0} * s.x, cy = r * Vector3{0, 1, 0} * s.y, cz = r * Vector3{0, 0, 1} * s.z;
        o.m[0][0] = cx.x; o.m[0][1] = cx.y; o.m[0][2] = cx.z;
        o.m[1][0] = cy.x; o.m[1][1] = cy.y; o.m[1][2] = cy.z;
        o.m[2][0] = cz.x; o.m[2][1] = cz.y; o.m[2][2] = cz.z;
        o.m[3][0] = t.x; o.m[3][1] = t.y; o.m[3][2] = t.z;
        return o;
    }
    // The product applies b first, so a parent's world matrix goes on the left and the child's
    // local matrix on the right.
    Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 o;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                float v = 0;
                for (int k = 0; k < 4; ++k) v += m[k][r] * b.m[c][k];
                o.m[c][r] = v;
            }
        return o;
    }
    Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
                m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }
    // Leaves out the translation column, as a direction or offset has no position. Scale still
    // applies, so the length can change.
    Vector3 MultiplyVector(Vector3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z, m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z,
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z};
    }
    // General inverse of the affine 3x3 + translation part (identity if singular).
    Matrix4x4 InverseAffine() const {
        const float a = m[0][0], b = m[1][0], c = m[2][0], d = m[0][1], e = m[1][1], f = m[2][1], g = m[0][2],
                    h = m[1][2], i = m[2][2];
        // Cofactors of the first row, used both for the determinant and as the first column of the
        // inverse.
        const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
        const float det = a * A + b * B + c * C;
        Matrix4x4 o;
        // The determinant scales with volume: a uniform scale of 0.01 gives 1e-6 and is inverted,
        // while 0.00001 gives 1e-15 and returns the identity.
        if (std::fabs(det) < 1e-12f) return o;
        const float inv = 1.0f / det;
        o.m[0][0] = A * inv; o.m[1][0] = -(b * i - c * h) * inv; o.m[2][0] = (b * f - c * e) * inv;
        o.m[0][1] = B * inv; o.m[1][1] = (a * i - c * g) * inv; o.m[2][1] = -(a * f - c * d) * inv;
        o.m[0][2] = C * inv; o.m[1][2] = -(a * h - b * g) * inv; o.m[2][2] = (a * e - b * d) * inv;
        const Vector3 t{m[3][0], m[3][1], m[3][2]};
        // The inverse must undo the translation after the linear part, so the new translation is
        // -(inverse 3x3 * t). o's own translation is still zero here and MultiplyVector ignores it
        // anyway.
        const Vector3 it = o.MultiplyVector(t);
        o.m[3][0] = -it.x; o.m[3][1] = -it.y; o.m[3][2] = -it.z;
        return o;
    }
};

}  // namespace engine
