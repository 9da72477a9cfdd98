// Draws every SVG under sprites/ and packs them into atlas/page<N>.png, listed in atlas/atlas.json.

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/kit/bakery.h"
#include "bake/sprites/atlas.h"
#include "bake/sprites/sprite_source.h"

namespace bake {
namespace {

std::vector<Picture> RasteriseAll(Bakery& bakery, const std::vector<SpriteSource>& sprites) {
    const std::filesystem::path cache = (bakery.output / ".." / "sprite_cache").lexically_normal();
    std::vector<Picture> pictures(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        bakery.Add(sprites[i].name, [&, i] {
            pictures[i] = Rasterise(sprites[i], cache);
            if (std::max(pictures[i].Width(), pictures[i].Height()) > Atlas::kLongestSide) {
                throw std::runtime_error("too large for an atlas page; lower its data-scale.");
            }
        });
    }
    bakery.Finish();
    return pictures;
}

std::string IndexEntry(const SpriteSource& sprite, const Picture& picture, Placement at) {
    const std::string slice =
        sprite.slice.empty() ? "" : fmt::format(R"(, "slice": [{}])", fmt::join(sprite.slice, ", "));
    return fmt::format(R"(  "{}": {{"page": {}, "rect": [{}, {}, {}, {}], "size": [{}, {}]{}}})", sprite.name, at.page,
                       at.x, at.y, picture.Width(), picture.Height(), sprite.size.x, sprite.size.y, slice);
}

void WriteIndex(const std::filesystem::path& file, std::size_t pageCount, const std::vector<std::string>& entries) {
    std::ofstream stream(file);
    stream << fmt::format("{{\"pages\": {}, \"sprites\": {{\n{}\n}}}}\n", pageCount, fmt::join(entries, ",\n"));
    if (!stream.flush()) throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
}

void BakeSprites(Bakery& bakery) {
    const std::vector<SpriteSource> sprites = FindSprites(bakery.sources / "sprites");
    const std::vector<Picture> pictures = RasteriseAll(bakery, sprites);
    const Atlas atlas = PackAtlas(pictures);

    const std::filesystem::path folder = bakery.output / "atlas";
    for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
        const std::string name = fmt::format("page{}.png", page);
        bakery.Add(name, [&, page, name] { atlas.pages[page].SavePng(folder / name); });
    }
    bakery.Finish();

    std::vector<std::string> entries;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        entries.push_back(IndexEntry(sprites[i], pictures[i], atlas.placements[i]));
    }
    WriteIndex(folder / "atlas.json", atlas.pages.size(), entries);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBakery(argc, argv, bake::BakeSprites);
}
