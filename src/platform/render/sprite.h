#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/math.h"

/// A picture in the atlas, or in a file of its own. Sprites live for the whole run: hold them as `const Sprite*`.
struct Sprite {
    static constexpr int kOwnFile = -1;

    std::filesystem::path OwnFile() const;

    std::string path;  ///< "icons/gold"
    std::string name;  ///< "gold"
    Vec2 size{0};      ///< Its native size.
    Vec4 slice{0};     ///< Left, top, right and bottom border of a nine-slice, in the same units.

    int page = kOwnFile;
    Rect uv{{0, 1}, {1, 0}};  ///< `min` is at the picture's bottom left, `max` at its top right.
};

/// Nothing when there is no such sprite.
const Sprite* FindSprite(std::string_view path);
/// Never nothing: a missing sprite is a fatal error.
const Sprite* LoadSprite(std::string_view path);

namespace atlas {

inline constexpr int kPageSize = 1024;
int PageCount();

}  // namespace atlas
