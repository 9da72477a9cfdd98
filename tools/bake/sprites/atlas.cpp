#include "bake/sprites/atlas.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr int kPageSize = Atlas::kPageSize;
constexpr int kPadding = Atlas::kPadding;

/// A part of a page that holds nothing yet.
struct Space {
    Placement corner;
    int width = 0;
    int height = 0;
};

/// Cuts each box from the corner of the first space that holds it, leaving a space beside it and one below. Given
/// the tallest first, the pages fill in rows and the short boxes fill the gaps under the rows' ends.
class Packer {
public:
    Placement Place(int width, int height) {
        auto space = std::ranges::find_if(spaces_, [&](Space s) { return s.width >= width && s.height >= height; });
        if (space == spaces_.end()) space = spaces_.insert(space, {{pageCount_++, 0, 0}, kPageSize, kPageSize});

        const auto [page, x, y] = space->corner;
        const Space beside{{page, x + width, y}, space->width - width, height};
        *space = {{page, x, y + height}, space->width, space->height - height};
        spaces_.insert(space, beside);
        return {page, x, y};
    }

    int PageCount() const { return pageCount_; }

private:
    std::vector<Space> spaces_;
    int pageCount_ = 0;
};

std::vector<std::size_t> TallestFirst(std::span<const Picture> pictures) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return pictures[i].Height(); });
    return order;
}

void Stamp(Picture& page, const Picture& picture, Placement at) {
    for (int y = -kPadding; y < picture.Height() + kPadding; ++y) {
        for (int x = -kPadding; x < picture.Width() + kPadding; ++x) {
            const Color color =
                picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
            page.At(at.x + x, at.y + y) = color.Shaded(color.a);
        }
    }
}

}  // namespace

Atlas PackAtlas(std::span<const Picture> pictures) {
    Atlas atlas;
    atlas.placements.resize(pictures.size());
    Packer packer;
    for (const std::size_t i : TallestFirst(pictures)) {
        const Placement box = packer.Place(pictures[i].Width() + 2 * kPadding, pictures[i].Height() + 2 * kPadding);
        atlas.placements[i] = {box.page, box.x + kPadding, box.y + kPadding};
    }
    while (std::ssize(atlas.pages) < packer.PageCount()) {
        atlas.pages.emplace_back(kPageSize, kPageSize, kBlack.WithAlpha(0));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Stamp(atlas.pages[atlas.placements[i].page], pictures[i], atlas.placements[i]);
    }
    return atlas;
}

}  // namespace bake
