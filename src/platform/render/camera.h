#pragma once

#include <functional>

#include "platform/math.h"
#include "platform/scene/node.h"

/// The screen as the game sees it, whatever the window's size: pixels from the bottom left, y up.
inline constexpr Vec2 kScreenSize{1080, 1920};
inline constexpr Vec2 kScreenCentre{540, 960};

/// What a camera can see, as six planes.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Overlaps(const Bounds& worldBounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// The eye on the 3D world, looking along its node's z axis. The UI needs none.
class Camera : public Component {
public:
    /// The camera enabled last, if it still is.
    static Camera* Main();

    Ray ScreenPointToRay(Vec2 screenPoint) const;
    /// z is the distance in front of the camera. Behind it, z is negative and x and y are mirrored.
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Mat4 ViewProjection() const;

    float fieldOfView = 60;  ///< Vertical.
    float nearPlane = 0.05f;
    float farPlane = 600;
    /// What the eye holds, such as a gun and the hands on it: drawn in front of the whole world, however near the
    /// world comes, and lit, fogged and coloured as the world around it is.
    Ref<Node> held;

private:
    void OnEnable() override;
    float HalfHeightAtOneMetre() const;
};

/// Reports when a box around its node comes into the main camera's view and when it leaves. Being hidden, disabled or
/// destroyed counts as leaving; walls do not. It works without drawing too.
class Visibility : public Component {
public:
    bool Visible() const { return visible_; }

    Bounds bounds;
    std::function<void(bool visible)> onChanged;

private:
    void OnAnimate() override;
    void OnDisable() override { SetVisible(false); }
    void SetVisible(bool visible);

    bool visible_ = false;
};
