#include "core/save/repair.h"

#include <algorithm>
#include <utility>

#include "core/rules/equipment.h"
#include "core/rules/sections.h"
#include "core/save/new_player.h"
#include "core/tables/data.h"
#include "platform/time/wall_clock.h"

namespace save {
namespace {

// Beyond what play can reach, and small enough that no price or damage made from them overflows.
constexpr int kMaxCount = 1'000'000;
constexpr int kMaxUpgradeLevel = 10'000;

constexpr int kEquipmentTutorialSteps = 4;
constexpr int kWheelSpins = 3;
/// The hub's second video slot is ready from the start.
constexpr double kVideoSlotHeadStartMinutes = 10;

constexpr int PlayerInfo::*kCounters[] = {
    &PlayerInfo::CompleteLevelNum,
    &PlayerInfo::TurnTime,
    &PlayerInfo::HeadShotNum,
    &PlayerInfo::UpgradeTime,
    &PlayerInfo::NormalNum,
    &PlayerInfo::HardNum,
    &PlayerInfo::HeroNum,
    &PlayerInfo::GetOnlineAwardTime,
    &PlayerInfo::OpenBoxTime,
    &PlayerInfo::WatchAdTime,
    &PlayerInfo::UpgradeTalent,
    &PlayerInfo::MergeEquip,
    &PlayerInfo::DifGold,
    &PlayerInfo::_Offlineearnings,
    &PlayerInfo::AdGoldTime,
    &PlayerInfo::DiamondGoldTime,
    &PlayerInfo::FreeGoldTime,
    &PlayerInfo::AdDiamondNum,
    &PlayerInfo::AdSmallBoxNum,
    &PlayerInfo::FreeDiamondNum,
    &PlayerInfo::DailyWinWave,
    &PlayerInfo::_Open3BoxCount,
    &PlayerInfo::__ADBoxOpenCount,
    &PlayerInfo::_wavecount,
    &PlayerInfo::_purchasingBoxCount,
    &PlayerInfo::_adcount,
    &PlayerInfo::Task_TodayPassStageCount,
    &PlayerInfo::Task_TodayHeadShotCount,
    &PlayerInfo::Task_TodayGetOnlineRewardCount,
    &PlayerInfo::Task_TodayOpenBoxCount,
    &PlayerInfo::Task_TodayMergeEquipmentCount,
    &PlayerInfo::Task_TodaySpinWheelCount,
    &PlayerInfo::Task_TodayWatchAdCount,
    &PlayerInfo::Task_TodayUpgradeTalentCount,
};

constexpr DateText PlayerInfo::*kDates[] = {
    &PlayerInfo::LastCheckTime, &PlayerInfo::LastFreshMissionTime, &PlayerInfo::_StoreBoxDate,
    &PlayerInfo::RecoverTime,   &PlayerInfo::FreePrizeTime,        &PlayerInfo::dateTime,
    &PlayerInfo::LastSmallBox,  &PlayerInfo::LastFreeDiamond,      &PlayerInfo::LastAdDiamondTime,
    &PlayerInfo::DailyWin,      &PlayerInfo::Task_LastLoginDate,
};

template <typename Number>
void KeepWithin(Number& value, Number min, Number max, Number fallback) {
    if (value < min || value > max) value = fallback;
}

void KeepDate(DateText& date, const DateText& fallback) {
    if (!DateTime::Parse(date)) date = fallback;
}

void RepairNumbers(PlayerInfo& player, const PlayerInfo& defaults) {
    for (int* level : {&player.wave, &player.trueWave, &player.herowave}) {
        if (!sections::IsLevel(*level)) *level = 1;
    }
    for (const auto counter : kCounters) KeepWithin(player.*counter, 0, kMaxCount, 0);
    KeepWithin(player.tili, 0, kFullStamina, defaults.tili);
    KeepWithin(player.Sensitivity, 0, kMaxSensitivity, defaults.Sensitivity);
    KeepWithin(player.CheckInTime, 0, kSignInDayCount, 0);
    KeepWithin(player.EquipPanelStep, 0, kEquipmentTutorialSteps, 0);
    if (!Data::GetOfflineData(player.OfflineLevel)) player.OfflineLevel = 0;
}

void RepairUpgrades(PlayerInfo& player) {
    KeepWithin(player.HelmetLevel, 0, kMaxUpgradeLevel, 0);
    KeepWithin(player.ArmorLevel, 0, kMaxUpgradeLevel, 0);
    for (int& level : player.WeaponLevelDamageList) KeepWithin(level, 0, kMaxUpgradeLevel, 0);
    for (int& level : player.WeaponLevelBulletList) KeepWithin(level, 0, kMaxUpgradeLevel, 0);

    player.TalentLevelList.resize(kTalentCount);
    for (int i = 0; i < kTalentCount; ++i) {
        KeepWithin(player.TalentLevelList[i], 0, Data::TalentData().at(i).LevelLimit, 0);
    }

    if (!Data::GetParticleData(player.ParticleIndex)) player.ParticleIndex = 0;
    if (!player.ParticleUnlock.empty() || !player.ParticleNowTarget.empty()) player.PadGunEffects();
    for (int& videos : player.ParticleNowTarget) KeepWithin(videos, 0, kMaxCount, 0);
}

/// Saves from before guns had levels know only which are unlocked.
void OwnUnlockedGuns(PlayerInfo& player) {
    for (int id = 1; id <= kGunCount; ++id) {
        if (player.WeaponUnlock[id - 1] == 1) player.OwnWeapon(id);
    }
}

void RepairGuns(PlayerInfo& player, const PlayerInfo& defaults) {
    for (ClassEnum::WeaponData saved : std::exchange(player.weaponDatas, {})) {
        if (!Data::GetGunData(saved.id) || player.FindWeapon(saved.id)) continue;
        KeepWithin(saved.lv, 1, kMaxUpgradeLevel, 1);
        KeepWithin(saved.count, 0, kMaxCount, 0);
        ClassEnum::WeaponData& gun = player.OwnWeapon(saved.id);
        gun.lv = saved.lv;
        gun.count = saved.count;
    }
    if (player.weaponDatas.empty()) OwnUnlockedGuns(player);

    if (!Data::GetGunData(player.HandA)) player.HandA = defaults.HandA;
    if (!Data::GetGunData(player.HandB)) player.HandB = defaults.HandB;
    player.OwnWeapon(player.HandA);
}

void RepairItems(std::vector<int>& ids, std::vector<int>& levels, std::size_t places) {
    ids.resize(places);
    levels.resize(places);
    for (std::size_t i = 0; i < places; ++i) {
        if (equipment::IsItem(ids[i])) {
            KeepWithin(levels[i], 1, equipment::kMaxLevel, 1);
        } else {
            ids[i] = equipment::kEmpty;
            levels[i] = 0;
        }
    }
}

void RepairBoxSlots(BoxSlots& slots) {
    for (int i = 0; i < kBoxSlotCount; ++i) {
        ClassEnum::Box& slot = slots[i];
        const auto kind = std::ranges::find(Data::boxDatas(), slot.Id, &BoxData::ID);
        if (kind == Data::boxDatas().end()) {
            slot = {};
            continue;
        }
        slot.index = i + 1;
        KeepWithin(slot.Min, 0.0f, kind->OpenTime, kind->OpenTime);
        KeepWithin(slot.SecondsTime, 0.0f, 60.0f, 0.0f);
        KeepDate(slot.nowTime, calendar::NowText());
    }
}

void RepairVideoSlots(VideoSlots& slots) {
    if (!DateTime::Parse(slots[0].exitTime)) {
        slots = {};
        slots[1].exitTime = wall_clock::Now().AddMinutes(-kVideoSlotHeadStartMinutes).ToString();
    }
    for (ClassEnum::MianBoxDate& slot : slots) KeepDate(slot.exitTime, calendar::NowText());
}

void RepairWheel(ClassEnum::FrizeData& wheel) {
    const ClassEnum::FrizeData defaults;
    KeepWithin(wheel.FrizeCount, 0, kWheelSpins, defaults.FrizeCount);
    KeepWithin(wheel.cdcount, 0, kWheelSpins, defaults.cdcount);
    KeepWithin(wheel.CdClickCount, 0, kWheelSpins, defaults.CdClickCount);
    // The refill clock can stand at 61:00 after an hour away.
    KeepWithin(wheel.Mincdtime, 0, defaults.Mincdtime + 1, defaults.Mincdtime);
    KeepWithin(wheel.Seccdtime, 0, 60, defaults.Seccdtime);
    KeepDate(wheel._CdTimeDateTime, defaults._CdTimeDateTime);
}

/// One flag for each row of a table, in its order, keeping those already there.
template <typename Flag, typename Row>
void MatchRows(std::vector<Flag>& flags, const std::vector<Row>& rows) {
    const std::vector<Flag> saved = std::exchange(flags, {});
    for (const Row& row : rows) {
        const auto found = std::ranges::find(saved, row.ID, &Flag::ID);
        flags.push_back(found == saved.end() ? Flag{.ID = row.ID} : *found);
    }
}

}  // namespace

void Repair(PlayerInfo& player) {
    const PlayerInfo defaults = NewPlayer();
    CompleteLists(player);

    RepairNumbers(player, defaults);
    RepairUpgrades(player);
    RepairGuns(player, defaults);
    RepairItems(player.GridList, player.GridLevelList, equipment::kBagCells);
    RepairItems(player.EquipList, player.EquipLevelList, equipment::kSlots);

    for (const auto date : kDates) KeepDate(player.*date, defaults.*date);
    RepairBoxSlots(player.boxDatas);
    RepairVideoSlots(player.mianBoxDates);
    RepairWheel(player.FrizeData);

    MatchRows(player._novDatas, Data::GetNoviceGuideDatas());
    MatchRows(player._newWaveAwareds, Data::GetSetnewPlayerWaveAwards());
    if (!player.Task_TodayTaskGetState.empty()) player.Task_TodayTaskGetState.resize(Data::MissionData().size());
}

}  // namespace save
