/*
 * Holds the longer arithmetic for boxes, rotations, angles and smoothing. Nothing is kept between
 * calls: `SmoothDamp` carries its speed in the caller's variable. `FromEuler` and `ToEuler` share
 * one order of axes and must change together.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace {

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding must not turn a level camera into one at 359.99999 degrees.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 centre = TransformPoint(matrix, Centre());
    const Vec3 half = Size() / 2.0f;
    Vec3 reach{0};
    // Absolute values make every axis push outward. Half sizes (1, 2, 3) turned 90 degrees about z
    // reach (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation, but blending towards the farther one
    // would take the long way round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 0.001 near 1000, and never below 0.000001.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float gap = current - target;
    const float drift = (velocity + stiffness * gap) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const float newGap = (gap + drift) * decay;
    // A change of sign means that the step went past the target, so it stops there.
    if (newGap * gap < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + newGap;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and its remainder is 20.
    return std::remainder(to - from, 360.0f);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // Looking up by 30 degrees gives -30 here, which is returned as 330.
    const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // With `forward` along `up` the cross product vanishes and cannot be normalized.
    const Vec3 x = glm::dot(side, side) < 1e-12f ? kRight : glm::normalize(side);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
