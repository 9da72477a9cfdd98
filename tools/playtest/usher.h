#pragma once

#include <string_view>

#include "playtest/driver.h"

/// Gets from the result screen, or from any state of the hub, past whatever stands in the way: he closes pop-ups, turns
/// cards, sits through advertisements and does what the tutorial insists on. He buys nothing and asks for no video.
/// A dead end throws `PlayFailure`.
class Usher {
public:
    static constexpr std::string_view kStartButton = "Modes/Start";

    explicit Usher(Driver& driver) : driver_(driver) {}

    /// Until the hub, on whichever tab, has been free for `calmSeconds`.
    void ClearPopUps(float calmSeconds = 0.5f);
    /// Waits out the pop-ups that greet the player, some of which come late.
    void Arrive();
    /// Until a tap on the start button would be heeded.
    void ReachStart();

    /// Taps a node if a finger can reach it now, and gives the game a moment to react.
    bool TryTap(std::string_view name);

private:
    bool AnswerPopUp();

    Driver& driver_;
};
