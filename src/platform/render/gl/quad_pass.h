#pragma once

#include <array>
#include <future>
#include <map>
#include <set>

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/residents.h"
#include "platform/render/glyph_cache.h"

/// Draws the quads of a draw list, and owns their textures.
class QuadPass {
public:
    /// A picture, and its copies at a half and a quarter of the size.
    using Levels = std::array<Bitmap, 3>;

    QuadPass();

    /// Once for each picture, before any `Draw`.
    void Upload(const DrawList& list, GlyphCache& glyphs);
    /// Once for each picture, before `Upload`. Answers whether a picture was let go.
    bool ReleaseIdle();
    void Draw(const DrawList::QuadRun& run, const Mat4& viewProjection);

private:
    void LoadTextures(const DrawList& list, int glyphPages);
    void LoadAtlas();
    Levels DecodedOrBlank(const Sprite* sprite, std::future<Levels>& decoded);
    void ReserveIndices(std::size_t quadCount);

    unsigned atlas_ = 0;
    int glyphPages_ = 0;
    Residents<const Sprite*, unsigned> pictures_;
    std::set<const Sprite*> spoilt_;  ///< Pictures whose file could not be read.
    std::map<std::string, Program, std::less<>> programs_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::size_t indexedQuads_ = 0;
};
