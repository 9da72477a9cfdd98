#pragma once

class Resource;

/// Lists the shop of gun effects, and their icons.
void FillEffectShopResources(Resource& resource);
