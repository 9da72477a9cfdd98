#pragma once

#include <functional>
#include <vector>

#include "bake/places/levels/routes.h"
#include "bake/places/levels/survey.h"
#include "bake/places/scenery/site.h"

namespace bake {

using Prop = std::function<void(Site)>;

/// What a place's fights are furnished with, each list taken in turn.
struct Cover {
    std::vector<Prop> low;   ///< To shoot over: up to 2.8 m wide, 1 m deep and 0.9 m high.
    std::vector<Prop> tall;  ///< To wait behind: up to 1.9 m across and over 2 m high.
    std::vector<Prop> big;   ///< Up to 2.3 m wide and 5 m long.
};

/// Dresses the open ground between a place's buildings to suit its routes. Make it once the buildings stand: it keeps
/// clear of them, of the player's way and of what it has put down itself.
class Grounds {
public:
    Grounds(Site place, const PlaceRoutes& routes);

    /// Gives every stop cover in the middle of its view and hiding places at the sides.
    void Furnish(const Cover& cover);
    /// Stands a slim `prop` about every `spacing` metres, `offset` to either side of the lane in turn and facing it.
    void LineLane(float spacing, float offset, const Prop& prop);
    /// Lights the middle of each fight, once for the stops that look at the same ground.
    void Floodlight(Color pool) const;
    /// A band of paint that follows the first route, `offset` to its right.
    void MarkLane(float offset, float width, Color color, int layer) const;
    /// Lays `details`, each flat and up to 1.4 m across, on the ground that fills the bottom of the view from the
    /// stops.
    void Foregrounds(const std::vector<Prop>& details) const;
    /// Calls `prop` near the middle of about `share` of the squares of open ground within `reach` of the lane. What
    /// reaches out less than a third of `square` never overlaps.
    void Scatter(float square, float share, float reach, const Prop& prop) const;

private:
    struct Want;
    /// The ground under a prop: everything within `radius` of a line.
    struct Footprint {
        Vec3 from{0}, to{0};
        float radius = 0;
        bool blocksSight = false;

        Vec3 Centre() const { return Lerp(from, to, 0.5f); }
    };

    void Supply(const Stop& stop, const Want& want, const Prop& prop);
    bool HasRoomFor(const Footprint& footprint) const;
    bool IsOpenGround(Vec3 point) const;
    float DistanceToLane(Vec3 point) const;

    Site place_;
    Scenery buildings_;
    Survey survey_;
    std::vector<Vec3> lane_;  ///< The first route with its corners rounded.
    std::vector<Vec3> way_;   ///< Points close together along all routes.
    std::vector<Stop> stops_;
    std::vector<Footprint> taken_;
};

}  // namespace bake
