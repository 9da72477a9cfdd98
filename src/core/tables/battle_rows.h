#pragma once

#include <string>

#include "core/record.h"
#include "core/tables/class_enum.h"
#include "core/text/text_keys.h"

// The rows of the tables that shape a battle. The order of the fields is the order of the columns.

#define GUN_DATA_FIELDS(FIELD)                                                   \
    FIELD(int, ID)                                                               \
    FIELD(GunType, gunType)                                                      \
    FIELD(GunProp, gunProp)                                                      \
    FIELD(std::string, HeroesName) /* the name of its models */                  \
    FIELD(float, Damage)           /* shown in the armoury; a battle uses Dps */ \
    FIELD(float, Interval)         /* seconds between shots */                   \
    FIELD(int, BulletCount)                                                      \
    FIELD(int, remineBullet)                                                     \
    FIELD(int, FirePointNum)                                                     \
    FIELD(int, Hand)                                                             \
    FIELD(float, Dps) /* over a whole magazine and its reload */                 \
    FIELD(int, Number)                                                           \
    FIELD(float, DamageAdd) /* for each level */                                 \
    FIELD(float, BulletAdd)                                                      \
    FIELD(int, MoneyAdd) /* price of the magazine upgrade: step and base */      \
    FIELD(int, Money)                                                            \
    FIELD(int, Unlock)                                                           \
    FIELD(int, DamageMoney)                                                      \
    FIELD(int, DamageMoneyAdd)                                                   \
    FIELD(float, ReloadTime)                                                     \
    FIELD(int, Grade) /* rarity, 1 to 4 */
/// A gun.
struct GunData {
    RECORD_FIELDS(GUN_DATA_FIELDS)
};

#define SCENE_DATA_FIELDS(FIELD)                                         \
    FIELD(int, Scene)                                                    \
    FIELD(float, elude) /* how readily a hit enemy dodges */             \
    FIELD(std::string, SceneName)                                        \
    FIELD(int, Gold) /* paid for a win */                                \
    FIELD(int, Diamond)                                                  \
    FIELD(float, Hp) /* of one enemy */                                  \
    FIELD(float, Attack)                                                 \
    FIELD(int, SnipeCount)                                               \
    FIELD(int, GrenadeProbability) /* 1: one enemy is a grenadier */     \
    FIELD(int, DunPai)             /* shield bearers */                  \
    FIELD(int, HuoJianPao)         /* rocket troopers */                 \
    FIELD(int, UAV)                /* drones */                          \
    FIELD(int, SceneDesA)          /* the briefing, as numbers of STR */ \
    FIELD(int, SceneDesB)                                                \
    FIELD(int, SceneType) /* 1: there is an escorted figure */           \
    FIELD(ClassEnum::Type, Type)                                         \
    FIELD(ClassEnum::GameNpcType, GameType)                              \
    FIELD(int, WaveTime) /* minutes to defuse the bomb */                \
    FIELD(std::string, RecommendGUN)                                     \
    FIELD(int, RecommendATK)                                             \
    FIELD(int, WaveID) /* the layout */
/// A level.
struct SceneData {
    RECORD_FIELDS(SCENE_DATA_FIELDS)
};

#define NPC_NAME_FIELDS(FIELD) \
    FIELD(int, ID)             \
    FIELD(std::string, Name)
/// A name for the kill feed.
struct NpcName {
    RECORD_FIELDS(NPC_NAME_FIELDS)
};

#define ANI_DATA_FIELDS(FIELD)       \
    FIELD(ClassEnum::MoveType, Name) \
    FIELD(float, MoveSpeed)          \
    FIELD(float, AniRate)            \
    FIELD(float, Rate) /* multiplies both */
/// How fast an enemy moves in one gait.
struct AniData {
    RECORD_FIELDS(ANI_DATA_FIELDS)
};

#define DIFF_DATA_FIELDS(FIELD)                                \
    FIELD(int, ID)                                             \
    FIELD(float, Init)                                         \
    FIELD(float, Add)    /* after a win, while below ALimit */ \
    FIELD(float, Reduce) /* after a loss, down to RLimit */    \
    FIELD(float, ALimit)                                       \
    FIELD(float, RLimit)                                       \
    FIELD(float, LevelUpReduce) /* after an upgrade */
/// How the enemies' damage factor follows the player's fortunes.
struct DiffData {
    RECORD_FIELDS(DIFF_DATA_FIELDS)
};

#define SKILL_DATA_FIELDS(FIELD)                                             \
    FIELD(int, ID)                                                           \
    FIELD(SkillType, Type)                                                   \
    FIELD(std::string, Probability) /* whole numbers joined by plus signs */ \
    FIELD(std::string, Number)      /* two numbers joined by a bar */        \
    FIELD(std::string, Des)                                                  \
    FIELD(std::string, des)
/// A perk of the hero mode.
struct SkillData {
    RECORD_FIELDS(SKILL_DATA_FIELDS)
};
