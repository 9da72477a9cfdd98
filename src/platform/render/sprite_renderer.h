#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

/// Draws a sprite in the 3D world, flat in its node's x-y plane and visible from both sides.
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color = kWhite;
    Vec2 size{1};  ///< In the node's units.
    bool additive = false;

private:
    void OnDraw(Painter& painter) override;
};
