/*
 * Looks sprites up by path in one shared catalogue, filled from the atlas index on first use. A
 * path the index lacks is tried as a file of its own and, once found, joins the catalogue, so
 * later lookups need no file. Pointers handed out stay good because `std::map` does not move its
 * entries and nothing here erases them.
 */
#include "platform/render/sprite.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/render/bitmap.h"
#include "platform/storage/files.h"

namespace {

constexpr const char* kAtlasIndex = "atlas/atlas.json";

struct Catalogue {
    Sprite& Add(std::string_view path) {
        Sprite& sprite = sprites[std::string(path)];
        sprite.path = path;
        // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes
        // the name.
        sprite.name = path.substr(path.rfind('/') + 1);
        return sprite;
    }

    std::map<std::string, Sprite, std::less<>> sprites;
    int pageCount = 0;
};

/// Whether a rectangle of a page lies on it and has pixels.
bool OnPage(float x, float y, float width, float height) {
    constexpr float kSize = atlas::kPageSize;
    return x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= kSize && y + height <= kSize;
}

// The `try` spans the whole body, so a missing key or a wrong type in the index ends as a damaged
// asset too.
Catalogue ReadAtlas() try {
    const auto index = nlohmann::json::parse(files::ReadAsset(kAtlasIndex));
    Catalogue catalogue{.pageCount = index.at("pages")};
    // A catalogue that points past its pages would draw nothing, and say nothing of it.
    if (catalogue.pageCount < 1) files::ThrowDamagedAsset(kAtlasIndex);
    for (const auto& [path, entry] : index.at("sprites").items()) {
        const auto [left, top, right, bottom] = entry.value("slice", std::array<float, 4>{});
        Sprite& sprite = catalogue.Add(path);
        sprite.size = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
        sprite.slice = {left, top, right, bottom};
        if (!(sprite.size.x > 0 && sprite.size.y > 0)) files::ThrowDamagedAsset(kAtlasIndex);
        // Without a page the sprite keeps `kOwnFile` and the default `uv`, which spans its whole
        // picture.
        if (!entry.contains("page")) continue;
        const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
        sprite.page = entry.at("page");
        if (sprite.page < 0 || sprite.page >= catalogue.pageCount || !OnPage(x, y, width, height))
            files::ThrowDamagedAsset(kAtlasIndex);
        // The index counts y downwards from the top, so the bottom left corner takes `y + height`:
        // a 512 by 256 rectangle at (0, 0) gives min (0, 0.25) and max (0.5, 0).
        sprite.uv = {Vec2(x, y + height) / Vec2(atlas::kPageSize), Vec2(x + width, y) / Vec2(atlas::kPageSize)};
    }
    return catalogue;
} catch (const nlohmann::json::exception&) {
    files::ThrowDamagedAsset(kAtlasIndex);
}

Catalogue& Shared() {
    // Read once, by the first caller; if reading throws, the next call tries again.
    static Catalogue catalogue = ReadAtlas();
    return catalogue;
}

/// From the file's header: the pixels are only decoded when the picture is first drawn.
Vec2 SizeOfPicture(const files::Path& asset) {
    const auto size = PngSize(files::ReadAsset(asset));
    if (!size) files::ThrowDamagedAsset(asset);
    return {size->width, size->height};
}

}  // namespace

files::Path Sprite::OwnFile() const {
    return fmt::format("pictures/{}.png", path);
}

const Sprite* FindSprite(std::string_view path) {
    Catalogue& catalogue = Shared();
    if (const auto found = catalogue.sprites.find(path); found != catalogue.sprites.end()) return &found->second;

    const files::Path asset = Sprite{.path = std::string(path)}.OwnFile();
    if (!files::AssetExists(asset)) return nullptr;
    // Measured before `Add`, so a damaged picture leaves no sprite without a size in the
    // catalogue.
    const Vec2 size = SizeOfPicture(asset);
    Sprite& sprite = catalogue.Add(path);
    sprite.size = size;
    return &sprite;
}

const Sprite* LoadSprite(std::string_view path) {
    const Sprite* sprite = FindSprite(path);
    if (sprite) return sprite;
    // Either file could be the one at fault: an atlas that lost the sprite, or a picture of its own gone.
    throw FatalError(
        fmt::format("The picture \"{}\" is missing: neither {} nor {} holds it. Build or install the game again.", path,
                    (files::AssetFolder() / kAtlasIndex).string(),
                    (files::AssetFolder() / Sprite{.path = std::string(path)}.OwnFile()).string()));
}

int atlas::PageCount() {
    return Shared().pageCount;
}
