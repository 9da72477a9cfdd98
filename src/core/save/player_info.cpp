/*
 * Draws default player names and keeps the owned guns, where OwnWeapon looks an id up before
 * adding it.
 */
#include "core/save/player_info.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/tables/data.h"
#include "platform/random.h"

std::string DrawPlayerName() {
    return fmt::format("player{}", rng::Int(0, 100));
}

const ClassEnum::WeaponData* PlayerInfo::FindWeapon(int id) const {
    const auto found = std::ranges::find(weaponDatas, id, &ClassEnum::WeaponData::id);
    return found == weaponDatas.end() ? nullptr : &*found;
}

ClassEnum::WeaponData* PlayerInfo::FindWeapon(int id) {
    // as_const selects the const overload; without it this would call itself forever.
    return const_cast<ClassEnum::WeaponData*>(std::as_const(*this).FindWeapon(id));
}

ClassEnum::WeaponData& PlayerInfo::OwnWeapon(int id) {
    if (ClassEnum::WeaponData* owned = FindWeapon(id)) return *owned;
    // Growing the vector can move its elements, so gun pointers and references obtained earlier
    // may dangle.
    return weaponDatas.emplace_back(
        ClassEnum::WeaponData{.id = id, .lv = 1, .grade = Data::GetGunData(id).value().Grade});
}

void PlayerInfo::PadGunEffects() {
    ParticleUnlock.resize(kGunEffectCount);
    ParticleNowTarget.resize(kGunEffectCount);
}
