#pragma once

#include "bake/guns/forms.h"

// Fittings that several guns share. A `base` is the (z, y) point at which a fitting meets the gun.

namespace bake {

inline constexpr Color kHollow = Color::Hex(0x14171C);
inline constexpr Color kPolymer = Color::Hex(0x30343C);
inline constexpr Color kGunmetal = Color::Hex(0x4B535F);
inline constexpr Color kSteel = Color::Hex(0x7C8794);
inline constexpr Color kChrome = Color::Hex(0xBCC6D0);
inline constexpr Color kBrass = Color::Hex(0xE3B048);
inline constexpr Color kSightGlow = Color::Hex(0x9BFF5A);
inline constexpr Color kLens = Color::Hex(0x49B8F0);

/// A pistol grip with its trigger and guard, under a receiver whose underside is at `y`.
Mesh GripAndTrigger(float y, Color color);
Mesh Trigger(float y, Color guard);
Mesh Foregrip(Vec2 base, Color color);

/// A box magazine hanging from `base`, `size` being (front to back, length). It starts at `lean` degrees from
/// straight down and bends forwards by `curve` more.
Mesh Magazine(Vec2 base, Vec2 size, float lean, float curve, Color color, Color foot);
/// A cartridge along z, about the origin.
Mesh Cartridge();
Mesh SpentCase();
Mesh ShotgunShell();
/// Linked cartridges that lie along the gun, at the given (x, y) places.
Mesh AmmunitionBelt(const std::vector<Vec2>& places, float z);
/// A charging handle that sticks out of the left side, ending at `knob`.
Mesh ChargingHandle(Vec3 knob, Color color);
/// The ejection port and the pins of a receiver `width` wide.
Mesh ReceiverMarks(float z, float width);

/// A barrel with a dark bore.
Mesh Barrel(Range z, float radius, Color color);
Mesh FlashHider(Range z, float radius, Color color);
Mesh MuzzleBrake(Range z, float size, Color color);
Mesh Suppressor(Range z, float radius, Color color, Color band);
/// Folded forwards under the barrel.
Mesh Bipod(Vec2 base, float length);

Mesh Rail(Range z, float y);
/// A glowing post between two ears.
Mesh FrontSight(Vec2 base, float height);
/// A post inside a ring.
Mesh HoodedSight(Vec2 base, float height);
Mesh RearSight(Vec2 base);
/// An open frame on a low body.
Mesh ReflexSight(Vec2 base, Color color);
/// A telescope whose axis is at `y`, on two mounts that reach down to `mountY`.
Mesh Scope(Range z, float y, float radius, float mountY, Color color, Color ring);
/// A lamp to fix beside or under a handguard, about the origin.
Mesh Torch(Color color);

/// A sliding stock on its tube, from the back of the receiver at `z`.
Mesh CarbineStock(float z, Color color);
/// An open frame.
Mesh SkeletonStock(float z, float length, Color color);
Mesh ButtPad(float z, Range y);

}  // namespace bake
