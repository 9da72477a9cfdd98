#pragma once

class Node;
class Resource;

/// Gives a scene its `Resource`. Call it before adding anything that uses one, so that it is created first.
Resource& AddResource(Node& scene);

// Each area lists its own panels, templates and sprites, in the "resources.cpp" of its folder. They run for every
// scene, so they only name things: nothing is built, and no model is loaded, until it is used.
void FillBattleResources(Resource& resource);
void FillHubResources(Resource& resource);
void FillRewardResources(Resource& resource);
