#pragma once

class Node;

/// Adds what lasts for the whole run, in the order it must start: tables, game manager, services.
void AddManagers(Node& scene);
