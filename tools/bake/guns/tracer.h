#pragma once

#include "bake/kit/model.h"

namespace bake {

/// A glowing streak from the origin to z = 1, hottest at its head. The scales that shooters give it make it metres long
/// and a few centimetres thick.
Model TracerModel();

}  // namespace bake
