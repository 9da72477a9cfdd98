#pragma once

#include "bake/figures/stance.h"

namespace bake {

/// On guard with the rifle at the shoulder. Most clips start or end here.
Stance Aiming();

/// The loops "Run", "Walk", "Walk_L" and "Walk_R", and "Jumpxh", all on the spot. At a clip speed of 1 the feet
/// keep pace with 3.7 m/s in the run and 1.5 m/s in the walks.
void AddGaits(Puppet& puppet);
/// "Idel", "Attack" (the recoil), "Hit" and "ShouLei" (the throw, which lets go at half its length).
void AddFightingClips(Puppet& puppet);
/// "Die1" to "Die5" and "Death_From_Stroke_2".
void AddDeaths(Puppet& puppet);
/// "squat", "Idelsquat" and "dunxiazhanqi". Add them last: the game sets the speed of no clip after "Idelsquat".
void AddCrouchingClips(Puppet& puppet);

}  // namespace bake
