#pragma once

#include "bake/kit/model.h"

namespace bake {

/// A glowing streak from the origin along +z, hottest at its head. It is modelled for the scales that shooters give
/// it, which make it about 2 m long and a few centimetres thick.
Model TracerModel();

}  // namespace bake
