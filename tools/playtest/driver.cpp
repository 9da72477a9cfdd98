/*
 * Plays the part of the player's hand by pushing input events and then running the frames in which
 * the game can react to them. All passing of time, from waits to drags, ends up in `Step`, so its
 * hooks see every frame. Names are turned into points through the screen helpers, and the
 * offscreen window is made only when something asks for it.
 */
#include "playtest/driver.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/time/game_time.h"
#include "platform/ui/controls.h"
#include "platform/window/window.h"
#include "playtest/screen.h"

namespace {

using Kind = InputEvent::Kind;

constexpr float kTapSeconds = 0.05f;
constexpr float kSettleSeconds = 0.4f;
constexpr int kDragFrames = 10;

int FramesIn(float seconds) {
    // Rounds to the nearest frame, so a float product just below a whole number does not lose one.
    // At 60 frames a second, 0.4 s would be 24 frames.
    return static_cast<int>(std::lround(seconds * game_time::kFramesPerSecond));
}

}  // namespace

Driver::Driver(std::optional<Application>& application, std::optional<glm::ivec2> pictureSize)
    : application_(application), pictureSize_(pictureSize) {}

Driver::~Driver() = default;

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (awaitReplies) http::AwaitPending();
        // `aroundFrame` has to call the function it is given, or the game does not move on.
        aroundFrame ? aroundFrame([this] { application_->Step(); }) : application_->Step();
        if (afterFrame) afterFrame();
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the budget, so it also counts when it comes true in the last
    // frame: a budget of 3 frames allows 3 steps and 4 tests.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::WaitFor(std::string_view name) {
    if (!WaitUntil([&] { return scenes::CurrentName() == name || !screen::Find(name).empty(); })) {
        throw PlayFailure(fmt::format("{} did not appear; the scene is {}", name, scenes::CurrentName()));
    }
    if (scenes::CurrentName() == name) return;

    const Ref<Node> node = screen::Find(name).front();
    std::optional<Rect> before;
    // At rest means the same rectangle in two successive looks; `before` starts empty, so the
    // first look cannot end the wait. The result is ignored: a node that keeps moving is accepted
    // after `kSettleSeconds`, and one that vanishes ends the wait.
    WaitUntil([&] { return !node || std::exchange(before, Canvas::ScreenRect(*node)) == Canvas::ScreenRect(*node); },
              kSettleSeconds);
}

Vec2 Driver::PointOn(std::string_view name) {
    if (const std::optional<Vec2> point = screen::Reach(name)) return *point;
    const std::vector<Node*> nodes = screen::Find(name);
    if (nodes.empty()) throw PlayFailure(fmt::format("{} is not visible in {}", name, scenes::CurrentName()));
    // No finger can reach the node, so what lies at its centre decides which reason is given.
    const Node* cover = pointers::HitTest(Canvas::ScreenRect(*nodes.front()).Centre());
    throw PlayFailure(cover ? fmt::format("{} is covered by {}", name, cover->Path())
                            : fmt::format("{} takes no input", name));
}

void Driver::Tap(Vec2 point) {
    Hold(point, kTapSeconds);
}

void Driver::Hold(Vec2 point, float seconds) {
    input::Push({Kind::Down, kFinger, point});
    Wait(seconds);
    input::Push({Kind::Up, kFinger, point});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    input::Push({Kind::Down, kFinger, from});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The step comes before each move, so the press gets a frame at the starting point. From 0
        // to 100 the moves go to 10, 20 and so on up to 100.
        Step();
        input::Push({Kind::Move, kFinger, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
    }
    Wait(kTapSeconds);
    input::Push({Kind::Up, kFinger, to});
    Step();
}

void Driver::Type(std::string_view text) {
    if (!TextField::Focused()) throw PlayFailure("no text field has the keyboard");
    input::Push({.kind = Kind::Text, .text = std::string(text)});
    Step();
}

Window& Driver::GetWindow() {
    if (!window_) window_ = std::make_unique<Window>(Window::Kind::Offscreen, pictureSize_);
    return *window_;
}

void Driver::Screenshot(const std::filesystem::path& file) {
    GetWindow().Screenshot().SavePng(file);
}
