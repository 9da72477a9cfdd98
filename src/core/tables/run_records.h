#pragma once

#include "core/tables/class_enum.h"

// What the game keeps about the level or the hero run being played. Nothing here is saved.

namespace ClassEnum {

/// The tally of a level.
struct GameData {
    int headCount = 0;
    int killCount = 0;
};

/// What a hero carries from level to level.
struct HeroData {
    float hp = 0;  ///< Before perks.
    float maxhp = 0;
    float Damage = 0;
    int weaponId = 0;
    int bulletcount = 0;  ///< Spare magazines.
    float Dodge = 0;
    float Gold = 0;
    bool IsResurrection = false;
    float CurrentHp = 0;
    float WeaponBulletCount = 0;  ///< Cartridges left in the gun.
};

/// An enemy's attack.
struct NPCData {
    float damage = 0;
    float firingrate = 0;
};

/// How an enemy reaches a point of its path, and how far it dodges there.
struct NpcMoveData {
    MoveType movetype = MoveType::One;
    float elude = 0;
    bool IsAttack = false;
    float eluderange = 0;
};

}  // namespace ClassEnum
