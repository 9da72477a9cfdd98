#pragma once

#include "bake/figures/skeleton.h"

namespace bake {

struct Foot {
    Vec3 ankle{0};  ///< In the model's space, as is `turn`.
    Vec3 turn{0};
};

struct Hand {
    Vec3 wrist{0};   ///< Where it goes when it lets go, measured from the chest bone and turning with it.
    float grip = 0;  ///< 1 on the weapon, 0 at `wrist`.
};

inline constexpr Hand kOnWeapon{{0, 0, 0.3f}, 1};

/// What an animator says about a figure at one moment; knees and elbows follow from it. Turns are Euler angles.
struct Stance {
    Vec3 hips{0, kPelvisHeight, 0};
    Vec3 hipsTurn{0};
    Vec3 chestTurn{0};  ///< From the hips.
    Vec3 headTurn{0};   ///< From the chest.
    Foot leftFoot, rightFoot;
    Hand leftHand = kOnWeapon;
    Hand rightHand = kOnWeapon;
    Vec3 weapon{0};  ///< The pistol grip, in the model's space.
    Vec3 weaponTurn{0};

    /// The same stance with the weapon's butt in the shoulder and its barrel turned by `aim`.
    Stance Shouldering(Vec3 aim = Vec3(0)) const;
    /// The same stance with the face turned by `look` in the model's space.
    Stance Looking(Vec3 look = Vec3(0)) const;
};

Stance Blend(const Stance& from, const Stance& to, float t);

/// The stance reached at `time`.
struct StanceKey {
    float time = 0;
    Stance stance;
    Ease ease = Ease::InOut;
};

/// Turns stances into the poses and clips of one model, bending each limb to reach its hand or foot.
class Puppet {
public:
    Puppet(Model& model, const Skeleton& bones) : model_(model), bones_(bones) {}

    /// `stanceAt` is given the share of the clip that has passed, 0 to 1.
    Clip& AddClip(std::string name, float duration, const std::function<Stance(float)>& stanceAt);
    /// The clip ends at its last key. One that the game plays at `playSpeed` is squeezed to keep these times.
    Clip& AddClip(std::string name, const std::vector<StanceKey>& keys, float playSpeed = 1);

private:
    Pose Solve(const Stance& stance) const;
    void PlaceLeg(Pose& pose, const Limb& leg, const Foot& foot) const;
    void PlaceArm(Pose& pose, const Limb& arm, const Hand& hand) const;
    /// The middle joint points towards `bend`. `front` is 1 when that is the limb's front (a knee), else -1.
    void Reach(Pose& pose, const Limb& limb, Vec3 target, Vec3 bend, float front) const;
    void TurnInModel(Pose& pose, int node, const Quat& rotation) const;

    Model& model_;
    Skeleton bones_;
};

}  // namespace bake
