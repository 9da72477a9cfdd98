#pragma once

class Node;

/// The hub's scene.
void BuildStartScene(Node& scene);
