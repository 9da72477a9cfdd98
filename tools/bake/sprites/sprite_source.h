#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/kit/picture.h"

namespace bake {

/// One SVG file and what its root element says of it: `width` and `height` are the native size, `data-slice` makes
/// it a nine-slice, and `data-scale` replaces the usual number of pixels to a native unit.
struct SpriteSource {
    std::string name;  ///< Such as "icons/gold".
    std::filesystem::path file;
    Vec2 size{0};
    std::vector<float> slice;  ///< Left, top, right and bottom, or empty.
    float scale = 1.5f;
};

/// Every SVG file under `folder`, in order of name. Throws, naming the file, when a root element is wrong.
std::vector<SpriteSource> FindSprites(const std::filesystem::path& folder);

/// The sprite's pixels. They are kept in `cache` and drawn again only when the file has changed.
Picture Rasterise(const SpriteSource& sprite, const std::filesystem::path& cache);

}  // namespace bake
