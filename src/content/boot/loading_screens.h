#pragma once

class Node;

/// The first scene. It starts the managers, and shows the title while the hub loads.
void BuildBootScene(Node& scene);
/// The scene between the hub and a level.
void BuildLoadScene(Node& scene);
