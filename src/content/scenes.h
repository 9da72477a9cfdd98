#pragma once

#include <string_view>

inline constexpr std::string_view kBootScene = "Boot";

/// Makes every scene of the game known to the platform.
void RegisterScenes();
