#pragma once

#include "playtest/usher.h"

/// Plays the normal mode level after level from the current save, by touches alone and with no rewarded video, and
/// prints a line for each. It is the yardstick by which the tables are balanced.
class Campaign {
public:
    enum class Habit {
        Sensible,      ///< Collects his rewards and spends them.
        NeverUpgrades  ///< Does only what the tutorial insists on.
    };

    static constexpr int kMostTries = 5;

    Campaign(Driver& driver, Habit habit) : driver_(driver), usher_(driver), habit_(habit) {}

    /// Until that level is won. Throws `PlayFailure` at a dead end, and at a level that is lost `kMostTries` times.
    void PlayThrough(int lastLevel);

private:
    struct Attempt {
        double seconds = 0;
        float healthLeft = 1;  ///< A share. Of the objective, in a level that has one.
        float fullHealth = 0;
        bool won = false;
    };

    void WinLevel(int level);
    void Prepare();
    Attempt Fight();

    Driver& driver_;
    Usher usher_;
    Habit habit_;
};
