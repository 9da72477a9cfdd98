#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"

struct Glyph {
    Rect ems;  ///< Around the letter's origin.
    Rect uv;
    const Sprite* page = nullptr;  ///< Nothing for a letter with no ink.
};

/// Rasterises letters as they are needed onto further pages of the atlas, so that text and sprites share a draw call.
class GlyphCache {
public:
    /// A piece of a page that the renderer has yet to upload.
    struct Patch {
        int x, y, page;
        Bitmap bitmap;
    };

    explicit GlyphCache(int pageCount = 1);

    /// The letter grown by `outline` all round, and repeated `drop` lower as its own shadow. All three are in pixels.
    const Glyph& Find(char32_t code, float size, float outline, float drop);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    std::vector<Patch> TakePatches();

    /// True once a letter found no room. The picture must then be painted again with a new cache.
    bool Full() const { return full_; }

private:
    struct Shelf {
        int page, y, height, used;
    };

    Glyph Rasterise(char32_t code, float size, float outline, int drop);
    Shelf* ShelfFor(int width, int height);

    std::vector<Sprite> pages_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    std::vector<Patch> patches_;
    bool full_ = false;
};
