/*
 * Lays out one side of a square loop of streets: its lane, cover, markings and litter. The
 * constructor fixes two frames, site for the street as it lies and lane, which may be mirrored,
 * and the other methods place things relative to these. Stock picks the props, starting further
 * along the list for each street so that neighbours differ.
 */
#include "bake/places/locations/streets.h"

#include <ranges>

namespace bake {
namespace {

/// The lane from the street's start to its middle, and round the corner at its far end into the next street.
constexpr Vec2 kLaneToMiddle[] = {{0, 4}, {0.3f, 5.6f}, {1.7f, 8.5f}, {2.5f, 12}, {2.6f, 15}, {2, 18}};
constexpr Vec2 kCorner[] = {{0.3f, 41.5f}, {1.2f, 42.8f}, {2.5f, 43.7f}, {4, 44}};

// The second half is the first turned by 180 degrees about the middle: (2.6, 15) becomes (-2.6,
// kStreetLength - 15). Reversing keeps the points in walking order. The corner is not mirrored, as
// it bends right either way.
std::vector<Vec2> LaneLine(bool isMirrored) {
    const Vec2 mirror{isMirrored ? -1 : 1, 1};
    std::vector<Vec2> line;
    for (const Vec2& point : kLaneToMiddle) line.push_back(point * mirror);
    for (const Vec2& point : kLaneToMiddle | std::views::reverse)
        line.push_back(Vec2(0, kStreetLength) - point * mirror);
    line.insert(line.end(), std::begin(kCorner), std::end(kCorner));
    return line;
}

/// Across the line at one of its points, to the right. The ends are square, to meet those of the neighbouring streets.
Vec2 Across(const std::vector<Vec2>& line, std::size_t point) {
    if (point == 0) return {1, 0};
    if (point + 1 == line.size()) return {0, -1};
    const Vec2 along =
        glm::normalize(glm::normalize(line[point + 1] - line[point]) + glm::normalize(line[point] - line[point - 1]));
    // Walking along (0, 1) gives (1, 0), which agrees with the square start. Neighbouring points
    // must differ, or normalize has no direction to work with.
    return {along.y, -along.x};
}

/// Hands out the props of a list in turn.
class Stock {
public:
    // Keeps a reference, so the list must outlive the Stock. It must not be empty, since Put takes
    // the remainder by its size: with five props, a first of 6 starts at the second.
    Stock(const std::vector<Prop>& props, int first) : props_(props), next_(first) {}

    void Put(Site site) { props_[next_++ % props_.size()](site.At(0, 0, site.Luck().Between(-5, 5))); }

private:
    const std::vector<Prop>& props_;
    std::size_t next_;
};

}  // namespace

Street::Street(Site place, int index, bool swingsLeftFirst)
    : index(index),
      site(place.At(0, 0, 90.0f * index).At(-kStreetLength / 2, -kStreetLength / 2)),
      lane(swingsLeftFirst ? site.Mirrored() : site) {}

void Street::Furnish(const Cover& cover) const {
    Stock low(cover.low, index * 2);
    Stock tall(cover.tall, index);
    Stock big(cover.big, index * 2);
    for (const Site& half : Halves()) {
        low.Put(half.At(-0.8f, 13.8f));
        low.Put(half.At(-2, 17.8f, -8));
        big.Put(half.At(-4.3f, 13.6f));
        tall.Put(half.At(5, 16.2f));
    }
    const Site corner = site.At(0, kStreetLength);
    low.Put(corner.At(-0.7f, 0.7f, -45));
    low.Put(corner.At(1.8f, 3.3f, -10));
    low.Put(corner.At(-3.3f, -1.8f, -80));
    tall.Put(corner.At(-3.1f, 3.1f, -45));
    tall.Put(corner.At(5.2f, 3.9f));
    tall.Put(corner.At(-3.9f, -5.2f, -90));
}

void Street::MarkLane(float offset, float width, Color color, int layer) const {
    const std::vector<Vec2> line = LaneLine(lane.IsMirrored());
    const auto edge = [&](std::size_t point, float side) {
        return line[point] + Across(line, point) * (offset + side * width / 2);
    };
    // Drawn on site and not on lane, because LaneLine has already mirrored the points.
    for (std::size_t i = 1; i < line.size(); ++i)
        site.Mark({edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)}, color, layer);
}

void Street::Foregrounds(const std::vector<Prop>& details) const {
    Stock stock(details, index * 3);
    for (const Site& half : Halves()) {
        stock.Put(half.At(-0.3f, 9.8f));
        stock.Put(half.At(1.1f, 18.6f));
        stock.Put(half.At(-2.3f, 38.6f));
    }
    stock.Put(site.At(-0.9f, 42));
    stock.Put(site.At(2.2f, 45.3f));
}

void Street::Scatter(float square, float share, const Prop& place) const {
    Dice& dice = site.Luck();
    Spread(kStreetLength, square, [&](float z) {
        Spread(2 * kStreetHalfWidth, square, [&](float x) {
            // Braces fix the order of the two draws. With a square of 4 the shift stays within
            // about 0.57.
            const Vec2 shift{dice.Between(-1, 1) * square / 7, dice.Between(-1, 1) * square / 7};
            if (dice.Chance(share)) place(Halfway().At(x + shift.x, z + shift.y + kStreetHalfWidth));
        });
    });
}

}  // namespace bake
