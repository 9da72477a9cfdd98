#pragma once

#include <string_view>

#include "bake/sounds/sound.h"

// The band that plays the music and the jingles.

namespace bake {

/// Sounds one note that is held for `seconds`; it may ring on after that.
using Instrument = Sound (*)(double pitch, double seconds);

Sound Brass(double pitch, double seconds);
Sound Strings(double pitch, double seconds);
Sound Bass(double pitch, double seconds);
Sound Pluck(double pitch, double seconds);
Sound Chime(double pitch, double seconds);
Sound Timpani(double pitch, double seconds);

Sound Kick();
Sound Snare();
Sound HiHat(double seconds);
Sound Cymbal(double seconds);
/// A snare roll that grows louder.
Sound Roll(double seconds);
/// A cloud of tiny high bells.
Sound Sparkle(double seconds);

/// The frequency of a note such as "A4", "Bb2" or "C#5".
double Pitch(std::string_view note);
double Transposed(double pitch, int semitones);

/// Plays a score such as "D4:3 A4 -:2 | D4+F4+A4:8". A note lasts one step unless a count follows its colon, "-" is a
/// rest, "+" joins the notes of a chord and a bar line is only for the eye.
Sound Play(Instrument instrument, std::string_view score, double stepSeconds, int semitones = 0);

/// Strikes a drum to a pattern such as "X..x", one letter a step: "X" is hard, "x" soft and "." silent.
Sound Beat(const Sound& drum, std::string_view pattern, double stepSeconds);

}  // namespace bake
