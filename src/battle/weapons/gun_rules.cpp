/*
 * Works out a gun's figures from its table row, such as magazine size and damage per hit, and
 * picks guns by grade.
 */
#include "battle/weapons/gun_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/tables/data.h"
#include "platform/error.h"

namespace gun_rules {
namespace {

constexpr struct {
    Color normal, upgraded;
} kMuzzleColors[] = {
    {Color::Bytes(255, 150, 66), Color::Bytes(255, 78, 23)},
    {Color::Bytes(95, 255, 42), Color::Bytes(18, 202, 19)},
    {Color::Bytes(150, 59, 255), Color::Bytes(255, 30, 217)},
    {Color::Bytes(12, 158, 255), Color::Bytes(5, 27, 255)},
};

}  // namespace

const GunData& RowOf(int id) {
    const auto row = std::ranges::find(Data::SetGunData(), id, &GunData::ID);
    if (row == Data::SetGunData().end()) throw FatalError(fmt::format("The gun table has no gun {}.", id));
    return *row;
}

float MagazineSize(const GunData& gun, int upgrades, int talentLevel) {
    // The upgrade bonus is cut to whole rounds, the talent percentage is not: 30 rounds and 3
    // upgrades of 1.5 make 34, and talent level 10 turns that into 37.4.
    const int rounds = gun.BulletCount + static_cast<int>(gun.BulletAdd * static_cast<float>(upgrades));
    return static_cast<float>(rounds * (100 + talentLevel)) / 100;
}

float HitDamage(const GunData& gun, int magazine, int level) {
    const auto rounds = static_cast<float>(magazine);
    // Spreads the damage of a whole cycle, firing plus reload, over its rounds. Interval 0.1,
    // ReloadTime 2, Dps 100 and 30 rounds give 5 * 100 / 30, about 16.7, before the level bonus.
    // magazine is the divisor and must not be 0.
    return (gun.Interval * rounds + gun.ReloadTime) * gun.Dps / rounds + static_cast<float>(level) * gun.DamageAdd;
}

Color MuzzleColor(int grade, bool upgraded) {
    if (grade < 1 || grade > std::ssize(kMuzzleColors)) return kBlack.WithAlpha(0);
    return upgraded ? kMuzzleColors[grade - 1].upgraded : kMuzzleColors[grade - 1].normal;
}

std::vector<int> TrialCandidates(int mainGunGrade) {
    // One grade below the main gun, except that grade 1 has none below it and gets grade 2.
    const int grade = mainGunGrade == 1 ? 2 : mainGunGrade - 1;
    std::vector<int> ids;
    for (const GunData& gun : Data::SetGunData()) {
        if (gun.Grade == grade && gun.gunType != GunType::XDM) ids.push_back(gun.ID);
    }
    return ids;
}

}  // namespace gun_rules
