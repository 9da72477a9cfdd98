#pragma once

class Node;
class Resource;

/// Lists the player's body, the bullet and the rocket.
void FillPlayerResources(Resource& resource);

/// The medic, the wounded man and the defuser, all hidden until a level asks for them.
void BuildEscortedFigures(Node& root);
