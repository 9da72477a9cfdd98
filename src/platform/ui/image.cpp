/*
 * Draws a sprite into its node's rectangle, whole or in part. OnDraw settles the rectangle, the
 * brush and the fill amount, then hands over to DrawRing for the two circular fills and to
 * DrawSlices for the rest. A partial fill cuts the picture off instead of squeezing it, so texture
 * coordinates are worked out from the uncut shape.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/painter.h"

namespace {

using Fill = Image::Fill;

/// What rounding leaves of a nine-slice's middle when its borders meet.
constexpr float kSliver = 0.01f;

// The largest centred rectangle with the proportions of `shape`: a 50 by 50 shape in 200 by 100
// has room for 4 and 2 times its size, so it becomes 100 by 100.
Rect Fitted(const Rect& rect, Vec2 shape) {
    const Vec2 room = rect.Size() / shape;
    return Rect::Around(rect.Centre(), shape * std::min(room.x, room.y));
}

Rect FilledPart(Rect rect, Fill fill, float amount) {
    // With 0.25 of a width of 200, 150 is missing, and FromLeft keeps the first 50. Whole matches
    // no case and ignores the amount.
    const Vec2 missing = rect.Size() * (1 - amount);
    if (fill == Fill::FromLeft) rect.max.x -= missing.x;
    if (fill == Fill::FromRight) rect.min.x += missing.x;
    if (fill == Fill::FromBottom) rect.max.y -= missing.y;
    if (fill == Fill::FromTop) rect.min.y += missing.y;
    return rect;
}

/// The part of a rectangle that corresponds to `part` of `whole`.
Rect Mapped(const Rect& part, const Rect& whole, const Rect& onto) {
    // Divides by the size of `whole`, which must not be zero. A part from 10 to 20 of 0 to 40,
    // mapped onto 0 to 1, gives 0.25 to 0.5.
    const Vec2 scale = onto.Size() / whole.Size();
    return {onto.min + (part.min - whole.min) * scale, onto.min + (part.max - whole.min) * scale};
}

void DrawSlices(Painter& painter, const Brush& brush, const Mat4& matrix, const Rect& rect, const Rect& shown,
                float borderScale) {
    const Sprite& sprite = *brush.sprite;
    // The slice holds left, top, right and bottom, while `low` pairs left with bottom and `high`
    // right with top.
    const Vec2 low{sprite.slice.x, sprite.slice.w};
    const Vec2 high{sprite.slice.z, sprite.slice.y};
    // Borders that do not fit shrink on both axes, so that corners keep their shape.
    const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 uvPerUnit = sprite.uv.Size() / sprite.size;
    const Vec2 edges[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uvs[] = {sprite.uv.min, sprite.uv.min + low * uvPerUnit, sprite.uv.max - high * uvPerUnit,
                        sprite.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Rect part = cell.Intersection(shown);
            // Also keeps cells without area, such as the borders of a plain sprite, away from the
            // division in Mapped.
            if (part.Size().x < kSliver || part.Size().y < kSliver) continue;
            const Rect uv{{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}};
            painter.DrawRect(brush, matrix, part, Mapped(part, cell, uv));
        }
    }
}

/// As eight triangles around the middle, the last of them cut short.
void DrawRing(Painter& painter, const Brush& brush, const Mat4& matrix, const Rect& rect, float amount, float turn) {
    const auto corner = [&](Vec2 offset) {
        const Rect& uv = brush.sprite->uv;
        return QuadCorner{TransformPoint(matrix, {rect.Centre() + offset * rect.Size() / 2.0f, 0}),
                          uv.Centre() + offset * uv.Size() / 2.0f};
    };
    const auto rim = [&](float eighths) {
        const Vec2 direction{turn * std::sin(eighths * kPi / 4), std::cos(eighths * kPi / 4)};
        // Dividing by the longer component pushes the circle out to the square: one eighth of a
        // turn lands on the corner (1, 1). Each whole eighth then runs along one straight side.
        return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // An amount of 0.3 is 2.4 eighths: two full triangles and one of 0.4. The middle is given
    // twice to make a triangle of a quad.
    for (float eighth = 0; eighth < amount * 8; ++eighth) {
        const QuadCorner middle = corner({0, 0});
        painter.DrawQuad(brush, {middle, rim(eighth), rim(std::min(eighth + 1, amount * 8)), middle});
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->size);
}

void Image::OnDraw(Painter& painter) {
    const Node& node = GetNode();
    // The empty check also protects the divisions by the rectangle's size further on.
    if (!sprite || color.a <= 0 || node.LocalRect().Empty() || !painter.Shows(Canvas::ScreenRect(node))) return;
    const Rect rect = preserveAspect ? Fitted(node.LocalRect(), sprite->size) : node.LocalRect();
    const Brush brush{sprite, color, additive, material ? &*material : nullptr};
    const float amount = Clamp01(fillAmount);
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        DrawRing(painter, brush, node.WorldMatrix(), rect, amount, fill == Fill::Clockwise ? 1 : -1);
    } else {
        DrawSlices(painter, brush, node.WorldMatrix(), rect, FilledPart(rect, fill, amount), borderScale);
    }
}
