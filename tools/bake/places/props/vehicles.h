#pragma once

#include "bake/places/scenery/site.h"

// Each stands centred on its site with its nose towards -z, and fits in 2.3 by 5 metres.

namespace bake {

/// With a canvas tilt over its load.
void Truck(Site site, Color body, Color canvas);
void Tanker(Site site, Color body, Color tank);
void Van(Site site, Color body, Color band);
void Car(Site site, Color body);
/// With a load on its forks that a soldier can hide behind.
void Forklift(Site site);
void Snowcat(Site site, Color body);

}  // namespace bake
