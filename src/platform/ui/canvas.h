#pragma once

#include "platform/math.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

class Graphic;

/// The root of a tree of widgets, drawn over the 3D world in hierarchy order. Its rectangle is the screen, with the
/// origin in the middle and y up; in the world it is centred on the origin and about 115 units tall. Canvases do not
/// nest.
class Canvas : public Component {
public:
    static constexpr float kWorldUnitsPerUnit = 115.47f / kScreenSize.y;

    /// Makes `node` a canvas. Those with a higher `order` are drawn, and hit, on top.
    static Canvas& AddTo(Node& node, int order = 0);
    /// The enabled canvases, from the bottom one up.
    static const std::vector<Canvas*>& All();

    static Vec3 ScreenToWorld(Vec2 screenPoint) { return {(screenPoint - kScreenCentre) * kWorldUnitsPerUnit, 0}; }
    static Vec2 WorldToScreen(Vec3 worldPoint) { return Vec2(worldPoint) / kWorldUnitsPerUnit + kScreenCentre; }
    static Vec2 ScreenToLocal(const Node& widget, Vec2 screenPoint) {
        return Vec2(widget.ToLocal(ScreenToWorld(screenPoint)));
    }
    /// The upright box around a widget's rectangle.
    static Rect ScreenRect(const Node& widget);
    static bool Contains(const Node& widget, Vec2 screenPoint);

    explicit Canvas(int order) : order_(order) {}

    /// Whether `cover` now hides the world and the canvases under this one, which then need not be drawn: it is shown
    /// whole, fills the screen, and neither it nor a group above it lets anything through.
    bool Covers() const;

    /// A widget of this canvas that is opaque wherever it is drawn, such as a full-screen backdrop.
    Ref<Graphic> cover;

private:
    void OnEnable() override;
    void OnDisable() override;

    int order_;
};

/// Fades everything under its node together, and can let pointers through it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

/// Cuts off what is drawn and hit under its node at the node's rectangle.
class ClipRect : public Component {};

/// A widget that is drawn in its node's rectangle.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Catches pointers inside its rectangle, even when it is fully transparent.
    bool raycastTarget = false;
};
