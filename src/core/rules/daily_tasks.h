#pragma once

#include <string_view>

struct PlayerInfo;

/// The counters of the day. A task names the one it reads by its `Title`.
namespace tasks {

/// What the task panel shows. A title that names no counter is logged and counts 0.
int CountToday(const PlayerInfo& player, std::string_view title);
/// The older set of counters, which is still kept; 0 for an unknown title.
int MissionCount(const PlayerInfo& player, std::string_view title);

/// Rewards waiting to be taken: finished tasks, and the big prize once all are claimed.
int RedDots(const PlayerInfo& player);

/// Zeroes what `CountToday` reads and forgets the claims.
void ResetTasks(PlayerInfo& player);
/// Zeroes what `MissionCount` reads and the flags that go with it.
void ResetMissions(PlayerInfo& player);

}  // namespace tasks
