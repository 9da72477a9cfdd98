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

/// The big prize makes the next box that arrives in a slot one of this kind.
inline constexpr int kBigPrizeBox = 2;
/// The kind of box that the day's big prize still owes, or 0. The save holds the promise, so that it outlasts a quit
/// or a kill before the next box arrives.
int OwedBox(const PlayerInfo& player);
/// A box has taken a slot, and with it the big prize's kind when that was owed.
void BoxArrived(PlayerInfo& player);

/// Zeroes what `CountToday` reads and forgets the claims.
void ResetTasks(PlayerInfo& player);
/// The day of the task counters is over. It is the date of the latest start or midnight that began one, and it only
/// moves on: a start on an earlier local date, after a flight west, opens no second day of tasks.
bool IsNewTaskDay(const PlayerInfo& player);
/// Resets the task counters and notes today as their day.
void StartTaskDay(PlayerInfo& player);
/// Zeroes what `MissionCount` reads and the flags that go with it.
void ResetMissions(PlayerInfo& player);

}  // namespace tasks
