#pragma once

#include <vector>

#include "core/tables/battle_rows.h"
#include "platform/math.h"

namespace gun_rules {

/// The shared row of a gun. An id that the table lacks is a fatal error.
const GunData& RowOf(int id);

/// After the gun's own upgrades and the talent, before equipment; not rounded yet.
float MagazineSize(const GunData& gun, int upgrades, int talentLevel);
/// What one hit must do for a whole magazine and its reload to come to the gun's `Dps`, and what its level adds.
float HitDamage(const GunData& gun, int magazine, int level);

/// Of the flash and its light. A grade that does not exist has none.
Color MuzzleColor(int grade, bool upgraded);

/// The ids of the guns that may be offered on trial to the owner of a main gun of that grade.
std::vector<int> TrialCandidates(int mainGunGrade);

}  // namespace gun_rules
