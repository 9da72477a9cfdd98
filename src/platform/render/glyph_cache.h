#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"

struct Glyph {
    Rect ems;  ///< Around the letter's origin.
    Rect uv;
};

/// Rasterises letters as they are needed onto one more page of the atlas, so that text and sprites share a draw call.
class GlyphCache {
public:
    /// A piece of the page that the renderer has yet to upload.
    struct Patch {
        int x, y;
        Bitmap bitmap;
    };

    GlyphCache();

    /// `size` and `outline` are in pixels.
    const Glyph& Find(char32_t code, float size, float outline);
    const Sprite& Page() const { return page_; }
    std::vector<Patch> TakePatches();

    /// True once a letter found no room. The picture must then be painted again after `Clear`.
    bool Full() const { return full_; }
    void Clear();

private:
    struct Shelf {
        int y, height, used;
    };

    Glyph Rasterise(char32_t code, float size, float outline);
    Shelf* ShelfFor(int width, int height);

    Sprite page_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    std::vector<Patch> patches_;
    bool full_ = false;
};
