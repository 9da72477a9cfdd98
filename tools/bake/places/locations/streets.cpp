#include "bake/places/locations/streets.h"

namespace bake {
namespace {

constexpr Vec2 kLane[] = {{0, 1.5f},      {1, 5},      {2.6f, 13}, {2.2f, 17.5f},
                          {-2.2f, 26.5f}, {-2.6f, 31}, {-1, 39},   {0, 42.5f}};

/// Hands out the props of a list in turn.
class Stock {
public:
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
    const Vec2 left{offset - width / 2, 0};
    const Vec2 right{offset + width / 2, 0};
    for (std::size_t i = 1; i < std::size(kLane); ++i) {
        lane.Mark({kLane[i - 1] + left, kLane[i - 1] + right, kLane[i] + right, kLane[i] + left}, color, layer);
    }
}

void Street::Scatter(float square, float share, const Prop& place) const {
    Dice& dice = site.Luck();
    Spread(kStreetLength, square, [&](float z) {
        Spread(2 * kStreetHalfWidth, square, [&](float x) {
            const Vec2 shift{dice.Between(-1, 1) * square / 7, dice.Between(-1, 1) * square / 7};
            if (dice.Chance(share)) place(Halfway().At(x + shift.x, z + shift.y + kStreetHalfWidth));
        });
    });
}

}  // namespace bake
