#pragma once

class Node;
class Resource;

/// Adds the HUD to a battle scene's canvas. The canvas must come after the scene's `Resource`, and before the player
/// and the level.
void AddHud(Node& canvas);

void FillHudResources(Resource& resource);
