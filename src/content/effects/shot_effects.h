#pragma once

#include <vector>

#include "platform/particles/particle_system.h"

class Resource;

namespace effects {

/// The layers of the gun effect `id`, from 1, in metres: about two across.
std::vector<ParticleSettings> ShotLayers(int id);

/// Lists the gun effects and the other effects that the rules make for themselves.
void FillResources(Resource& resource);

}  // namespace effects
