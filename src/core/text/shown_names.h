#pragma once

#include <string>
#include <string_view>

#include "core/tables/class_enum.h"

/// What the player reads where the tables hold an identifier.
namespace text {

/// "AR-15" for `GunType::AR_15`.
std::string GunName(GunType gun);

/// In the current language.
std::string PerkName(SkillType perk);

enum class NameLength { Full, Short };

/// For the `EquipName` "Crit3": "Rare Scope", or for short "Scope", in the current language. A name that is no item's
/// comes back as it is.
std::string ItemName(std::string_view equipName, NameLength length);

}  // namespace text
