#include <algorithm>
#include <cmath>
#include <utility>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/rules/daily_tasks.h"
#include "core/rules/saturating.h"
#include "core/save/player_info.h"
#include "platform/time/wall_clock.h"

namespace {

constexpr int kGoldPerHourAway = 1800;
/// Of the offline earnings, and of the online award that is carried over from the last run.
constexpr int kCarryOverLimit = 6000;
constexpr float kOnlineAwardLimit = 99999;

}  // namespace

void GameMananger::ActiveAwared() {
    PlayerInfo& player = *playerInfo;
    // Measured in UTC, from the latest moment the last run saw: neither a flight across time zones nor a clock set
    // back and forward again is time away. An older save knows only the local time of its last write.
    const auto latest = DateTime::Parse(player.LatestUtc);
    const TimeSpan away = latest ? wall_clock::UtcNow() - *latest : calendar::Since(player.dateTime);
    const double hoursAway = std::max(std::trunc(away.TotalHours()), 0.0);
    const int pending = SaturateToInt(player._Offlineearnings + hoursAway * kGoldPerHourAway);

    awaredCount = static_cast<float>(std::min(player.DifGold, kCarryOverLimit));
    Offlineearnings = std::min(pending, kCarryOverLimit);
    player.DifGold = 0;
    player._Offlineearnings = 0;
}

void GameMananger::AddAwerad() {
    if (awaredCount > kOnlineAwardLimit) return;

    // Only the seconds of a gap count, not its minutes: time in the background earns next to nothing.
    const DateTime now = wall_clock::UtcNow();
    const int seconds = (now - Thistime).Seconds();
    if (seconds <= 0) return;
    awaredCount += MinAddMoney / 60 * static_cast<float>(seconds);
    Thistime = now;
}

void GameMananger::GetAwared(int index) {
    ++playerInfo->GetOnlineAwardTime;
    const auto claimed = std::exchange(claimedAward_, std::nullopt);
    if (!claimed) {
        AddGold(SaturatingMultiply(index, SaturateToInt(awaredCount)));
        awaredCount = 0;
        return;
    }
    // The panel rounds what it shows; the award may have grown since, but it never shrinks.
    const int paid = std::min(std::max(*claimed, 0), SaturateToInt(std::round(awaredCount)));
    AddGold(SaturatingMultiply(index, paid));
    awaredCount = std::max(awaredCount - static_cast<float>(paid), 0.0f);
}

void GameMananger::FreshMission() {
    PlayerInfo& player = *playerInfo;
    if (calendar::IsNewDaySince(player._StoreBoxDate)) player.HaveOpenBigBox = false;
    if (calendar::IsNewDaySince(player.LastFreshMissionTime)) {
        tasks::ResetMissions(player);
        player.LastFreshMissionTime = calendar::NowText();
    }
}

void GameMananger::TurnDay() {
    PlayerInfo& player = *playerInfo;
    FreshMission();
    if (tasks::IsNewTaskDay(player)) {
        // A task panel that is already built keeps a row for each task.
        const std::size_t rows = player.Task_TodayTaskGetState.size();
        tasks::StartTaskDay(player);
        player.Task_TodayTaskGetState.resize(rows);
    }
    ComputeMissison();
    EventManager::Broadcast(UIButtonEvent::DayTurned);
}

void GameMananger::ComputeMissison() {
    EventManager::Broadcast(UIButtonEvent::MissionRed, tasks::RedDots(*playerInfo));
}

int GameMananger::GetTaskValue(std::string_view name) const {
    return tasks::MissionCount(*playerInfo, name);
}
