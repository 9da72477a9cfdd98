#pragma once

#include "bake/kit/model.h"

namespace bake {

// At rest a figure stands at the origin facing +z, with its limbs hanging straight and no bone turned.
inline constexpr float kAnkleHeight = 0.09f;
inline constexpr float kKneeHeight = 0.52f;
inline constexpr float kHipHeight = 0.95f;
inline constexpr float kPelvisHeight = 0.98f;
inline constexpr float kWaistHeight = 1.06f;
inline constexpr float kChestHeight = 1.22f;
inline constexpr float kNeckHeight = 1.49f;
inline constexpr float kSkullHeight = 1.56f;
inline constexpr float kHeadCentreHeight = 1.68f;
inline constexpr float kWristHeight = 0.88f;
inline constexpr float kElbowHeight = 1.14f;
inline constexpr float kShoulderHeight = 1.43f;
inline constexpr float kHipOffset = 0.105f;
inline constexpr float kShoulderOffset = 0.225f;

/// The nodes of an arm or a leg, from the body outwards.
struct Limb {
    int upper = 0;
    int lower = 0;
    int end = 0;
    float side = 1;  ///< 1 on the right, -1 on the left.
};

/// The bones that every human figure has.
struct Skeleton {
    int root = 0;
    int pelvis = 0;
    int waist = 0;
    int chest = 0;
    int neck = 0;
    int head = 0;
    Limb leftArm, rightArm, leftLeg, rightLeg;
    /// Beside the root, not under a hand: the hands follow the weapon, and it can fall from them.
    int weapon = 0;
};

/// Adds the bones under the names that the game looks for.
Skeleton AddSkeleton(Model& model);

}  // namespace bake
