#pragma once

#include "platform/ui/image.h"
#include "platform/ui/pointer.h"

// A guidance mask is a full-screen `Image` that catches taps, with a hole that closes in on a target:
//
//     mask.Add<GuidanceEventPenetrate>();
//     auto& hole = mask.Add<RectGuidanceController>();
//     hole.SetTarget(button);
//     hole.MAwake();
//
// The controller gives the image its material. The hole follows a target that moves or grows.

/// Lets taps on the target through the mask, which swallows all others.
class GuidanceEventPenetrate : public Component, public HitFilter {
public:
    void SetTargetImage(Node* target) { _targetImage = target; }
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    Ref<Node> _targetImage;
};

/// Closes a rectangular hole in on the target.
class RectGuidanceController : public Component {
public:
    void SetTarget(Node& target) { Target = target; }
    /// Opens the hole wider than the screen. Call it after `SetTarget`.
    void MAwake();

    Ref<Node> Target;

protected:
    float _shrinkTime = 0.3f;
    Vec2 halfSize_{0};

private:
    void OnFrame() override;

    Vec2 velocity_{0};
};

/// Closes a round hole in on the target.
class CircleGuidanceController : public Component {
public:
    /// Also opens the hole wider than the screen.
    void SetTarget(Node& target);

    Ref<Node> Target;

private:
    void OnFrame() override;

    float _currentRadius = 0;
    float _shrinkVelocity = 0;
};

/// A rectangular mask that is placed in a scene with its `Target`, and is its own tap filter.
class RecttMask : public RectGuidanceController, public HitFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    void OnEnable() override;
};
