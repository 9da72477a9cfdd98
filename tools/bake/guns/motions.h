#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bake/guns/gun_design.h"
#include "bake/guns/gun_table.h"

namespace bake {

/// One clip of a gun in hand. `gun` is in the camera's space, the other tracks in the gun's; all in centimetres.
/// The arms are not keyed: they follow the hands.
struct Motion {
    std::string name;
    float duration = 1;
    bool loop = false;
    Track gun, magazine, action, leftHand, rightHand;
    Track round;  ///< A spent case flying out, or a shell going in. It rests out of sight in the chamber.
    std::vector<ClipEvent> events;
    /// From when to when the right hand is a fist round the action's knob, not closed round the grip.
    std::vector<std::pair<float, float>> fistOnKnob;
};

/// The right hand on the grip, in the gun's space.
Transform OnGrip(const GunDesign& design);

/// The right fist round the action's knob, in the action's space: the back of the hand facing back along the gun,
/// towards the eye, and the index finger on the side of the knob's stem.
Transform OnKnob(const GunDesign& design);

/// The gun held still.
Motion Stillness(const GunDesign& design);

/// Every clip, named as the animator's states:
///  - "Daiji" (idle) and "Run" loop;
///  - "Kaiqiang" (a shot) works the bolt or pump too, and is then over before the gun can fire again;
///  - "Huandan" (a reload) lasts the gun's reload time; on a shotgun it loads one shell in 0.5 s, may be repeated,
///    and comes between "HuandanStart" and "HuandanEnd";
///  - "Fangxiaqiang" (put away) ends, and "Taiqiqiang" (raise) starts, out of view.
std::vector<Motion> MotionsOf(const GunDesign& design, const GunRow& row);

}  // namespace bake
