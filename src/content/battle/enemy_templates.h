#pragma once

#include <string_view>

class Node;
class Resource;

/// Lists the enemies' clips, gear, shadow and shot sound, and what turns the layouts of a level into nodes.
void FillEnemyResources(Resource& resource);

/// A soldier in the uniform of the battle scene `place`, with no path yet.
void BuildSoldier(Node& root, std::string_view place);
