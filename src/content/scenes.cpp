#include "content/scenes.h"

#include "content/battle/battle_scenes.h"
#include "content/boot/loading_screens.h"
#include "content/hub/start_scene.h"
#include "content/rewards/settlement.h"
#include "core/tables/constant.h"
#include "platform/scene/scenes.h"

void RegisterScenes() {
    scenes::Register({std::string(kBootScene), BuildBootScene});
    scenes::Register({Constant::LoadSceneName, BuildLoadScene});
    scenes::Register({Constant::BalanceSceneName, BuildResultScene});
    scenes::Register({Constant::StartSceneName, BuildStartScene});
    RegisterBattleScenes();
}
