#include "core/scenes/start_load.h"

#include "core/game_manager/game_manager.h"
#include "core/levels/level_bundles.h"
#include "core/rules/sections.h"

void StartLoad::LoadWave() {
    const int level = GameMananger::Get().GetSceneIndex();
    const std::string layout = std::to_string(sections::LayoutOf(level));
    LoadPlayerWaveAb& bundles = LoadPlayerWaveAb::Get();
    // A level without its waves or its path cannot be played: the scene gives way to the hub.
    bundles.RequireLevel(level, "Wave" + layout, "Player" + layout);

    if (const Template waves = bundles.LoadWaveObj("Wave" + layout)) {
        GetNode().Instantiate(waves, [this](Node& node) {
            node.SetLocalPosition({node.LocalPosition().x, Y, node.LocalPosition().z});
        });
    }
    if (const Template path = bundles.LoadPlayerObj("Player" + layout)) GetNode().Instantiate(path);
}
