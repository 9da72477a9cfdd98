#pragma once

#include "bake/guns/gun_design.h"
#include "bake/kit/model.h"
#include "bake/kit/picture.h"

namespace bake {

/// The gun alone as one draw, centred on the origin with its muzzle along +x. A rifle is about a metre long; small
/// guns are enlarged so that they are not lost in the same frame. An empty node "Muzzle" has its z along the barrel.
Model DisplayModel(const GunDesign& design);

/// 400 by 200, muzzle to the right, outlined, on a transparent ground.
Picture Icon(const Model& display);

}  // namespace bake
