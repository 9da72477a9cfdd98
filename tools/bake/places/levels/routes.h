#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace bake {

struct Waypoint {
    Vec3 position{0};
    bool isStop = false;
    float heading = 0;  ///< At a stop the way the player faces; elsewhere the way the player came.
};

/// A closed walk through a place. A level takes a stretch of it.
struct Route {
    std::string name;
    std::vector<Waypoint> points;

    /// Counts on round the loop.
    const Waypoint& At(std::size_t index) const { return points[index % points.size()]; }
};

/// Which stretch of which route a level takes.
struct LevelPlan {
    int level = 0;
    std::size_t route = 0;
    int firstStop = 1;       ///< Counted from 1 along the route.
    std::vector<int> waves;  ///< The number of enemies at each stop.
};

/// What a designer has decided for one place; "assets/levels/README.md" describes the file.
struct PlaceRoutes {
    std::vector<Route> routes;
    std::vector<Bounds> enemySpots;  ///< Enemies fight from any floor inside these.
    std::vector<LevelPlan> levels;
};

/// Throws when the text is damaged or a level names a route or stop that is not there.
PlaceRoutes ReadRoutes(std::string_view json);

/// Where the player's eye can be, every few metres along all the routes.
std::vector<Vec3> Viewpoints(const PlaceRoutes& place);

float HeadingTowards(Vec3 from, Vec3 to);
/// Of length 1 and level.
Vec3 Along(float heading);
/// Both ends, and points between them at most `spacing` apart.
std::vector<Vec3> PointsBetween(Vec3 from, Vec3 to, float spacing);

}  // namespace bake
