/*
 * Declares the builders that fill a given node with the result scene or the revive panel.
 */
#pragma once

class Node;

void BuildResultScene(Node& scene);
void BuildRevivePanel(Node& root);
