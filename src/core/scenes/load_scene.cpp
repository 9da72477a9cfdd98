/*
 * Changes scenes, either at once or behind a loading screen. The loading screen starts a routine
 * in its first frame, which loads the target in the background, moves the bar and lets the scene
 * in once both the load and a count of frames are done. A scene that fails gives way to the hub,
 * where a tip is shown.
 */
#include "core/scenes/load_scene.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource_manager.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"

namespace {

constexpr float kLogoScale = 1.2f;
constexpr int kCountSteps = 100;

Routine TipOnHub() {
    // The hub is built at once; the tip comes after its first frame, which sets its canvas up.
    co_await NextFrame{};
    co_await NextFrame{};
    GameMananger::Get().ShowTips(STR::Tip_Reinstall);
}

}  // namespace

void LoadScene::GiveUpScene(std::string_view scene, const FatalError& error) {
    const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // The hub is itself the fallback, so its own failure is thrown on instead of loading it again.
    const bool hub = std::ranges::equal(scene, std::string_view(Constant::StartSceneName), same);
    // Before the game's managers are up, it is the start that failed.
    if (hub || !GameMananger::_instance) throw error;

    logging::TellLine(error.what());
    GameMananger& game = GameMananger::Get();
    game.IsSetting = false;
    scenes::Load(Constant::StartSceneName);
    game.Start(TipOnHub());
}

void LoadScene::CutScene(std::string_view Scenename) {
    GameMananger::Get().InstanceGameData();
    scenes::Load(Scenename);
}

// Differs from CutScene only in leaving out InstanceGameData, so whatever that call sets stays as
// it is.
void LoadScene::NotClearDataCutScene(std::string_view SceneName) {
    scenes::Load(SceneName);
}

void LoadScene::OnFirstFrame() {
    GameMananger& game = GameMananger::Get();
    const std::string& sceneName = Data::GetSceneData(game.GetSceneIndex())->SceneName;

    PercentSlider->SetValue(0);
    image_Scene->sprite = ResourceMananger::GetSceneSprites(sceneName);
    Start(AsyLoadScene(sceneName));
    SizeLogo(*icon);
    _describleText->text = MyGame::GetStrLanguage(Tip(rng::Int(0, kTipCount)));
    game._IsResurgence = false;
}

// The name is taken by value because the routine outlives the call that starts it, and reads the
// name again at its end.
Routine LoadScene::AsyLoadScene(std::string sceneName) {
    const auto load = scenes::LoadInBackground(sceneName);
    load->allowActivation = false;

    // The count starts with the load, so a longer load leaves less of it to wait for.
    int count = 0;
    while (load->progress < SceneLoad::kReady) {
        ++count;
        ShowProgress(load->progress);
        co_await EndOfFrame{};
    }
    // A load that is ready after 30 frames leaves 70 steps, shown from 31% on; one that took 100
    // frames or more leaves none.
    while (count < kCountSteps) {
        ShowProgress(static_cast<float>(++count) / kCountSteps);
        co_await EndOfFrame{};
    }

    load->allowActivation = true;
    GameMananger::Get().IsSetting = false;
    GameMananger::Get().WaveDataReset();
    if (sceneName == Constant::StartSceneName) EventManager::Broadcast(UIButtonEvent::OnLoadingEnd);
}

void LoadScene::ShowProgress(float share) {
    PercentSlider->SetValue(share);
    text_Percent->text = fmt::format("{:.0f}%", share * 100);
}

void LoadScene::SizeLogo(Image& logo) {
    logo.SetNativeSize();
    logo.GetNode().SetLocalScale(kLogoScale);
}

void Scene::OnFirstFrame() {
    PercentSlider->GetNode().SetActive(true);
    // With the hub as its target, the routine ends by broadcasting OnLoadingEnd.
    Start(AsyLoadScene(Constant::StartSceneName));
    SizeLogo(*newicon);
}

void Scene::Click() {
    scenes::Load(Constant::StartSceneName);
}
