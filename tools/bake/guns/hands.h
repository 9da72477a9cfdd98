#pragma once

#include <array>

#include "bake/kit/clip.h"
#include "bake/kit/mesh.h"

// The player's gloved hands and sleeves, in centimetres.

namespace bake {

inline constexpr Vec3 kRightWrist{2.6f, -1.2f, -8};
inline constexpr Vec3 kLeftWrist{-3.2f, -5.6f, -6};
inline constexpr float kSleeveLength = 70;
inline constexpr float kSleeveEndRadius = 6.5f;
inline constexpr float kFingerWidth = 2.15f;
/// In the right hand's space: the middle, ring and little fingers, which close round the grip under the trigger finger.
inline constexpr std::array kGripFingerHeights{1.0f, 1 - kFingerWidth, 1 - 2 * kFingerWidth};

/// The grip at the height of one finger that closes round it, in the right hand's space: the z of its front and the x
/// of its left side, where the fingertips lie.
struct GripSection {
    float front = 2.5f;
    float left = -2;
};
/// From the middle finger down.
using GripShape = std::array<GripSection, kGripFingerHeights.size()>;
/// In the right hand's space when it makes a fist: the middle of the knob that it closes round, on the fist's upright
/// axis at the height of the middle finger. The index finger closes round the knob's stem above it, the ring and little
/// fingers curl tight below it.
inline constexpr Vec3 kFistKnob{0, 1, 0};
/// From the fist's axis to the inside of the middle finger.
inline constexpr float kKnobFingerReach = 1.3f;

/// Closed round an upright grip at the origin that is shaped as `grip`, one finger on the trigger.
Mesh RightHand(const GripShape& grip);
/// Where the middle, ring and little fingers of `RightHand` end.
std::array<Vec3, kGripFingerHeights.size()> GripFingertips(const GripShape& grip);
/// The right hand with every finger curled, closed round a knob at `kFistKnob`; the wrist is where `RightHand` has it.
Mesh RightFist();
/// Cupped under something that lies along z and rests on the origin, the thumb on its left.
Mesh LeftHand();
/// From the wrist at the origin along +z.
Mesh Sleeve();
/// To wear over the left sleeve.
Mesh Wristwatch();

/// The left hand under a handguard whose underside is at `y`.
Transform HoldFromBelow(float z, float y);
/// The left hand round something upright, its palm at `palm`; the thumb leans forwards by `rake` degrees.
Transform HoldFromLeft(Vec3 palm, float rake = 15);

}  // namespace bake
