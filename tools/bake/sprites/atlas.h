#pragma once

#include <span>
#include <vector>

#include "bake/kit/picture.h"

namespace bake {

/// Where a picture lies in the atlas, in pixels from the top left of its page.
struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

/// Pictures packed into square pages. The pages' colours are premultiplied by their opacity, and each picture's edge
/// is repeated outward so that filtering never mixes in a neighbour.
struct Atlas {
    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 2;
    static constexpr int kLongestSide = kPageSize - 2 * kPadding;

    std::vector<Picture> pages;
    std::vector<Placement> placements;  ///< In the order in which the pictures were given.
};

/// No side of a picture may exceed `Atlas::kLongestSide`.
Atlas PackAtlas(std::span<const Picture> pictures);

}  // namespace bake
