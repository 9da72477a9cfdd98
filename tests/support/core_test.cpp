#include "support/core_test.h"

#include <filesystem>

#include "content/boot/managers.h"
#include "content/resources.h"
#include "content/scene_canvas.h"
#include "content/scenes.h"
#include "core/panels/ui_manager.h"
#include "platform/device.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/time/wall_clock.h"
#include "playtest/saved_record.h"

namespace {

void BuildBareScene(Node& scene) {
    AddResource(scene);
    AddSceneCanvas(scene);
}

void BuildFirstScene(Node& scene) {
    AddManagers(scene);
    BuildBareScene(scene);
}

}  // namespace

CoreTest::CoreTest() {
    files::SetDataFolder(dataFolder.Path());
    settings::Get() = {};
    device::OverrideLanguage("en");
    wall_clock::Set(DateTime(2026, 3, 1, 10));
    rng::Seed(1);
}

void CoreTest::Given(std::string_view fields) {
    saved_record::Give(fields);
}

void CoreTest::Start() {
    application.emplace();
    scenes::Register({"Test", BuildFirstScene});
    for (const std::string& name : bareScenes) scenes::Register({name, BuildBareScene});
    RegisterScenes();

    LoadSceneNow("Test");
    // The managers start in the first frame, and the level bundles are open after the second.
    Step(2);
}

void CoreTest::Restart(double hoursLater) {
    Quit();
    wall_clock::Shift(hoursLater * 3600);
    Start();
}

void CoreTest::Kill() {
    const std::filesystem::path& folder = dataFolder.Path();
    const std::filesystem::path kept = folder.string() + ".before-kill";
    std::filesystem::remove_all(kept);
    std::filesystem::copy(folder, kept, std::filesystem::copy_options::recursive);
    Quit();
    std::filesystem::remove_all(folder);
    std::filesystem::rename(kept, folder);
}

void CoreTest::LoadSceneNow(std::string_view name) {
    scenes::Load(name);
    scenes::Advance();
}

bool CoreTest::WaitForScene(std::string_view name) {
    return WaitUntil([name] { return scenes::CurrentName() == name; });
}

Node& CoreTest::SceneCanvas() {
    return *UiMananger::Get().GetCan();
}
