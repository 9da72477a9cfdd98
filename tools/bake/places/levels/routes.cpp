/*
 * Reads a place's JSON text into routes, enemy spots and level plans, and holds the heading and
 * sampling helpers that the survey goes by as well. Routes are read before levels, because a level
 * is stored as an index into them. Bad input ends in an exception, thrown by the JSON library or
 * by the check on levels.
 */
#include "bake/places/levels/routes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/levels/level_layout.h"

namespace bake {
namespace {

using Json = nlohmann::json;

Route ReadRoute(const Json& json) {
    Route route{json.at("name")};
    for (const Json& point : json.at("points")) {
        // The key alone makes a stop, so a stop of 0 faces heading 0 and is not a plain waypoint.
        route.points.push_back({{point.at("x").get<float>(), 0, point.at("z").get<float>()},
                                point.contains("stop"),
                                point.value("stop", 0.0f)});
    }
    // Waits until all points are in, since the first one is headed from the last, round the loop.
    // Adding size - 1 keeps the unsigned index from wrapping at i = 0.
    for (std::size_t i = 0; i < route.points.size(); ++i) {
        Waypoint& point = route.points[i];
        if (!point.isStop)
            point.heading = HeadingTowards(route.At(i + route.points.size() - 1).position, point.position);
    }
    return route;
}

Bounds ReadSpot(const Json& json) {
    const auto corner = [&](int end) {
        return Vec3(json.at("x").at(end).get<float>(), json.at("y").at(end).get<float>(),
                    json.at("z").at(end).get<float>());
    };
    return {corner(0), corner(1)};
}

LevelPlan ReadLevel(const Json& json, const std::vector<Route>& routes) {
    const auto route = std::ranges::find(routes, json.at("route").get<std::string>(), &Route::name);
    const LevelPlan plan{json.at("level"), static_cast<std::size_t>(route - routes.begin()), json.at("firstStop"),
                         json.at("waves")};
    // A missing route leaves `route` at end(), so that test must come before the one that counts
    // stops through it.
    if (route == routes.end() || plan.firstStop < 1 ||
        plan.firstStop > std::ranges::count(route->points, true, &Waypoint::isStop)) {
        throw std::runtime_error(fmt::format("level {} names a route or a stop that is not there", plan.level));
    }
    return plan;
}

}  // namespace

PlaceRoutes ReadRoutes(std::string_view text) {
    const Json json = Json::parse(text);
    PlaceRoutes place;
    for (const Json& route : json.at("routes")) place.routes.push_back(ReadRoute(route));
    for (const Json& spot : json.at("enemySpots")) place.enemySpots.push_back(ReadSpot(spot));
    for (const Json& level : json.at("levels")) place.levels.push_back(ReadLevel(level, place.routes));
    return place;
}

std::vector<Vec3> Viewpoints(const PlaceRoutes& place) {
    constexpr float kSpacing = 1.3f;
    std::vector<Vec3> eyes;
    for (const Route& route : place.routes) {
        for (std::size_t i = 0; i < route.points.size(); ++i) {
            // Steps of at most 0.325 m look for the next eye, kept once it is 1.3 m from those
            // already kept, so stretches shared by routes count once.
            for (const Vec3& feet : PointsBetween(route.At(i).position, route.At(i + 1).position, kSpacing / 4)) {
                const Vec3 eye = feet + kUp * kEyeHeight;
                const auto isNear = [&](Vec3 other) { return glm::distance(eye, other) < kSpacing; };
                if (std::ranges::none_of(eyes, isNear)) eyes.push_back(eye);
            }
        }
    }
    return eyes;
}

float HeadingTowards(Vec3 from, Vec3 to) {
    // Degrees from +z towards +x: a target straight along +x gives 90. Height plays no part.
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

Vec3 Along(float heading) {
    return FromEuler({0, heading, 0}) * kForward;
}

std::vector<Vec3> PointsBetween(Vec3 from, Vec3 to, float spacing) {
    // At least one step, so equal ends do not divide by zero. 1 m at a spacing of 0.325 makes 1 +
    // 3 steps of 0.25 m.
    const int steps = 1 + static_cast<int>(glm::distance(from, to) / spacing);
    std::vector<Vec3> points;
    for (int step = 0; step <= steps; ++step) points.push_back(Lerp(from, to, static_cast<float>(step) / steps));
    return points;
}

}  // namespace bake
