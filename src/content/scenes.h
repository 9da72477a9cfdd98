#pragma once

#include <string_view>

inline constexpr std::string_view kBootScene = "Boot";

/// Makes every scene of the game known to the platform.
void RegisterScenes();
/// Whether the hub has been built in this run: a failure after that stops a game that had started.
bool HubWasReached();
