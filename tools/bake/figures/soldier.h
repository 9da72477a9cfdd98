#pragma once

#include "bake/figures/body.h"

namespace bake {

/// How the enemy dresses in the battle scene of that name.
struct Uniform {
    const char* place;
    Outfit outfit;
};

const std::vector<Uniform>& Uniforms();

/// The enemy with his rifle. Empty nodes mark the middle of the head ("Cube") and the right palm
/// ("Bone001" under the hand); the skin is on "Soldier".
Model SoldierModel(const Outfit& outfit);
/// The bare skeleton with the clips that all soldiers share.
Model SoldierClips();

}  // namespace bake
