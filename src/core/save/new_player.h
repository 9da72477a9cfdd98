#pragma once

#include "core/save/player_info.h"

namespace save {

/// The record that a new game starts from, before `CompleteLists`.
PlayerInfo NewPlayer();

/// Gives the lists of a new or an older record their lengths, and a bag that lacks them its first four items.
void CompleteLists(PlayerInfo& player);

}  // namespace save
