#include "services/services_fixture.h"

#include <thread>

#include "content/boot/managers.h"
#include "content/scene_canvas.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"
#include "services/server/log_server_manager.h"

namespace {

void BuildEmptyScene(Node& scene) {
    AddSceneCanvas(scene);
}

void BuildFirstScene(Node& scene) {
    AddManagers(scene);
    scene.AddChild("Server").Add<LogServerManager>();
    BuildEmptyScene(scene);
}

}  // namespace

ServicesTest::ServicesTest() {
    settings = {};
    files::SetDataFolder(dataFolder.Path());
    wall_clock::Set({2026, 3, 1, 10});
}

void ServicesTest::StartGame() {
    application.emplace();
    scenes::Register({"First", BuildFirstScene});
    scenes::Register({"Empty", BuildEmptyScene});
    scenes::Load("First");
    RunFor(0.1f);
}

void ServicesTest::ChangeScene() {
    scenes::Load("Empty");
    RunFor(0.1f);
}

void ServicesTest::RunFor(float seconds) {
    for (long frame = std::lround(seconds * game_time::kFramesPerSecond); frame > 0; --frame) application->Step();
}

void ServicesTest::FinishRequests() {
    while (http::PendingCount() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http::Poll();
    }
    RunFor(0.1f);
}

void ServicesTest::Tap(std::string_view name) {
    const Node* target = scenes::FindByName(name);
    ASSERT_TRUE(target) << name;
    for (const auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
        input::Push({.kind = kind, .position = Canvas::WorldToScreen(target->Position())});
        application->Step();
    }
}

bool ServicesTest::CardIsUp() {
    return scenes::FindByName("AdCard") != nullptr;
}

bool ServicesTest::TipIsUp() {
    return scenes::Root().FindDeep("Tip") != nullptr;
}
