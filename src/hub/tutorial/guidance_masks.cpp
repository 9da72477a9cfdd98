/*
 * Closes the hole of a full-screen mask in on a target and decides which taps the mask catches. A
 * controller starts with a wide hole, then eases its size each frame towards the target's present
 * bounds and writes centre and size into the image's material. The tap filters test the target's
 * own rectangle, not the hole, so the target can be tapped while the hole is still closing.
 */
#include "hub/tutorial/guidance_masks.h"

#include "platform/time/game_time.h"

namespace {

constexpr float kSlowShrinkSeconds = 0.5f;

Rect CanvasRect(const Node& target) {
    const Rect onScreen = Canvas::ScreenRect(target);
    return {onScreen.min - kScreenCentre, onScreen.max - kScreenCentre};
}

// Folding the centre into the positive quadrant makes the farthest corner the one at plus half the
// screen: a target 100 left of the centre is measured to a right-hand corner.
float DistanceToFarthestCorner(const Node& target) {
    return glm::length(glm::abs(CanvasRect(target).Centre()) + kScreenCentre);
}

/// The mask's material, with the hole moved onto the target.
Material& CentreHole(Node& mask, const Node& target, std::string_view shader) {
    std::optional<Material>& material = mask.At<Image>("").material;
    // Made only when missing or of another shader, so later frames just change its values.
    if (!material || material->shader != shader) material = Material{.shader = std::string(shader)};
    material->SetVector("_Center", {CanvasRect(target).Centre(), 0, 0});
    return *material;
}

void ShowRectangle(Node& mask, const Node& target, Vec2 halfSize) {
    Material& material = CentreHole(mask, target, "rect_guidance");
    material.SetFloat("_SliderX", halfSize.x);
    material.SetFloat("_SliderY", halfSize.y);
}

void ShowCircle(Node& mask, const Node& target, float radius) {
    CentreHole(mask, target, "circle_guidance").SetFloat("_Slider", radius);
}

void LetTapsThrough(Node& mask, Node& target) {
    if (auto* filter = mask.Get<GuidanceEventPenetrate>()) filter->SetTargetImage(&target);
}

// Without a target every point is outside, and the mask catches all taps.
bool IsOutside(const Node* target, Vec2 screenPoint) {
    return !target || !Canvas::Contains(*target, screenPoint);
}

}  // namespace

bool GuidanceEventPenetrate::IsRaycastLocationValid(Vec2 screenPoint) const {
    return IsOutside(_targetImage, screenPoint);
}

void RectGuidanceController::MAwake() {
    LetTapsThrough(GetNode(), *Target);
    halfSize_ = Vec2(DistanceToFarthestCorner(*Target));
    velocity_ = {};
    ShowRectangle(GetNode(), *Target, halfSize_);
}

void RectGuidanceController::OnFrame() {
    if (!Target) return;
    const Vec2 goal = CanvasRect(*Target).Size() / 2.0f;
    for (const int axis : {0, 1}) {
        halfSize_[axis] = SmoothDamp(halfSize_[axis], goal[axis], velocity_[axis], _shrinkTime, game_time::Delta());
    }
    ShowRectangle(GetNode(), *Target, halfSize_);
}

void CircleGuidanceController::SetTarget(Node& target) {
    Target = target;
    LetTapsThrough(GetNode(), target);
    _currentRadius = DistanceToFarthestCorner(target);
    _shrinkVelocity = 0;
    ShowCircle(GetNode(), target, _currentRadius);
}

void CircleGuidanceController::OnFrame() {
    if (!Target) return;
    // Half the diagonal, so that the circle goes round the corners: a 60 by 80 target gets radius
    // 50.
    const float radius = glm::length(CanvasRect(*Target).Size()) / 2;
    _currentRadius = SmoothDamp(_currentRadius, radius, _shrinkVelocity, kSlowShrinkSeconds, game_time::Delta());
    ShowCircle(GetNode(), *Target, _currentRadius);
}

void RecttMask::OnEnable() {
    _shrinkTime = kSlowShrinkSeconds;
    halfSize_ = {glm::length(kScreenSize) / 2, kScreenSize.x / 2};
    ShowRectangle(GetNode(), *Target, halfSize_);
}

bool RecttMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    return IsOutside(Target, screenPoint);
}
