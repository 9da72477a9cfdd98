#include "core/save/repair.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "core/rules/equipment.h"
#include "core/rules/sections.h"
#include "core/save/new_player.h"
#include "core/tables/data.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/text_layout.h"

namespace save {
namespace {

// Beyond what play can reach, and small enough that no price or damage made from them overflows.
constexpr int kMaxCount = 1'000'000;
/// The hub shows the power whole, in as many as eight digits; play never comes near them.
constexpr int kMostPower = 99'999'999;
/// Far longer than any id, link or flag the game writes, and short enough to cost nothing to hash each frame.
constexpr std::size_t kLongestText = 256;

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
    &PlayerInfo::DailyWin,      &PlayerInfo::Task_LastLoginDate,   &PlayerInfo::LatestUtc,
};

/// Brings one record within what every screen can show, noting whether that changed anything, so that the file as it
/// was can be kept.
class Mending {
public:
    bool Run(PlayerInfo& player);

private:
    /// To the nearest value in range.
    template <typename Number>
    void KeepWithin(Number& value, Number min, Number max) {
        const Number kept = std::clamp(value, min, max);
        changed_ |= kept != value;
        value = kept;
    }

    /// For an id, which has no nearest one.
    template <typename Value>
    void Replace(Value& value, const Value& fallback) {
        changed_ |= value != fallback;
        value = fallback;
    }

    /// A list kept for each row of a table: what lies past the table belongs to nothing.
    template <typename Element>
    void KeepLength(std::vector<Element>& list, std::size_t length) {
        if (list.size() <= length) return;
        changed_ = true;
        list.resize(length);
    }

    /// The name keeps as many of its first letters as the profile lets a player type.
    void KeepName(std::string& name) {
        std::u32string letters = utf8::Decode(name);
        if (letters.size() <= kLongestPlayerName) return;
        letters.resize(kLongestPlayerName);
        Replace(name, utf8::Encode(letters));
    }

    /// A text that only the game writes, and never so long: cut short it would mean nothing either.
    void KeepText(std::string& text, const std::string& fallback) {
        if (text.size() > kLongestText) Replace(text, fallback);
    }

    void RepairTexts(PlayerInfo& player, const PlayerInfo& defaults) {
        KeepName(player.RankData.name);
        KeepText(player.RankData.gameID, defaults.RankData.gameID);
        KeepText(player.RankData.equipmentID, defaults.RankData.equipmentID);
        KeepText(player.RankData.state, defaults.RankData.state);
        KeepText(player.DeepLinkValue, defaults.DeepLinkValue);
        KeepText(player._Belonging, defaults._Belonging);
    }

    /// An empty date is one an older save did not have yet: it is filled in, and no repair.
    void KeepDate(DateText& date, const DateText& fallback) {
        if (DateTime::Parse(date)) return;
        changed_ |= !date.empty();
        date = fallback;
    }

    void RepairNumbers(PlayerInfo& player) {
        for (int* level : {&player.wave, &player.trueWave, &player.herowave}) {
            // 0 is what a save gets that has no such level yet.
            if (*level == 0) *level = 1;
            KeepWithin(*level, 1, sections::kLastLevel);
        }
        for (const auto counter : kCounters) KeepWithin(player.*counter, 0, kMaxCount);
        // Play can carry these far, but never below nothing.
        for (int* money : {&player.gold, &player.diamond, &player.cash})
            KeepWithin(*money, 0, std::numeric_limits<int>::max());
        KeepWithin(player.fighting, 0, kMostPower);
        KeepWithin(player.tili, 0, kFullStamina);
        KeepWithin(player.Sensitivity, 0, kMaxSensitivity);
        KeepWithin(player.CheckInTime, 0, kSignInDayCount);
        KeepWithin(player.EquipPanelStep, 0, kEquipmentTutorialSteps);
        if (player.OfflineLevel != 0 && !Data::GetOfflineData(player.OfflineLevel)) {
            // The income levels are numbered from 1 without a gap.
            KeepWithin(player.OfflineLevel, 0, static_cast<int>(Data::OfflineData().size()));
            if (!Data::GetOfflineData(player.OfflineLevel)) Replace(player.OfflineLevel, 0);
        }
    }

