#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"
#include "platform/application.h"
#include "platform/storage/settings.h"
#include "playtest/temporary_folder.h"
#include "support/log_capture.h"

/// A new player's game with its managers and services, in an empty scene that carries a server client.
class ServicesTest : public testing::Test {
protected:
    ServicesTest();

    /// Change the settings first.
    void StartGame();
    void ChangeScene();

    void RunFor(float seconds);
    /// Runs frames until every web request has been answered and acted on.
    void FinishRequests();
    /// With a finger, on the middle of the visible node of that name.
    void Tap(std::string_view name);

    static GameMananger& Game() { return GameMananger::Get(); }
    static bool CardIsUp();
    static bool TipIsUp();

    TemporaryFolder dataFolder;
    LogCapture log;
    Settings& settings = settings::Get();
    std::optional<Application> application;
};
