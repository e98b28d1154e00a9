/*
 * Implements rotations as quaternions and placements as affine maps, with Euler degrees as the
 * form callers read and write. Euler angles become a quaternion, TRS turns that with a scale and
 * an offset into a matrix, and matrices multiply down a parent chain. In every product the
 * right-hand factor acts first. Rotating a vector and inverting a quaternion assume unit length,
 * which Normalized restores.
 */
#include "engine/core/math.h"

namespace engine {

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, then 270.
    float d = std::fmod(degrees, 360.f);
    if (d < 0) d += 360.f;
    // A tiny negative value plus 360 can round to exactly 360, which the half-open range excludes.
    if (d >= 360.f) d -= 360.f;
    return d;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // A quaternion stores half the angle: 90 degrees about z gives z = w = 0.7071.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

// Gives the same rotation, not always the same angles: x comes from asin and stays within 90
// degrees of zero before wrapping, so Euler(120, 0, 0) reads back as (60, 180, 180).
Vector3 Quaternion::EulerAngles() const {
    // Inverse of qy * qx * qz: the rotation matrix's m12 = -sin(x).
    Quaternion q = Normalized();
    float sinX = 2.f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // Close to x = 90 or -90 the y and z turns share one axis and the general formulas approach
    // atan2(0, 0). Euler(90, 30, 10) therefore reads back as about (90, 20, 0).
    if (std::fabs(sinX) >= 0.99999f) {
        // Gimbal lock: put the whole turn about the vertical into y.
        ex = std::copysign(90.f, sinX);
        ey = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.f * (q.x * q.z + q.w * q.y), 1.f - 2.f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        ez = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    // Equals q * v * inverse(q) for a unit quaternion, with two cross products instead of two full
    // quaternion products.
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A near-zero quaternion has no direction to keep, so it becomes the identity.
    if (l < 1e-12f) return {};
    return {x / l, y / l, z / l, w / l};
}

Affine Affine::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    Affine a;
    // Each column of the matrix is the image of one scaled axis, so scale acts first, then
    // rotation, then translation.
    Vector3 cx = rotation * Vector3{scale.x, 0, 0};
    Vector3 cy = rotation * Vector3{0, scale.y, 0};
    Vector3 cz = rotation * Vector3{0, 0, scale.z};
    a.m[0][0] = cx.x, a.m[1][0] = cx.y, a.m[2][0] = cx.z;
    a.m[0][1] = cy.x, a.m[1][1] = cy.y, a.m[2][1] = cy.z;
    a.m[0][2] = cz.x, a.m[1][2] = cz.y, a.m[2][2] = cz.z;
    a.t = translation;
    return a;
}

Vector3 Affine::Direction(Vector3 d) const {
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

Vector3 Affine::Point(Vector3 p) const { return Direction(p) + t; }

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // The inner map's offset goes through this whole map, including its translation.
    r.t = Point(o.t);
    return r;
}

Affine Affine::Inverse() const {
    const auto& a = m;
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // The bound is on the determinant, so a uniform scale of 0.00005 (determinant 1.25e-13) counts
    // as degenerate too.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.f / det;
    Affine r;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Undoes the offset in the inverted space: scale 2 with offset (10, 0, 0) inverts to scale 0.5
    // with offset (-5, 0, 0). The linear part must be filled in first.
    r.t = -r.Direction(t);
    return r;
}

}  // namespace engine
