#include "core/scenes/start_load.h"

#include "core/game_manager/game_manager.h"
#include "core/levels/level_bundles.h"
#include "core/rules/sections.h"

void StartLoad::LoadWave() {
    const std::string layout = std::to_string(sections::LayoutOf(GameMananger::Get().GetSceneIndex()));
    LoadPlayerWaveAb& bundles = LoadPlayerWaveAb::Get();

    if (const Template waves = bundles.LoadWaveObj("Wave" + layout)) {
        GetNode().Instantiate(waves, [this](Node& node) {
            node.SetLocalPosition({node.LocalPosition().x, Y, node.LocalPosition().z});
        });
    }
    if (const Template path = bundles.LoadPlayerObj("Player" + layout)) GetNode().Instantiate(path);
}
