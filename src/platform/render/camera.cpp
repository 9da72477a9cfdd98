/*
 * Converts between the portrait screen and the 3D world, and tells whether boxes are in view. The
 * camera enabled last registers itself in a shared reference, which Visibility asks for on each
 * animation step to build a frustum and test its box.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

namespace {

constexpr float kAspect = kScreenSize.x / kScreenSize.y;

Ref<Camera> mainCamera;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // GLM stores columns, so the transpose makes rows accessible. Clip space demands -w <= x <= w,
    // which gives the planes w + x >= 0 and w - x >= 0, and likewise for y and z.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Overlaps(const Bounds& worldBounds) const {
    const Vec4 centre{worldBounds.Centre(), 1};
    const Vec3 half = worldBounds.Size() / 2.0f;
    // Tests the box corner farthest along each plane's normal. A box outside near an edge of the
    // frustum can still pass, but one in view is not rejected.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

Camera* Camera::Main() {
    return mainCamera && mainCamera->Running() ? mainCamera.Get() : nullptr;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec2 slope = (screenPoint - kScreenCentre) / kScreenCentre.y * HalfHeightAtOneMetre();
    return {GetNode().Position(), GetNode().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (worldPoint - GetNode().Position());
    const float depth = std::abs(seen.z) < 1e-4f ? 1e-4f : seen.z;
    return {kScreenCentre + Vec2(seen) / (depth * HalfHeightAtOneMetre()) * kScreenCentre.y, seen.z};
}

Mat4 Camera::ViewProjection() const {
    Mat4 view = glm::mat4_cast(glm::conjugate(GetNode().Rotation()));
    view[3] = view * Vec4(-GetNode().Position(), 1);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), kAspect, nearPlane, farPlane) * view;
}

void Camera::OnEnable() {
    mainCamera = this;
}

float Camera::HalfHeightAtOneMetre() const {
    return std::tan(glm::radians(fieldOfView) / 2);
}

void Visibility::OnAnimate() {
    const Camera* camera = Camera::Main();
    SetVisible(camera && Frustum(camera->ViewProjection()).Overlaps(bounds.Transformed(GetNode().WorldMatrix())));
}

void Visibility::SetVisible(bool visible) {
    // The new state is stored before the callback runs, and an unchanged state reports nothing.
    if (std::exchange(visible_, visible) != visible && onChanged) onChanged(visible);
}
