#pragma once

#include <optional>

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"

/// A sprite stretched over its node's rectangle; as a nine-slice when the sprite has borders.
class Image : public Graphic {
public:
    /// The sprites are drawn for a 750-wide layout, and the canvas is 1080 wide.
    static constexpr float kLayoutScale = 1.44f;

    /// Which part `fillAmount` shows. The rings start at the top.
    enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    explicit Image(const Sprite* shown = nullptr, Color tint = kWhite) : sprite(shown) { color = tint; }

    /// Gives the node the sprite's native size.
    void SetNativeSize();

    /// With none, nothing is drawn. "kit/white" is a plain rectangle.
    const Sprite* sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// The size of a nine-slice's borders, times their native size.
    float borderScale = kLayoutScale;
    bool additive = false;

    Fill fill = Fill::Whole;
    float fillAmount = 1;

    /// A shader of its own, at the price of a draw call: "rect_guidance", "circle_guidance" or "shine".
    std::optional<Material> material;

private:
    void OnDraw(Painter& painter) override;
};
