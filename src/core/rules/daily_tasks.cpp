/*
 * Reads and resets two independent sets of counters in the save, one for the daily tasks and one
 * for the missions. Each set is a table that pairs a title with a field of `PlayerInfo`, and both
 * the look-up by title and the reset go through it. The big prize links the sets: its claim is
 * cleared with the tasks, while the flag that its box has arrived is cleared with the missions.
 */
#include "core/rules/daily_tasks.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/save/player_info.h"
#include "core/tables/data.h"
#include "platform/log.h"

namespace tasks {
namespace {

// Points to a member and not to a value, so one constant table serves any `PlayerInfo`.
struct Counter {
    std::string_view title;
    int PlayerInfo::*field;
};

// A row added here is both readable through `CountToday` and zeroed by `ResetTasks`.
constexpr Counter kTaskCounters[] = {
    {"NORMAL", &PlayerInfo::Task_TodayPassStageCount},       {"KILL", &PlayerInfo::Task_TodayHeadShotCount},
    {"ONLINE", &PlayerInfo::Task_TodayGetOnlineRewardCount}, {"OPENBOX", &PlayerInfo::Task_TodayOpenBoxCount},
    {"EQUIP", &PlayerInfo::Task_TodayMergeEquipmentCount},   {"TURN", &PlayerInfo::Task_TodaySpinWheelCount},
    {"WATCHAD", &PlayerInfo::Task_TodayWatchAdCount},        {"TALENT", &PlayerInfo::Task_TodayUpgradeTalentCount},
};

// Shares titles with the table above but not fields: "KILL" is `HeadShotNum` here and
// `Task_TodayHeadShotCount` there.
constexpr Counter kMissionCounters[] = {
    {"LEVEL", &PlayerInfo::CompleteLevelNum}, {"TURN", &PlayerInfo::TurnTime},
    {"KILL", &PlayerInfo::HeadShotNum},       {"UPGRADE", &PlayerInfo::UpgradeTime},
    {"NORMAL", &PlayerInfo::NormalNum},       {"HARD", &PlayerInfo::HardNum},
    {"HERO", &PlayerInfo::HeroNum},           {"ONLINE", &PlayerInfo::GetOnlineAwardTime},
    {"OPENBOX", &PlayerInfo::OpenBoxTime},    {"WATCHAD", &PlayerInfo::WatchAdTime},
    {"TALENT", &PlayerInfo::UpgradeTalent},   {"EQUIP", &PlayerInfo::MergeEquip},
};

// An empty result means an unknown title, which a plain 0 could not tell from a counter that
// stands at 0.
std::optional<int> Count(const PlayerInfo& player, std::span<const Counter> counters, std::string_view title) {
    const auto counter = std::ranges::find(counters, title, &Counter::title);
    if (counter == counters.end()) return std::nullopt;
    return player.*counter->field;
}

}  // namespace

int CountToday(const PlayerInfo& player, std::string_view title) {
    const auto count = Count(player, kTaskCounters, title);
    if (!count) logging::Info("unknow task title : {}", title);
    return count.value_or(0);
}

int MissionCount(const PlayerInfo& player, std::string_view title) {
    return Count(player, kMissionCounters, title).value_or(0);
}

int RedDots(const PlayerInfo& player) {
    const std::vector<bool>& claimed = player.Task_TodayTaskGetState;
    const std::vector<MissionData>& rows = Data::MissionData();

    int dots = 0;
    // The claims can be fewer than the rows, as they are after `ResetTasks` has cleared them; rows
    // without a claim entry give no dot.
    for (std::size_t i = 0; i < std::min(rows.size(), claimed.size()); ++i) {
        if (!claimed[i] && CountToday(player, rows[i].Title) >= rows[i].Target) ++dots;
    }
    // `all_of` is true for an empty range, so without the first test a cleared list would offer
    // the big prize.
    const bool allClaimed = !claimed.empty() && std::ranges::all_of(claimed, std::identity{});
    if (allClaimed && !player.Task_BigPrizeGetState) ++dots;
    return dots;
}

int OwedBox(const PlayerInfo& player) {
    return player.Task_BigPrizeGetState && !player.IsTaskBoxReveived ? kBigPrizeBox : 0;
}

void BoxArrived(PlayerInfo& player) {
    // A box that arrives before the big prize is claimed must not use up the promise, so the flag
    // is set only after the claim.
    if (player.Task_BigPrizeGetState) player.IsTaskBoxReveived = true;
}

void ResetTasks(PlayerInfo& player) {
    for (const Counter& counter : kTaskCounters) player.*counter.field = 0;
    player.Task_TodayTaskGetState.clear();
    player.Task_BigPrizeGetState = false;
}

bool IsNewTaskDay(const PlayerInfo& player) {
    return calendar::IsNewDaySince(player.Task_LastLoginDate);
}

void StartTaskDay(PlayerInfo& player) {
    ResetTasks(player);
    player.Task_LastLoginDate = calendar::NowText();
}

void ResetMissions(PlayerInfo& player) {
    for (const Counter& counter : kMissionCounters) player.*counter.field = 0;
    // Overwrites the entries and keeps their number, unlike the task claims, which are cleared.
    std::ranges::fill(player.MissionComplete, 0);
    player.IsTaskBoxReveived = false;
    player.IsCliksStore = false;
}

}  // namespace tasks
