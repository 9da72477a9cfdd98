#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

/// An application with an empty scene and nothing of the game.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        files::SetDataFolder(dataFolder.Path());
        application.emplace();
    }

    static Node& Root() { return scenes::Root(); }

    TemporaryFolder dataFolder;
    /// What happened, in order. It outlives the application, whose last hooks may add to it.
    std::vector<std::string> happened;
    std::optional<Application> application;
    Driver driver{application};
};
