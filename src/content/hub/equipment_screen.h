/*
 * Declares the equipment screen's builder; a forward-declared Node suffices for a reference.
 */
#pragma once

class Node;

void BuildEquipmentScreen(Node& root);
