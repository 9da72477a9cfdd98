// Draws every SVG under sprites/ and packs them into atlas/page<N>.png, listed in atlas/atlas.json. Large ones
// become pictures of their own, which the game only holds while it shows them.

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/kit/bakery.h"
#include "bake/sprites/atlas.h"
#include "bake/sprites/sprite_source.h"

namespace bake {
namespace {

// Each job fills the element at its own index, so the pictures keep the order of `sprites`
// whichever job ends first. The vector has its full size before any job is added, and `Finish`
// comes before the return because the jobs hold references to it.
std::vector<Picture> RasteriseAll(Bakery& bakery, const std::vector<SpriteSource>& sprites) {
    // The cache lies beside the output folder, not in it: for `out/assets` it is
    // `out/sprite_cache`.
    const std::filesystem::path cache = (bakery.output / ".." / "sprite_cache").lexically_normal();
    std::vector<Picture> pictures(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        bakery.Add(sprites[i].name, [&, i] { pictures[i] = Rasterise(sprites[i], cache); });
    }
    bakery.Finish();
    return pictures;
}

bool BelongsInAtlas(const Picture& picture) {
    constexpr int kMostPixels = 100'000;
    // Both tests are needed. A picture of 400 by 250 has exactly 100,000 pixels and goes in, while
    // one of 1100 by 50 has fewer but is longer than a page can hold.
    return picture.Width() * picture.Height() <= kMostPixels &&
           std::max(picture.Width(), picture.Height()) <= Atlas::kLongestSide;
}

/// `place` is empty for a picture of its own.
std::string IndexEntry(const SpriteSource& sprite, const std::string& place) {
    const std::string slice =
        sprite.slice.empty() ? "" : fmt::format(R"(, "slice": [{}])", fmt::join(sprite.slice, ", "));
    return fmt::format(R"(  "{}": {{"size": [{}, {}]{}{}}})", sprite.name, sprite.size.x, sprite.size.y, slice, place);
}

std::string PlaceInAtlas(const Picture& picture, Placement at) {
    return fmt::format(R"(, "page": {}, "rect": [{}, {}, {}, {}])", at.page, at.x, at.y, picture.Width(),
                       picture.Height());
}

void WriteIndex(const std::filesystem::path& file, std::size_t pageCount, const std::vector<std::string>& entries) {
    // A file that cannot be opened leaves the stream in a failed state, in which writing does
    // nothing, so the one check after the flush covers opening and writing alike.
    std::ofstream stream(file);
    stream << fmt::format("{{\"pages\": {}, \"sprites\": {{\n{}\n}}}}\n", pageCount, fmt::join(entries, ",\n"));
    if (!stream.flush()) throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
}

void BakeSprites(Bakery& bakery) {
    const std::vector<SpriteSource> sprites = FindSprites(bakery.sources / "sprites");
    const std::vector<Picture> pictures = RasteriseAll(bakery, sprites);
    std::vector<Picture> packed;
    std::ranges::copy_if(pictures, std::back_inserter(packed), BelongsInAtlas);
    const Atlas atlas = PackAtlas(packed);

    const std::filesystem::path folder = bakery.output / "atlas";
    for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
        const std::string name = fmt::format("page{}.png", page);
        bakery.Add(name, [&, page, name] { atlas.pages[page].SavePng(folder / name); });
    }
    std::vector<std::string> entries;
    // Holds one entry for each picture that passed `BelongsInAtlas`, in the order of `sprites`, so
    // it may advance only where the same test passes again. If pictures 0 and 2 are packed and 1
    // is not, picture 2 takes placement 1.
    auto placement = atlas.placements.begin();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (BelongsInAtlas(pictures[i])) {
            entries.push_back(IndexEntry(sprites[i], PlaceInAtlas(pictures[i], *placement++)));
        } else {
            entries.push_back(IndexEntry(sprites[i], ""));
            bakery.Add(sprites[i].name,
                       [&, i] { pictures[i].SavePng(bakery.output / "pictures" / (sprites[i].name + ".png")); });
        }
    }
    // The jobs refer to `atlas`, `pictures` and `folder`, which must outlive them.
    bakery.Finish();
    WriteIndex(folder / "atlas.json", atlas.pages.size(), entries);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBakery(argc, argv, bake::BakeSprites);
}
