/*
 * Draws the sprite centred on its node, and nothing when none is set.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/painter.h"

void SpriteRenderer::OnDraw(Painter& painter) {
    if (sprite)
        painter.DrawRect({sprite, color, additive}, GetNode().WorldMatrix(), Rect::Around({}, size), sprite->uv);
}
