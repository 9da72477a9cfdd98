#include "content/scenes.h"

#include "content/battle/battle_scenes.h"
#include "content/boot/loading_screens.h"
#include "content/hub/start_scene.h"
#include "content/rewards/settlement.h"
#include "core/scenes/load_scene.h"
#include "core/tables/constant.h"
#include "platform/scene/scenes.h"

namespace {

bool hubReached = false;

}  // namespace

bool HubWasReached() {
    return hubReached;
}

void RegisterScenes() {
    scenes::Register({std::string(kBootScene), BuildBootScene});
    scenes::Register({Constant::LoadSceneName, BuildLoadScene});
    scenes::Register({Constant::BalanceSceneName, BuildResultScene});
    scenes::Register({Constant::StartSceneName, [](Node& scene) {
                          BuildStartScene(scene);
                          hubReached = true;
                      }});
    RegisterBattleScenes();
    // Once the game has started, a damaged file costs the player the scene that needs it, not the game.
    scenes::OnFailure([](std::string_view scene, const FatalError& error) {
        if (scene == kBootScene) throw error;
        LoadScene::GiveUpScene(scene, error);
    });
}
