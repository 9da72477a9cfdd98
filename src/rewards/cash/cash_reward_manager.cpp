/*
 * Keeps the daily count of claims and the guide flag in the key-value store, and draws each payout
 * from a table by balance. The table must stay sorted from the highest `rangeStart` down to 0,
 * because the first row that fits wins and the top row marks where claims stop paying.
 */
#include "rewards/cash/cash_reward_manager.h"

#include <algorithm>

#include "core/game_manager/game_manager.h"
#include "core/rules/calendar.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/storage/key_value_store.h"

namespace {

constexpr std::string_view kClaimsLeftKey = "ReawrdCashTodayLeftTimes";
constexpr std::string_view kLastReadKey = "LastRewardCashDate";
constexpr std::string_view kGuideShownKey = "HasShowCashoutGuide";

}  // namespace

void CashRewardManager::SetRewardCashNotStartGame(bool waiting) {
    *passStage = waiting && GameMananger::Get().GetCashNum() < config_cashReward[0].rangeStart;
}

int CashRewardManager::RewardCashTodayLeftTimes() {
    const std::string now = calendar::NowText();
    // Compares days, not hours: readings at 23:59 and then 00:01 renew the count. With no earlier
    // reading the default is now, so nothing is renewed.
    if (calendar::Read(now).Date() > calendar::Read(prefs::GetString(kLastReadKey, now)).Date()) {
        prefs::SetInt(kClaimsLeftKey, MaxRewardCashTimesPerDay);
    }
    prefs::SetString(kLastReadKey, now);
    return prefs::GetInt(kClaimsLeftKey, MaxRewardCashTimesPerDay);
}

void CashRewardManager::SetRewardCashTodayLeftTimes(int claims) {
    prefs::SetInt(kClaimsLeftKey, std::clamp(claims, 0, MaxRewardCashTimesPerDay));
}

bool CashRewardManager::HasShowCashoutGuide() {
    return prefs::GetInt(kGuideShownKey) == 1;
}

void CashRewardManager::SetHasShowCashoutGuide() {
    prefs::SetInt(kGuideShownKey, 1);
}

int CashRewardManager::GetRandomCashNum(int& currentCash) {
    currentCash = GameMananger::Get().GetCashNum();
    for (const CashRewardData& row : config_cashReward) {
        // A balance of 7200 passes over the rows from 9500 to 7500 and takes the one at 7000,
        // which pays 10 to 12.
        if (row.rangeStart <= currentCash) return rng::Int(row.reawrdMinNum, row.rewardMaxNum + 1);
    }
    logging::Error("Get Random Cash Num Error : current cash num is out of range.");
    return 0;
}
