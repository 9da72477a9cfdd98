#pragma once

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/text_layout.h"

/// Lettering in its node's rectangle, in any mix of English and Chinese. Just assign to its fields.
class Text : public Graphic {
public:
    explicit Text(std::string shown = {}, const TextFormat& initial = {}) : text(std::move(shown)), format(initial) {}

    const TextLayout& Layout() const;

    std::string text;
    TextFormat format;

    float outlineWidth = 0;  ///< In ems: about 0.08 reads as a bold outline.
    Color outlineColor = kBlack;
    /// How far below the letters the outline is repeated as a shadow, in ems.
    float shadowDrop = 0;

private:
    void OnDraw(Painter& painter) override;

    mutable struct {
        std::string text;
        TextFormat format;
        Rect box;
        TextLayout layout;
    } cache_;
};
