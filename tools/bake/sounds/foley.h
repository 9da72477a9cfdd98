#pragma once

#include "bake/sounds/sound.h"

// The noises of things, from which the effects are layered. Each peaks at 1.

namespace bake {

/// A low blow that falls in pitch.
Sound Thump(double seconds, double from, double to);
/// A burst of noise round one frequency.
Sound Burst(double seconds, double centre, double resonance = 1);
/// Struck steel, ringing with overtones that are in no tune with each other.
Sound Clang(double seconds, double pitch);
/// Two machined parts meeting: a latch at 2500, a heavy breech at 700.
Sound Clack(double pitch);
/// One part scraping along another.
Sound Slide(double seconds, double from, double to);
/// Something passing through the air.
Sound Whoosh(double seconds, double from, double to, double peak = 0.5);
/// Cloth and webbing.
Sound Rustle(double seconds);
/// Small things raining down, ever fewer and fainter.
Sound Debris(double seconds, int pieces, double pitch);
/// Distant thunder that rolls as it fades.
Sound Rumble(double seconds, double brightness);
Sound Blast(double seconds);
Sound Coin(double pitch);

}  // namespace bake
