/*
 * Builds a new game's record in two steps: NewPlayer sets the plain values, dates and starting
 * guns, then CompleteLists lengthens the lists that are still short. CompleteLists also runs on
 * loaded records, where Pad only appends and leaves existing entries alone.
 */
#include "core/save/new_player.h"

#include <span>

#include "core/rules/equipment.h"
#include "core/tables/data.h"

namespace save {
namespace {

constexpr int kFirstGun = GunId(GunType::XDM);
constexpr int kSecondGun = GunId(GunType::M4A1);
/// What the equipment tutorial merges and equips.
constexpr int kFirstItems[] = {1, 1, 5, 9};
constexpr int kFirstItemLevels[] = {1, 1, 1, 1};

/// A new entry takes the value at its own index in `first`, or 0 past the end of that.
void Pad(std::vector<int>& list, std::size_t length, std::span<const int> first = {}) {
    while (list.size() < length) list.push_back(list.size() < first.size() ? first[list.size()] : 0);
}

}  // namespace

PlayerInfo NewPlayer() {
    PlayerInfo player;
    player.wave = 1;
    player.tili = kFullStamina;
    player.MusicOpen = true;
    player.SoundOpen = true;
    player.Sensitivity = kMaxSensitivity / 2;

    // Repair falls back on these dates when a saved one is empty or cannot be parsed.
    player.LastCheckTime = player.RecoverTime = DateTime(1970, 1, 1).ToString();
    player.LastSmallBox = player.LastFreeDiamond = player.LastAdDiamondTime = DateTime(2019, 10, 10).ToString();
    player.LastFreshMissionTime = player.dateTime = calendar::NowText();
    player.WaitsInUtc = true;
    player.MissionComplete.resize(Data::MissionData().size());

    player.HandA = player.HandB = kFirstGun;
    player.WeaponLevelDamageList.resize(kGunCount);
    player.WeaponLevelBulletList.resize(kGunCount);
    player.WeaponUnlock.resize(kGunCount);
    // The resize above must come first, since the list starts empty and this writes into it by
    // index.
    player.WeaponUnlock[kFirstGun - 1] = 1;
    player.OwnWeapon(kFirstGun);
    player.OwnWeapon(kSecondGun);
    return player;
}

void CompleteLists(PlayerInfo& player) {
    Pad(player.WeaponLevelDamageList, kGunCount);
    Pad(player.WeaponLevelBulletList, kGunCount);
    Pad(player.WeaponUnlock, kGunCount);
    Pad(player.MissionComplete, Data::MissionData().size());
    Pad(player.TalentLevelList, kTalentCount);
    Pad(player.EquipList, equipment::kSlots);
    Pad(player.EquipLevelList, equipment::kSlots);
    // An empty bag becomes 1, 1, 5, 9 and then zeros; one with two entries keeps them and gets 5
    // and 9 next.
    Pad(player.GridList, equipment::kBagCells, kFirstItems);
    Pad(player.GridLevelList, equipment::kBagCells, kFirstItemLevels);
}

}  // namespace save
