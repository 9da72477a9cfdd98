#pragma once

#include <functional>
#include <vector>

#include "bake/places/scenery/site.h"

// Every place is four streets round a block, so that a view never takes in much more than one of them. In a street's
// own axes it runs along z from the middle of one corner (0) to the middle of the next (44), with the block on its
// right. The player's lane snakes down it between the cover, under whatever spans it halfway.

namespace bake {

inline constexpr float kStreetLength = 44;
inline constexpr float kStreetHalfWidth = 6;

using Prop = std::function<void(Site)>;

/// What a place's streets are furnished with, each list taken in turn.
struct Cover {
    std::vector<Prop> low;   ///< To shoot over: up to 2.8 m wide, 1 m deep and 0.9 m high.
    std::vector<Prop> tall;  ///< To wait behind: up to 1.9 m across and over 2 m high.
    std::vector<Prop> big;   ///< Up to 2.3 m wide and 5 m long.
};

/// One side of the ring.
struct Street {
    /// `index` counts clockwise from the western street, which runs north.
    Street(Site place, int index, bool swingsLeftFirst);

    /// On the frontage away from the block, or on the block's, `along` the street and facing it.
    Site Outer(float along, float setback = 0) const { return site.At(-kStreetHalfWidth - setback, along, -90); }
    Site Inner(float along, float setback = 0) const { return site.At(kStreetHalfWidth + setback, along, 90); }
    Site Halfway() const { return site.At(0, kStreetLength / 2); }
    /// The lane from each of its ends, from which it looks the same.
    std::array<Site, 2> Halves() const { return {lane, lane.At(0, kStreetLength, 180)}; }

    /// Leaves the lane clear, in the street and in the corner at its far end.
    void Furnish(const Cover& cover) const;
    /// A band of paint that follows the lane, `offset` to its side.
    void MarkLane(float offset, float width, Color color, int layer) const;
    /// Lays `details`, each flat and up to 1.4 m across, on the ground that fills the bottom of the view from the
    /// stops.
    void Foregrounds(const std::vector<Prop>& details) const;
    /// Calls `place` for about `share` of the squares of the street and its far corner, somewhere near each one's
    /// middle. What reaches out less than a third of `square` never overlaps.
    void Scatter(float square, float share, const Prop& place) const;

    int index;
    Site site;
    Site lane;  ///< Mirrored if need be, so that the lane swings right and then left.
};

}  // namespace bake
