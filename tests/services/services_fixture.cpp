#include "services/services_fixture.h"

#include <thread>

#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "services/server/log_server_manager.h"

void ServicesTest::StartGame() {
    bareScenes = {"Elsewhere"};
    Start();
    scenes::Root().AddChild("Server").Add<LogServerManager>();
    Step();
}

void ServicesTest::ChangeScene() {
    LoadSceneNow("Elsewhere");
    Step();
}

void ServicesTest::FinishRequests() {
    while (http::PendingCount() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http::Poll();
    }
    Step(2);
}

void ServicesTest::Tap(std::string_view name) {
    const Node* target = scenes::FindByName(name);
    ASSERT_TRUE(target) << name;
    for (const auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
        input::Push({.kind = kind, .position = Canvas::WorldToScreen(target->Position())});
        Step();
    }
}

bool ServicesTest::CardIsUp() {
    return scenes::FindByName("AdCard") != nullptr;
}

bool ServicesTest::TipIsUp() {
    return scenes::Root().FindDeep("Tip") != nullptr;
}
