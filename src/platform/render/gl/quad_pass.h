#pragma once

#include <map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/residents.h"
#include "platform/render/glyph_cache.h"

/// Draws the quads of a draw list, and owns their textures.
class QuadPass {
public:
    QuadPass();

    /// Once for each picture, before any `Draw`.
    void Upload(const DrawList& list, GlyphCache& glyphs);
    void Draw(const DrawList::QuadRun& run, const Mat4& viewProjection);

private:
    void LoadTextures(const DrawList& list, int glyphPages);
    void LoadAtlas();
    void ReserveIndices(std::size_t quadCount);

    unsigned atlas_ = 0;
    int glyphPages_ = 0;
    Residents<const Sprite*, unsigned> pictures_;
    std::map<std::string, Program, std::less<>> programs_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::size_t indexedQuads_ = 0;
};
