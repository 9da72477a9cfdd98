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
    const double hoursAway = std::max(std::trunc(calendar::Since(player.dateTime).TotalHours()), 0.0);
    const int pending = SaturateToInt(player._Offlineearnings + hoursAway * kGoldPerHourAway);

    awaredCount = static_cast<float>(std::min(player.DifGold, kCarryOverLimit));
    Offlineearnings = std::min(pending, kCarryOverLimit);
    player.DifGold = 0;
    player._Offlineearnings = 0;
}

void GameMananger::AddAwerad() {
    if (awaredCount > kOnlineAwardLimit) return;

    // Only the seconds of a gap count, not its minutes: time in the background earns next to nothing.
    const DateTime now = wall_clock::Now();
    // A clock set back while the game runs: the award grows again from now, not once the clock is back where it was.
    if (now < Thistime) Thistime = now;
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

void GameMananger::ComputeMissison() {
    EventManager::Broadcast(UIButtonEvent::MissionRed, tasks::RedDots(*playerInfo));
}

int GameMananger::GetTaskValue(std::string_view name) const {
    return tasks::MissionCount(*playerInfo, name);
}
