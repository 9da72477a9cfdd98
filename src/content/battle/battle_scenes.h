#pragma once

#include <string_view>

/// The names of the battle scenes, and of their models, light files and pictures.
inline constexpr std::string_view kPlaces[] = {"Desert", "Harbour", "SnowBase", "OldTown", "Refinery"};

void RegisterBattleScenes();
