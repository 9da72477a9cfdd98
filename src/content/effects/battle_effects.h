#pragma once

#include "platform/particles/particle_system.h"

// Each function puts an effect on the node that it is given, and returns the emitter whose `Play` starts all of it.
// Effects are as large in the world as they should be, however the node's ancestors are scaled.
namespace effects {

/// At the player's muzzle. The flame takes the `startColor` of the emitter that is returned.
ParticleSystem& AddMuzzleFlash(Node& node);
/// At an enemy's muzzle: large enough to show who is firing from across a yard.
ParticleSystem& AddEnemyMuzzleFlash(Node& node);

/// A few sparks and a puff of dust where a bullet ends.
ParticleSystem& AddBulletImpact(Node& node);
/// Flame and smoke that stay behind the node until they are stopped.
ParticleSystem& AddRocketTrail(Node& node);
/// A fireball `diameter` metres across, with sparks, debris and smoke.
ParticleSystem& AddExplosion(Node& node, float diameter = 1.2f);
/// A shield, launcher or drone that is shot to pieces. Made for the half scale that `Weapon` gives it.
ParticleSystem& AddGearExplosion(Node& node);
/// Smoke that trails from a grenade whenever it is shown.
ParticleSystem& AddGrenadeSmoke(Node& node);

// `Resource` lists these as templates. Each is made for the scale that the rules give it.

/// A hit on an enemy, when the player has no gun effect.
ParticleSystem& AddPlainHit(Node& node);
/// Coins that spring from an enemy in a gold level.
ParticleSystem& AddGoldHit(Node& node);
/// The bomb going off before the player's eyes.
ParticleSystem& AddBombBlast(Node& node);

}  // namespace effects
