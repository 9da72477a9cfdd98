#pragma once

#include "bake/kit/model.h"

// The figures whom the player covers in the special levels. Each scene is about 2 m wide and 1.2 m high, centred on
// the origin and best seen from -z; the medic and the wounded man share one origin.

namespace bake {

/// Kneels behind the wounded man, in the looping clip "jiuzhi".
Model MedicModel();
/// Lies on a stretcher along x, in the looping clip "tangzhe".
Model WoundedModel();
/// Kneels at the bomb, in the looping clip "chaibao".
Model DefuserModel();

}  // namespace bake
