/*
 * Draws textured quads, taking their pictures from a shared atlas or from files of their own. For
 * each picture Upload must come before Draw: it loads missing textures, adds new glyphs to the
 * atlas and sends the vertices, which Draw then uses run by run. Files are decoded on other
 * threads, while the GL calls stay on the calling one. The atlas holds the pages from files first
 * and the glyph pages after them.
 */
#include "platform/render/gl/quad_pass.h"

#include <future>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/render/gl/geometry.h"
#include "platform/storage/files.h"
#include "platform/time/game_time.h"

namespace {

using Vertex = DrawList::QuadVertex;
using Levels = QuadPass::Levels;

Levels WithSmallerCopies(Bitmap full) {
    Levels levels{std::move(full)};
    // Each level is made from the one before it, so the order matters.
    for (std::size_t i = 1; i < levels.size(); ++i) levels[i] = levels[i - 1].Halved();
    return levels;
}

Levels ReadPage(int page) {
    const std::string asset = fmt::format("atlas/page{}.png", page);
    Bitmap bitmap = Bitmap::LoadPng(asset);
    // All pages share one array texture, whose layers have a single size.
    if (bitmap.width != atlas::kPageSize || bitmap.height != atlas::kPageSize) files::ThrowDamagedAsset(asset);
    return WithSmallerCopies(std::move(bitmap));
}

Levels ReadPicture(const Sprite* sprite) {
    Bitmap bitmap = Bitmap::LoadPng(sprite->OwnFile());
    // Done before the smaller copies are made, so that averaging does not mix in the colour of
    // fully transparent pixels.
    bitmap.PremultiplyAlpha();
    return WithSmallerCopies(std::move(bitmap));
}

/// Every texture is an array, so that one shader serves the atlas and single pictures.
GLuint BindNewTexture(int width, int height, int layers) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    // This storage cannot be resized later, which is why a change in the number of glyph pages
    // makes LoadAtlas build a new texture.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, std::tuple_size_v<Levels>, GL_RGBA8, width, height, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Writes into the texture bound at the time. The position halves with each level: 64, 32 becomes
// 32, 16 on level 1. An odd position is rounded down there, which shifts the smaller copy
// slightly.
void Fill(int x, int y, int layer, const Levels& levels) {
    for (int level = 0; const Bitmap& bitmap : levels) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, x >> level, y >> level, layer, bitmap.width, bitmap.height, 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
        ++level;
    }
}

}  // namespace

QuadPass::QuadPass() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array remembers the index buffer and the attributes set here. Upload later
    // refills the same buffers, so none of this has to be repeated.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
}

bool QuadPass::ReleaseIdle() {
    return pictures_.Age([](GLuint texture) { glDeleteTextures(1, &texture); });
}

void QuadPass::Upload(const DrawList& list, GlyphCache& glyphs) {
    LoadTextures(list, glyphs.PageCount());
    // Bound only after LoadTextures, which may have replaced the atlas or left another picture's
    // texture bound.
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlas_);
    for (GlyphCache::Patch& patch : glyphs.TakePatches()) {
        Fill(patch.x, patch.y, patch.page, WithSmallerCopies(std::move(patch.bitmap)));
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
    // Needs vertexArray_ bound, because the index buffer it fills is the one that belongs to the
    // bound vertex array. Four vertices make a quad.
    ReserveIndices(list.vertices.size() / 4);
}

void QuadPass::Draw(const DrawList::QuadRun& run, const Mat4& viewProjection) {
    static const std::string kPlain = "quad";
    const std::string& shader = run.material && !run.material->shader.empty() ? run.material->shader : kPlain;
    // The program is built only when the shader's name is new. The vertex half is the plain one
    // for all of them.
    Program& program = programs_.try_emplace(shader, kPlain, shader).first->second;
    program.Use();
    program.Set("viewProjection", viewProjection);
    if (run.material) {
        program.Set("seconds", static_cast<float>(game_time::RealNow()));
        for (const auto& [name, value, isVector] : run.material->parameters) {
            isVector ? program.Set(name, value) : program.Set(name, value.x);
        }
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, run.ownFile ? pictures_.Use(run.ownFile) : atlas_);
    glBindVertexArray(vertexArray_);
    glDisable(GL_CULL_FACE);
    // Six indices for each quad: a run of 3 quads from quad 10 starts at index 60 and draws 18.
    DrawTriangles(run.firstQuad * 6, run.quadCount * 6);
}

void QuadPass::LoadTextures(const DrawList& list, int glyphPages) {
    // Whatever is missing is decoded side by side.
    std::map<const Sprite*, std::future<Levels>> decoding;
    const auto require = [&](const DrawList::QuadRun& run) {
        // A texture of 0 means not loaded yet. The last test keeps a picture used by several runs
        // from being decoded twice.
        if (!run.ownFile || pictures_.Use(run.ownFile) || decoding.contains(run.ownFile)) return;
        decoding[run.ownFile] = std::async(std::launch::async, ReadPicture, run.ownFile);
    };
    std::ranges::for_each(list.worldQuads, require);
    for (const auto& item : list.overlay) {
        if (const auto* run = std::get_if<DrawList::QuadRun>(&item)) require(*run);
    }

    if (std::exchange(glyphPages_, glyphPages) != glyphPages) LoadAtlas();
    for (auto& [sprite, decoded] : decoding) {
        const Levels levels = DecodedOrBlank(sprite, decoded);
        pictures_.Use(sprite) = BindNewTexture(levels[0].width, levels[0].height, 1);
        Fill(0, 0, 0, levels);
    }
}

// An error thrown while decoding comes out of get() here. The blank result is uploaded like any
// other picture, so the file is not read again while that texture is kept.
QuadPass::Levels QuadPass::DecodedOrBlank(const Sprite* sprite, std::future<Levels>& decoded) {
    try {
        return decoded.get();
    } catch (const FatalError& error) {
        // A picture that cannot be read stays empty, and the player hears of it once, not the game's end.
        if (spoilt_.insert(sprite).second) logging::TellLine(error.what());
        return WithSmallerCopies(Bitmap(4, 4));
    }
}

void QuadPass::LoadAtlas() {
    std::vector<std::future<Levels>> pages;
    for (int page = 0; page < atlas::PageCount(); ++page)
        pages.push_back(std::async(std::launch::async, ReadPage, page));
    // GL ignores the name 0, so this also works when there is no atlas yet.
    glDeleteTextures(1, &atlas_);
    atlas_ = BindNewTexture(atlas::kPageSize, atlas::kPageSize, atlas::PageCount() + glyphPages_);
    // Waits for the pages in order. A damaged page is not replaced by a blank one: its error
    // leaves from here. The glyph layers stay unfilled until Upload applies the patches.
    for (int page = 0; page < atlas::PageCount(); ++page) Fill(0, 0, page, pages[page].get());
}

void QuadPass::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads_) return;
    // Room for twice the need, so that a slowly growing scene does not rebuild the indices for
    // each picture: 100 quads reserve 200, and the next rebuild comes at 201.
    indexedQuads_ = 2 * quadCount;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < indexedQuads_; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2; quad 2 gives 8, 9, 10, 8,
        // 10, 11. The pattern does not depend on the scene, so the indices stay valid from picture
        // to picture.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}
