#pragma once

#include "bake/kit/model.h"
#include "bake/kit/picture.h"

namespace bake {

/// The idle gun as the player sees it, with the crosshair.
Picture InHandPreview(const Model& inHand);
/// A row of frames for each clip.
Picture ClipSheet(const Model& inHand);

}  // namespace bake
