#pragma once

#include "playtest/driver.h"

/// On the hub's home page: takes every reward that is ready and needs no video, and turns spare diamonds into boxes.
void CollectRewards(Driver& driver);