    void RepairUpgrades(PlayerInfo& player) {
        KeepWithin(player.HelmetLevel, 0, kTopArmourLevel);
        KeepWithin(player.ArmorLevel, 0, kTopArmourLevel);
        for (std::vector<int>* levels : {&player.WeaponLevelDamageList, &player.WeaponLevelBulletList}) {
            KeepLength(*levels, kGunCount);
            for (int& level : *levels) KeepWithin(level, 0, kTopTuningLevel);
        }

        changed_ |= player.TalentLevelList.size() > kTalentCount;
        player.TalentLevelList.resize(kTalentCount);
        for (int i = 0; i < kTalentCount; ++i)
            KeepWithin(player.TalentLevelList[i], 0, Data::TalentData().at(i).LevelLimit);

        if (!Data::GetParticleData(player.ParticleIndex)) Replace(player.ParticleIndex, 0);
        KeepLength(player.ParticleUnlock, kGunEffectCount);
        KeepLength(player.ParticleNowTarget, kGunEffectCount);
        if (!player.ParticleUnlock.empty() || !player.ParticleNowTarget.empty()) player.PadGunEffects();
        for (int& videos : player.ParticleNowTarget) KeepWithin(videos, 0, kMaxCount);
    }

    /// Saves from before guns had levels know only which are unlocked.
    static void OwnUnlockedGuns(PlayerInfo& player) {
        for (int id = 1; id <= kGunCount; ++id) {
            if (player.WeaponUnlock[id - 1] == 1) player.OwnWeapon(id);
        }
    }

    void RepairGuns(PlayerInfo& player, const PlayerInfo& defaults) {
        for (ClassEnum::WeaponData saved : std::exchange(player.weaponDatas, {})) {
            if (!Data::GetGunData(saved.id) || player.FindWeapon(saved.id)) {
                changed_ = true;
                continue;
            }
            KeepWithin(saved.lv, 1, kTopStarLevel);
            KeepWithin(saved.count, 0, kMaxCount);
            ClassEnum::WeaponData& gun = player.OwnWeapon(saved.id);
            gun.lv = saved.lv;
            gun.count = saved.count;
        }
        KeepLength(player.WeaponUnlock, kGunCount);
        if (player.weaponDatas.empty()) OwnUnlockedGuns(player);

        for (int PlayerInfo::*hand : {&PlayerInfo::HandA, &PlayerInfo::HandB}) {
            if (player.*hand == 0) player.*hand = defaults.*hand;
            if (!Data::GetGunData(player.*hand)) Replace(player.*hand, defaults.*hand);
        }
        player.OwnWeapon(player.HandA);
    }

    struct Items {
        std::vector<int>& ids;
        std::vector<int>& levels;
    };

    /// Clears what is no item, and brings the rest within the levels. Items beyond the places come back in `overflow`.
    void RepairItems(Items items, std::size_t places, std::vector<std::pair<int, int>>& overflow) {
        items.levels.resize(std::max(items.levels.size(), items.ids.size()));
        for (std::size_t i = 0; i < items.ids.size(); ++i) {
            int& id = items.ids[i];
            int& level = items.levels[i];
            if (!equipment::IsItem(id)) {
                changed_ |= id != equipment::kEmpty || (i < places && level != 0);
                id = equipment::kEmpty;
                level = 0;
                continue;
            }
            KeepWithin(level, 1, equipment::kMaxLevel);
            if (i >= places) overflow.emplace_back(id, level);
        }
        changed_ |= !overflow.empty();
        items.ids.resize(places);
        items.levels.resize(places);
    }

