/*
 * Packs rasterised letters onto shelves across the glyph pages. Find looks a letter up by a packed
 * key and rasterises it on a miss; Rasterise queues the pixels as a patch, which TakePatches hands
 * over for upload. Once a letter finds no shelf, the cache counts as full for good.
 */
#include "platform/render/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/font.h"

namespace {

constexpr float kLargestSize = 220;
/// Cells are multiples of this, and have half of it as a margin, so that the smaller copies of the page stay clean.
constexpr int kGrid = 4;

// The letter with a margin of 2 on each side, rounded up to the grid: 4 pixels give 8, and 5 give
// 12.
int CellSize(int pixels) {
    return (pixels + 2 * kGrid - 1) / kGrid * kGrid;
}

font::Bitmap WithShadow(font::Bitmap letter, int drop) {
    const std::size_t offset = drop * letter.width;
    letter.height += drop;
    letter.pixels.resize(letter.pixels.size() + offset);
    // Runs backwards so that each pixel takes its shadow from a row not yet changed. Forwards, the
    // shadow would repeat itself down the letter.
    for (std::size_t i = letter.pixels.size(); i-- > offset;) {
        letter.pixels[i] = std::max(letter.pixels[i], letter.pixels[i - offset]);
    }
    return letter;
}

}  // namespace

GlyphCache::GlyphCache(int pageCount) {
    // Pages are added only here, because glyphs keep pointers into pages_.
    for (int i = 0; i < pageCount; ++i) pages_.push_back({.page = atlas::PageCount() + i});
}

const Glyph& GlyphCache::Find(char32_t code, float size, float outline, float drop) {
    const float keptSize = std::clamp(size, 1.0f, kLargestSize);
    // A size of 440 is kept at 220, with outline and drop halved to match.
    const float scale = keptSize / std::max(size, 1.0f);
    const std::uint64_t sizeInQuarters = std::lround(keptSize * 4);
    const std::uint64_t outlineInQuarters = std::lround(outline * scale * 4);
    const std::uint64_t dropInPixels = std::lround(drop * scale);
    // The code has the low 24 bits and the drop the 8 above them, so a drop must stay under 256
    // pixels.
    const auto [entry, isNew] =
        glyphs_.try_emplace(sizeInQuarters << 48 | outlineInQuarters << 32 | dropInPixels << 24 | code);
    // Uses the rounded values, so that the glyph does not depend on which request came first.
    if (isNew) entry->second = Rasterise(code, sizeInQuarters / 4.0f, outlineInQuarters / 4.0f, dropInPixels);
    return entry->second;
}

std::vector<GlyphCache::Patch> GlyphCache::TakePatches() {
    return std::exchange(patches_, {});
}

Glyph GlyphCache::Rasterise(char32_t code, float size, float outline, int drop) {
    const font::Bitmap letter = WithShadow(font::Rasterise(code, size, outline), drop);
    if (letter.pixels.empty()) return {};
    Bitmap cell(CellSize(letter.width), CellSize(letter.height));
    Shelf* shelf = ShelfFor(cell.width, cell.height);
    full_ |= !shelf;
    if (!shelf) return {};

    constexpr int kMargin = kGrid / 2;
    for (int y = 0; y < letter.height; ++y) {
        for (int x = 0; x < letter.width; ++x) {
            std::fill_n(cell.At(x + kMargin, y + kMargin), 4, letter.pixels[y * letter.width + x]);
        }
    }
    // One clear pixel all round, for the filter to fade into.
    const Vec2 extent{letter.width + 2, letter.height + 2};
    // With top 10 and height 12 the box runs from 11 down to -3.
    const Vec2 bottomLeft{letter.left - 1, letter.top + 1 - extent.y};
    const Vec2 onPage{shelf->used + kMargin - 1, shelf->y + kMargin - 1};
    const Vec2 page{atlas::kPageSize};
    const int x = std::exchange(shelf->used, shelf->used + cell.width);
    patches_.push_back({x, shelf->y, pages_[shelf->page].page, std::move(cell)});
    // Page rows run downwards, so the lower edge has the larger v.
    return {{bottomLeft / size, (bottomLeft + extent) / size},
            {(onPage + Vec2(0, extent.y)) / page, (onPage + Vec2(extent.x, 0)) / page},
            &pages_[shelf->page]};
}

GlyphCache::Shelf* GlyphCache::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        // A height of 16 accepts shelves of 16 to 20.
        const bool snug = shelf.height >= height && shelf.height <= height * 5 / 4;
        if (snug && shelf.used + width <= atlas::kPageSize) return &shelf;
    }
    const Shelf last = shelves_.empty() ? Shelf{} : shelves_.back();
    Shelf next{last.page, last.y + last.height, height, 0};
    if (next.y + height > atlas::kPageSize) next = {last.page + 1, 0, height, 0};
    return next.page < PageCount() ? &shelves_.emplace_back(next) : nullptr;
}
