#pragma once

#include <functional>
#include <string>

#include "bake/kit/bakery.h"
#include "bake/sounds/sound.h"

namespace bake {

struct Stereo {
    Sound left, right;
};

/// Turns recipes into the game's sound files. A sound's `level` is the loudness of its loudest moment, in decibels
/// below full scale less a headroom that all sounds share; it is all that sets one sound against another, whatever the
/// gains inside the recipe. A sound that would peak within the headroom, is silent, or is a loop with a seam fails the
/// bake.
class Studio {
public:
    explicit Studio(Bakery& bakery) : bakery_(bakery) {}

    /// Its tail is cut where it can no longer be heard.
    void Effect(const std::string& name, double level, std::function<Sound()> recipe);
    /// The game plays every loop at full volume, so its level here is the one that is heard.
    void Loop(const std::string& name, double level, std::function<Sound()> recipe);
    void Music(const std::string& name, double level, std::function<Stereo()> recipe);

private:
    void Queue(const std::string& name, std::function<std::vector<Sound>()> makeChannels);

    Bakery& bakery_;
};

void RecordGuns(Studio& studio);
void RecordBattle(Studio& studio);
void RecordFanfares(Studio& studio);
void RecordInterface(Studio& studio);
void RecordMusic(Studio& studio);

}  // namespace bake