    /// An item that has no place of its own goes to the first empty cell of the bag, and is lost only when the bag is
    /// full.
    void RepairEquipment(PlayerInfo& player) {
        std::vector<std::pair<int, int>> homeless;
        RepairItems({player.EquipList, player.EquipLevelList}, equipment::kSlots, homeless);
        RepairItems({player.GridList, player.GridLevelList}, equipment::kBagCells, homeless);
        for (std::size_t cell = 0; cell < equipment::kBagCells && !homeless.empty(); ++cell) {
            if (player.GridList[cell] != equipment::kEmpty) continue;
            std::tie(player.GridList[cell], player.GridLevelList[cell]) = homeless.front();
            homeless.erase(homeless.begin());
        }
    }

    void RepairBoxSlots(BoxSlots& slots) {
        for (int i = 0; i < kBoxSlotCount; ++i) {
            ClassEnum::Box& slot = slots[i];
            const auto kind = std::ranges::find(Data::boxDatas(), slot.Id, &BoxData::ID);
            if (kind == Data::boxDatas().end()) {
                changed_ |= slot.Id != 0;
                slot = {};
                continue;
            }
            if (slot.index != i + 1) Replace(slot.index, i + 1);
            KeepWithin(slot.Min, 0.0f, kind->OpenTime);
            KeepWithin(slot.SecondsTime, 0.0f, 60.0f);
            KeepDate(slot.nowTime, calendar::NowText());
        }
    }

    void RepairVideoSlots(VideoSlots& slots) {
        if (!DateTime::Parse(slots[0].exitTime)) {
            changed_ |= !slots[0].exitTime.empty();
            slots = {};
            slots[1].exitTime = wall_clock::Now().AddMinutes(-kVideoSlotHeadStartMinutes).ToString();
        }
        for (ClassEnum::MianBoxDate& slot : slots) KeepDate(slot.exitTime, calendar::NowText());
    }

    void RepairWheel(ClassEnum::FrizeData& wheel) {
        const ClassEnum::FrizeData defaults;
        KeepWithin(wheel.FrizeCount, 0, kWheelSpins);
        KeepWithin(wheel.cdcount, 0, kWheelSpins);
        KeepWithin(wheel.CdClickCount, 0, kWheelSpins);
        // The refill clock can stand at 61:00 after an hour away.
        KeepWithin(wheel.Mincdtime, 0, defaults.Mincdtime + 1);
        KeepWithin(wheel.Seccdtime, 0, 60);
        KeepDate(wheel._CdTimeDateTime, defaults._CdTimeDateTime);
    }

    bool changed_ = false;
};

/// One flag for each row of a table, in its order, keeping those already there.
template <typename Flag, typename Row>
void MatchRows(std::vector<Flag>& flags, const std::vector<Row>& rows) {
    const std::vector<Flag> saved = std::exchange(flags, {});
    for (const Row& row : rows) {
        const auto found = std::ranges::find(saved, row.ID, &Flag::ID);
        flags.push_back(found == saved.end() ? Flag{.ID = row.ID} : *found);
    }
}

bool Mending::Run(PlayerInfo& player) {
    const PlayerInfo defaults = NewPlayer();
    CompleteLists(player);

    RepairNumbers(player);
    RepairUpgrades(player);
    RepairGuns(player, defaults);
    RepairEquipment(player);
    RepairTexts(player, defaults);
    KeepLength(player.MissionComplete, Data::MissionData().size());

    for (const auto date : kDates) KeepDate(player.*date, defaults.*date);
    RepairBoxSlots(player.boxDatas);
    RepairVideoSlots(player.mianBoxDates);
    RepairWheel(player.FrizeData);

    MatchRows(player._novDatas, Data::GetNoviceGuideDatas());
    MatchRows(player._newWaveAwareds, Data::GetSetnewPlayerWaveAwards());
    if (!player.Task_TodayTaskGetState.empty()) {
        changed_ |= player.Task_TodayTaskGetState.size() > Data::MissionData().size();
        player.Task_TodayTaskGetState.resize(Data::MissionData().size());
    }
    return changed_;
}

}  // namespace

bool Repair(PlayerInfo& player) {
    return Mending().Run(player);
}

}  // namespace save
