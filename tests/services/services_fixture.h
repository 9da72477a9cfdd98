#pragma once

#include "platform/storage/settings.h"
#include "support/core_test.h"

/// A new player's game whose first scene carries a server client.
class ServicesTest : public CoreTest {
protected:
    /// Change the settings first.
    void StartGame();
    void ChangeScene();

    /// Waits until every web request has been answered and acted on.
    void FinishRequests();
    /// With a finger, on the middle of the visible node of that name.
    void Tap(std::string_view name);

    static bool CardIsUp();
    static bool TipIsUp();

    Settings& settings = settings::Get();
};
