#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/application.h"
#include "platform/math.h"

class Window;

/// The game did not do what was expected of it.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player's hands and patience: it moves the game on frame by frame, as fast as it goes, and acts on it through the
/// real input path alone. Points are on the screen. Whatever cannot be done throws `PlayFailure`.
class Driver {
public:
    static constexpr float kPatienceSeconds = 60;
    static constexpr int kFinger = 1;

    /// `application` may be replaced meanwhile, as a restart does.
    explicit Driver(std::optional<Application>& application, std::optional<glm::ivec2> pictureSize = {});
    ~Driver();

    /// Before each frame, also waits for the replies to requests in flight, each no longer than its time-out.
    bool awaitReplies = false;

    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when the condition has not come true after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
    /// For a scene, or for a visible node, which is then given a moment to come to rest.
    void WaitFor(std::string_view name);

    /// Where a finger reaches the first visible node of that name that is not covered.
    static Vec2 PointOn(std::string_view name);
    void Tap(std::string_view name) { Tap(PointOn(name)); }
    void Tap(Vec2 point);
    void Hold(Vec2 point, float seconds);
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);

    /// The real renderer, opened on first use.
    Window& GetWindow();
    void Screenshot(const std::filesystem::path& file);

    /// When set, it is given every frame to run, and can time it.
    std::function<void(const std::function<void()>& frame)> aroundFrame;
    /// Called after every frame.
    std::function<void()> afterFrame;

private:
    std::optional<Application>& application_;
    std::optional<glm::ivec2> pictureSize_;
    std::unique_ptr<Window> window_;
};
