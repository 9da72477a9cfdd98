/*
 * Bakes five places and their levels: each place gets one job for its model, light and levels, and
 * another for its picture. The first job reads the routes, builds the scenery, writes the model,
 * then composes and checks the levels. Those levels go into a slot per place, and WriteBundles
 * merges the slots into two bundles once Finish has returned.
 */
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/kit/bakery.h"
#include "bake/kit/gltf_writer.h"
#include "bake/places/levels/layout_check.h"
#include "bake/places/previews.h"
#include "core/rules/sections.h"

namespace bake {
namespace {

constexpr int kPictureWidth = 864;
constexpr int kPictureHeight = 1024;

// Flushes inside the condition, so the stream is tested after the text has been handed over; a
// write that fails late, as on a full disk, then throws too.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

PlaceRoutes RoutesOf(const Place& place, const Bakery& bakery) {
    return ReadRoutes(ReadFile(bakery.sources / "levels" / place.routesFile));
}

Scenery Build(const Place& place, const PlaceRoutes& routes) {
    Scenery scenery;
    place.build(Site(scenery), routes);
    return scenery;
}

void BakePicture(const Place& place, const Bakery& bakery) {
    // Builds the scenery afresh instead of sharing BakePlace's, so neither job waits for the
    // other. The postcard's camera is the one viewpoint that the model is zoned for.
    const Model model = ZonedModel(Build(place, RoutesOf(place, bakery)), place, {place.postcard.position});
    Render(SurfacesSeenFrom(model, place.postcard.position),
           ShotOf(place.look, place.postcard, kPictureWidth, kPictureHeight))
        .SavePng(bakery.PictureFile("places/" + place.name));
}

/// Writes the place's model and light, and gives its levels. Throws when one of them is not sound.
std::vector<Level> BakePlace(const Place& place, const Bakery& bakery, const Gaits& gaits) {
    const PlaceRoutes routes = RoutesOf(place, bakery);
    const Scenery scenery = Build(place, routes);
    const Model model = ZonedModel(scenery, place, Viewpoints(routes));
    WriteGlb(model, bakery.ModelFile("places/" + place.name));
    WriteText(bakery.output / "places" / (place.name + ".json"), layouts::ToJson(place.look));

    const Survey survey(scenery);
    const ViewMeter meter(model);
    std::vector<Level> levels;
    // Gathers the faults of all levels, so one run reports them together. They are thrown only
    // after the previews are written, which lets a designer look at the layout that failed.
    std::string faults;
    for (const LevelPlan& plan : routes.levels) {
        // The reference holds only until the next emplace_back, which may move the levels.
        Level& level = levels.emplace_back(ComposeLevel(plan, routes, survey, gaits));
        level.layout.place = place.name;
        for (const std::string& fault : FaultsOf(level, survey, meter, gaits)) faults += "\n  " + fault;
    }
    if (bakery.previews) WritePreviews(place, model, levels, *bakery.previews);
    if (!faults.empty()) throw std::runtime_error("the layout check failed:" + faults);
    return levels;
}

void WriteBundles(const std::vector<std::vector<Level>>& levelsByPlace, const Bakery& bakery) {
    WaveBundle waves;
    PlayerBundle paths;
    for (const auto& levels : levelsByPlace) {
        for (const Level& level : levels) {
            waves[fmt::format("Wave{}", level.number)] = level.layout;
            paths[fmt::format("Player{}", level.number)] = level.path;
        }
    }
    // Looks for gaps before either file is written, so a missing number leaves both old bundles
    // untouched.
    for (int number = 1; number <= sections::kLayoutCount; ++number) {
        if (!waves.contains(fmt::format("Wave{}", number)))
            throw std::runtime_error(fmt::format("no place has level {}", number));
    }
    WriteText(bakery.output / "AssetBundles/waveprefab/waveprefab.ab", layouts::ToJson(waves));
    WriteText(bakery.output / "AssetBundles/playerprefab/playerprefab.ab", layouts::ToJson(paths));
}

void BakePlaces(Bakery& bakery) {
    const std::vector<Place> places{Desert(), Harbour(), SnowBase(), OldTown(), Refinery()};
    const Gaits gaits = Gaits::Read(bakery.sources, bakery.output);
    // Sized up front, because each job assigns to its own element and the vector must not grow
    // meanwhile. The jobs hold references to these locals, but `i` is copied since it changes as
    // the loop goes on.
    std::vector<std::vector<Level>> levels(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        bakery.Add(places[i].name, [&, i] { levels[i] = BakePlace(places[i], bakery, gaits); });
    }
    for (const Place& place : places) bakery.Add(place.name + " picture", [&] { BakePicture(place, bakery); });
    bakery.Finish();
    WriteBundles(levels, bakery);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBakery(argc, argv, bake::BakePlaces);
}
