/*
 * Registers one scene for each battle place and builds it on demand. The place's name selects
 * everything that differs: the scenery model, the light file and the soldiers' figures. A build
 * goes from the shared resources through the canvas and HUD to the scenery, and ends with the node
 * that starts the level, which relies on what came before.
 */
#include "content/battle/battle_scenes.h"

#include "content/battle/hud.h"
#include "content/battle/player_templates.h"
#include "content/resources.h"
#include "content/scene_canvas.h"
#include "core/levels/level_layout.h"
#include "core/scenes/start_load.h"
#include "platform/render/lights.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"

namespace {

PlaceLook LookOf(const std::string& place) {
    const std::string file = "places/" + place + ".json";
    const std::string text = files::ReadAsset(file);
    // Only the parsing is guarded: whatever is wrong in the text is reported as damage to this
    // file, by name. An error from reading the file passes through as it is.
    try {
        return layouts::ReadPlaceLook(text);
    } catch (const std::exception&) {
        files::ThrowDamagedAsset(file);
    }
}

Lighting LightingOf(const std::string& place) {
    const PlaceLook look = LookOf(place);
    return {.skyTop = look.skyTop,
            .skyHorizon = look.skyHorizon,
            .skyBottom = look.skyGround,
            .fogColor = look.fogColor,
            .fogStart = look.fogStart,
            .fogEnd = look.fogEnd,
            .toSun = look.toSun,
            .sunColor = look.sunColor,
            .skyLight = look.skyLight,
            .groundLight = look.groundLight};
}

void BuildBattleScene(Node& scene, const std::string& place) {
    AddResource(scene);
    AddHud(AddSceneCanvas(scene));

    Node& scenery = scene.AddChild("Scenery");
    AttachModel(scenery, "places/" + place);
    scenery.Add<Atmosphere>().lighting = LightingOf(place);

    BuildEscortedFigures(scene.AddChild("EscortedFigures"));
    scene.AddChild("Level").Add<StartLoad>();
}

}  // namespace

void RegisterBattleScenes() {
    for (const std::string_view name : kPlaces) {
        const std::string place(name);
        // The name is captured by copy, since the builder runs long after this loop has ended. The
        // second argument lists the models of the place, such as "figures/soldier_Desert", and the
        // clips that all soldiers share.
        scenes::Register({place, [place](Node& scene) { BuildBattleScene(scene, place); }},
                         {"places/" + place, "figures/soldier_" + place, "figures/soldier_clips"});
    }
}
