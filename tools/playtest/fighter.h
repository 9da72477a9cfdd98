#pragma once

#include <functional>

#include "playtest/driver.h"
#include "playtest/marksman.h"

/// Plays levels as a fair player would, through touches alone: he fights, reloads in the lulls, reads the briefing and
/// takes perks. He watches no videos, so he turns down trial guns and revives.
class Fighter {
public:
    /// Longer than any level takes.
    static constexpr float kPatienceSeconds = 300;

    explicit Fighter(Driver& driver) : driver_(driver) {}

    /// From a level or its loading screen to the result, through all levels of a hero chain. Answers whether he won,
    /// and throws `PlayFailure` when a level does not end.
    bool Fight();
    /// False when the condition has not come true after `seconds`. His fingers lift in the next frame, so a picture
    /// taken at once shows the fight in full swing.
    bool FightUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);

private:
    void Act();
    void Tap(const Node& button);
    void ReloadInLull();

    Driver& driver_;
    Marksman marksman_;
};
