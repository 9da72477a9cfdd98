#pragma once

#include "support/core_test.h"

/// A visit to the real hub, played by taps.
class HubTest : public CoreTest {
protected:
    /// Starts the game with these fields laid over a new save, and goes to the hub. Levels are not loaded.
    void Enter(std::string_view save);
    /// Builds the hub anew, as after a level.
    void Return();
    /// Taps, and lets the screen settle.
    void Tap(std::string_view name);

    static bool Shows(std::string_view name);
    /// What the visible text on that node reads.
    static std::string TextOf(std::string_view name);
    /// Turns every card that is dealt, and waits until they are granted.
    void CollectCards();
};
