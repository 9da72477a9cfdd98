/*
 * Draws a laid-out text letter by letter. Layout keeps the last result and redoes it only when the
 * text, the format or the local rectangle differs, so changes of colour, outline or shadow cost no
 * new layout. OnDraw passes the letters to a Typesetter, which picks the raster size from the
 * node's scale.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/painter.h"

namespace {

/// Draws the letters of one text, rasterised for the pixels they will cover.
class Typesetter {
public:
    Typesetter(Painter& painter, const Node& node) : painter_(painter), matrix_(node.WorldMatrix()) {
        // While a text grows or shrinks it reuses a few sizes, or every frame would rasterise it anew.
        const float scale = glm::length(Vec3(matrix_[1])) / Canvas::kWorldUnitsPerUnit;
        // Rounds up to half steps from 1 to 3: a scale of 1.3 rasterises at 1.5, while 1.04 stays
        // at 1.
        const float rasterScale = std::clamp(std::ceil(scale * 2 - 0.1f) / 2, 1.0f, 3.0f);
        pixelsPerUnit_ = painter.PixelsPerUnit() * rasterScale;
        // Snapping to rows only suits upright text drawn at about its raster size.
        onPixelRows_ = std::abs(scale - rasterScale) < 0.01f && matrix_[1].x == 0 && matrix_[1].y > 0;
    }

    void Draw(const TextLayout::Letter& letter, Color color, float outline, float drop) const {
        const float size = letter.size * pixelsPerUnit_;
        const Glyph& glyph = painter_.Glyphs().Find(letter.code, size, size * outline, size * drop);
        Vec2 origin = letter.origin;
        if (onPixelRows_) {
            const float row = Canvas::WorldToScreen(TransformPoint(matrix_, {origin, 0})).y * painter_.PixelsPerUnit();
            // Moves the baseline to a whole pixel row, turning the pixel difference back into
            // local units.
            origin.y += (std::round(row) - row) / pixelsPerUnit_;
        }
        const Rect rect{origin + glyph.ems.min * letter.size, origin + glyph.ems.max * letter.size};
        if (glyph.page) painter_.DrawRect({glyph.page, color}, matrix_, rect, glyph.uv);
    }

private:
    Painter& painter_;
    const Mat4& matrix_;
    float pixelsPerUnit_;
    bool onPixelRows_;
};

}  // namespace

const TextLayout& Text::Layout() const {
    const Rect box = GetNode().LocalRect();
    if (cache_.text != text || cache_.format != format || cache_.box != box) {
        cache_ = {text, format, box, LayOutText(text, format, box)};
    }
    return cache_.layout;
}

void Text::OnDraw(Painter& painter) {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& layout = Layout();
    // Overflowing letters may be visible while the rectangle is not, so only fitting text is
    // skipped.
    if (!layout.overflows && !painter.Shows(Canvas::ScreenRect(GetNode()))) return;

    const Typesetter typesetter(painter, GetNode());
    // Squared, or the dark outline would show through fading letters and turn them grey.
    const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
    // A full pass before the faces, so no outline covers a neighbouring letter.
    if (outlineWidth > 0 || shadowDrop > 0) {
        for (const auto& letter : layout.letters) typesetter.Draw(letter, edge, outlineWidth, shadowDrop);
    }
    for (const auto& letter : layout.letters) {
        typesetter.Draw(letter, letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color, 0, 0);
    }
}
