#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"
#include "platform/application.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"
#include "support/log_capture.h"

/// A running game without a window: the real tables, managers and resources, a save in a temporary folder, English
/// texts, and a clock that starts on 1 March 2026 at 10:00 and moves with the frames.
///
///     Given(R"({"wave": 12, "gold": 500})");
///     Start();
///     UiMananger::Get().OpenUi(UIType::UITaskPanel);  // or LoadSceneNow("StartScene")
///     Wait(0.2f);
class CoreTest : public testing::Test {
protected:
    CoreTest();

    /// While the game is not running: lays these fields over the save, or over a new player's record.
    static void Given(std::string_view fields);
    /// Starts the game in a scene that holds only a `Resource` and a canvas.
    void Start();
    void Quit() { application.reset(); }
    void Restart(double hoursLater = 0);
    /// Stops the game as a kill would: the data folder stays as the last frame left it, with nothing a quit writes.
    void Kill();

    static void LoadSceneNow(std::string_view name);
    void Step(int frames = 1) { play.Step(frames); }
    /// Seconds of real time.
    void Wait(float seconds) { play.Wait(seconds); }
    /// False when the condition has not come true after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10) {
        return play.WaitUntil(condition, seconds);
    }
    bool WaitForScene(std::string_view name);

    static GameMananger& Game() { return GameMananger::Get(); }
    static PlayerInfo& Player() { return SavedPlayer(); }
    static Node& SceneCanvas();

    /// Set before `Start`: these scenes are then as bare as the first, for a test that only passes through them.
    std::vector<std::string> bareScenes;

    TemporaryFolder dataFolder;
    LogCapture log;
    std::optional<Application> application;
    /// For taps, drags and screenshots.
    Driver play{application};
};
