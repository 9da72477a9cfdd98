/*
 * Renders a contact sheet and a map of a place, and prints its drawing costs. WritePreviews
 * gathers the stops of all levels, keeps the biggest wave for each distinct view and has ViewFrom
 * draw it with box figures. Map then shows the whole model from above with the routes as lines.
 */
#include "bake/places/previews.h"

#include <map>

#include <fmt/format.h>

#include "bake/places/levels/layout_check.h"

namespace bake {
namespace {

// Built upright at the origin, 1.8 m tall, and turned before it is moved; the other order would
// swing it round the origin of the place.
Mesh Dummy(const EnemyPathPoint& post) {
    const Color kit = Color::Hex(0x30343C);
    return Mesh()
        .AddPair(BoxBetween({0.03f, 0, -0.1f}, {0.2f, 0.9f, 0.1f}, kit))
        .Add(BoxBetween({-0.27f, 0.9f, -0.14f}, {0.27f, 1.5f, 0.14f}, kit))
        .Add(Sphere(0.15f, 6, 4, Color::Hex(0xE5403A)).Move({0, 1.65f, 0}))
        .Rotate({0, post.heading, 0})
        .Move(post.position);
}

Picture ViewFrom(const Stop& stop, const EnemyWave& wave, const Model& model, const PlaceLook& look) {
    std::vector<Surface> surfaces = SurfacesSeenFrom(model, stop.eye);
    // Stands each dummy at the last point of the enemy's path, so the path must not be empty.
    for (const EnemyLayout& enemy : wave.enemies) surfaces.push_back({Dummy(enemy.path.back())});
    return Render(surfaces, ShotOf(look, {stop.eye, FromEuler({0, stop.heading, 0})}, 270, 480));
}

Picture Map(std::vector<Surface> surfaces, const std::vector<Level>& levels) {
    Mesh lines;
    const auto draw = [&](Vec3 from, Vec3 to, Color color) {
        // Lifted 20 m, so that scenery lower than that can't hide the lines from the camera at 60
        // m.
        lines.Add(Beam(from, to, {0.12f, 0.12f}, color).Move(kUp * 20.0f));
    };
    for (const Level& level : levels) {
        const auto& points = level.path.points;
        for (std::size_t i = 1; i < points.size(); ++i)
            draw(points[i - 1].position, points[i].position, Color::Hex(0x0050FF));
        for (const EnemyWave& wave : level.layout.waves) {
            for (const EnemyLayout& enemy : wave.enemies)
                draw(enemy.position, enemy.path.back().position, Color::Hex(0xFF0000));
        }
    }
    surfaces.push_back({lines, {.lit = false}});
    return Render(surfaces, {.width = 1200, .height = 1200, .camera = {kUp * 60.0f, FromEuler({90, 0, 0}), 60, 100}});
}

}  // namespace

void WritePreviews(const Place& place, const Model& model, const std::vector<Level>& levels,
                   const std::filesystem::path& folder) {
    const ViewMeter meter(model);
    ViewCost most;
    // Keyed by heading and the eye's x and z, compared exactly, so levels that share a stop share
    // one picture. The key also orders the sheet by heading first.
    std::map<std::array<float, 3>, std::pair<Stop, EnemyWave>> fights;
    for (const Level& level : levels) {
        const ViewCost cost = CostliestView(level.path, meter);
        // The two maxima are taken apart and may come from different levels.
        most = {std::max(most.triangles, cost.triangles), std::max(most.draws, cost.draws)};
        const std::vector<Stop> stops = StopsOf(level.path);
        for (std::size_t i = 0; i < stops.size(); ++i) {
            auto& fight = fights[{stops[i].heading, stops[i].eye.x, stops[i].eye.z}];
            // Stop i is paired with wave i, so a level needs at least as many waves as stops.
            const EnemyWave& wave = level.layout.waves[i];
            if (wave.enemies.size() > fight.second.enemies.size()) fight = {stops[i], wave};
        }
    }
    std::vector<Picture> views;

    for (const auto& [where, fight] : fights) views.push_back(ViewFrom(fight.first, fight.second, model, place.look));
    ContactSheet(views, 7).SavePng(folder / (place.name + "_stops.png"));
    Map(model.Posed(model.RestPose()), levels).SavePng(folder / (place.name + "_map.png"));
    fmt::print("{}: {} triangles; at most {} triangles and {} draws in a view\n", place.name, model.TriangleCount(),
               most.triangles, most.draws);
}

}  // namespace bake
