#pragma once

#include "bake/guns/gun_design.h"
#include "bake/guns/gun_table.h"
#include "bake/kit/model.h"

namespace bake {

/// The gun, hands and sleeves as one skinned draw, with the clips of `MotionsOf`. The origin is the player's eye,
/// looking along +z.
///
/// The muzzle's nodes are empty, with their z along the barrel. Guns 13 to 18 have "FIRESPOT", "MuzzleFlashEffect"
/// and "Light" under "BSP_rig/BSP_rig_Gun"; the others have "Bone001/FIRESPOT", "Bone001/Point001/MuzzleFlashEffect"
/// and a top-level "Light".
///
/// Throws when a clip shows the cut end of a sleeve or swings the muzzle across to the left of the view, when the
/// idle gun covers the crosshair, or when the right fist does not close round the grip or round the bolt's knob.
Model InHandModel(const GunDesign& design, const GunRow& row);

}  // namespace bake
