#pragma once

#include "bake/kit/model.h"
#include "battle/enemies/gear_mounts.h"

namespace bake {

Transform TransformOf(const GearMount& mount);

/// Adds "AK47" with its "BulletPos" and "MuzzleFlashEffect". It is pale, for the game to tint.
void AddRifle(Model& model, int weaponBone);

Model GrenadeModel();
/// Its node "Shield" is at the middle of the plate, faces the way the plate does and is in metres once mounted.
Model ShieldModel();
Model LauncherModel();
/// Flies along +z. Modelled for the scale of (0.2, 0.2, 2) that an enemy gives every projectile.
Model RocketModel();
/// "无人机/Mesh" holds the muzzle, the rotors "Ro1" to "Ro6" and the "Light", which all spin about their own z.
Model DroneModel();

}  // namespace bake
