#pragma once

#include <string_view>

#include "bake/kit/clip.h"
#include "bake/kit/mesh.h"

// Guns are drawn in centimetres. The origin lies on the bore, above the trigger; the muzzle points along +z.

namespace bake {

inline constexpr float kMetresPerCentimetre = 0.01f;

/// How a gun is held and what its action does.
enum class Handling { Pistol, Automatic, BoltAction, PumpAction };

/// The shape of one gun, in the pieces that move, and the places where hands take hold of it.
struct GunDesign {
    Handling handling = Handling::Automatic;
    std::string_view shotSound = "guns/rifle_shot";
    float kick = 1;  ///< How hard it recoils; 1 is a light rifle.

    Mesh body;
    Mesh magazine;  ///< A shotgun has none.
    Mesh action;    ///< The slide, charging handle, bolt or pump.

    float muzzle = 0;            ///< Its z.
    Vec3 grip{0, -10, -6};       ///< The middle of the right fist.
    float gripRake = 18;         ///< How far the grip leans, in degrees.
    Transform support;           ///< The left hand: see `HoldFromBelow` and `HoldFromLeft`.
    Vec3 magazineHold{0};        ///< Where the left palm takes the magazine; on a shotgun, the loading port.
    Vec3 magazineWay{0, -1, 0};  ///< The direction in which the magazine comes out.
    Vec3 actionHold{0};          ///< The knob that a hand pulls.
    float actionTravel = 7;
    Vec3 carryOffset{0};  ///< Moves the gun in the view, from where others of its handling are carried.
};

}  // namespace bake
