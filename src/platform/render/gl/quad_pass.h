#pragma once

#include <future>
#include <map>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/glyph_cache.h"

/// The pages of the atlas, being decoded on other threads while the window opens.
class AtlasPages {
public:
    /// A page, and its copies at a half and a quarter of the size.
    using Levels = std::array<Bitmap, 3>;

    AtlasPages();
    Levels Take(int page) { return pages_.at(page).get(); }

private:
    std::vector<std::future<Levels>> pages_;
};

/// Draws the quads of a draw list, and owns their textures.
class QuadPass {
public:
    explicit QuadPass(AtlasPages pages);

    /// Once for each picture, before any `Draw`.
    void Upload(const DrawList& list, GlyphCache& glyphs);
    void Draw(const DrawList::QuadRun& run, const Mat4& viewProjection);

private:
    unsigned TextureOf(const Sprite* ownFile);
    void ReserveIndices(std::size_t quadCount);

    unsigned atlas_ = 0;
    std::unordered_map<const Sprite*, unsigned> pictures_;
    std::map<std::string, Program, std::less<>> programs_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::size_t indexedQuads_ = 0;
};
