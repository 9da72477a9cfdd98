#pragma once

class Resource;

/// Lists every gun twice: in the player's hands, animated and with its muzzle flash, and alone for display. A display
/// model is about a metre long, centred, with its muzzle along +x; add a `Rotate` to spin it.
void FillGunResources(Resource& resource);
