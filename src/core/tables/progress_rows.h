#pragma once

#include <string>

#include "core/record.h"
#include "core/tables/class_enum.h"

// The rows of the tables of upgrades and rewards. The order of the fields is the order of the columns.

#define ARMOR_DATA_FIELDS(FIELD)                   \
    FIELD(int, ID)                                 \
    FIELD(std::string, ArmorType)                  \
    FIELD(std::string, ArmorName)                  \
    FIELD(int, Hp)                                 \
    FIELD(int, Percentage)                         \
    FIELD(std::string, icon)                       \
    FIELD(int, Upgrade) /* price: base and step */ \
    FIELD(int, PriceAdd)
/// The helmet or the body armour.
struct ArmorData {
    RECORD_FIELDS(ARMOR_DATA_FIELDS)
};

#define TALENT_DATA_FIELDS(FIELD) \
    FIELD(int, ID)                \
    FIELD(std::string, Name)      \
    FIELD(std::string, Type)      \
    FIELD(int, Add)               \
    FIELD(int, Money)             \
    FIELD(int, AddMoney)          \
    FIELD(int, LevelLimit)
/// A talent. Its price is `Money` + level * `AddMoney`.
struct TalentData {
    RECORD_FIELDS(TALENT_DATA_FIELDS)
};

#define EQUIP_DATA_FIELDS(FIELD)                                    \
    FIELD(int, ID)                                                  \
    FIELD(std::string, EquipName) /* also the name of its sprite */ \
    FIELD(float, Bei)                                               \
    FIELD(float, Add) /* bonus in percent for each level */         \
    FIELD(int, Max)                                                 \
    FIELD(int, Rate) /* power for each level */
/// An equipment item. Its id is kind * 4 + tier.
struct EquipData {
    RECORD_FIELDS(EQUIP_DATA_FIELDS)
};

#define PARTICLE_DATA_FIELDS(FIELD)                                                     \
    FIELD(int, ID)                                                                      \
    FIELD(std::string, Name)                                                            \
    FIELD(std::string, Chinese) /* the name in Chinese */                               \
    FIELD(std::string, Type)    /* bought with "Gold" or "Diamond", else with videos */ \
    FIELD(int, Target)          /* the price, or the number of videos */                \
    FIELD(int, Power)           /* damage bonus in percent */
/// A gun effect.
struct ParticleData {
    RECORD_FIELDS(PARTICLE_DATA_FIELDS)
};

#define OFFLINE_DATA_FIELDS(FIELD) \
    FIELD(int, ID)                 \
    FIELD(float, Income) /* gold a minute */
/// A level of the income that time alone earns.
struct OfflineData {
    RECORD_FIELDS(OFFLINE_DATA_FIELDS)
};

#define MISSION_DATA_FIELDS(FIELD)                            \
    FIELD(int, ID)                                            \
    FIELD(std::string, Content)                               \
    FIELD(int, Target)                                        \
    FIELD(std::string, English)                               \
    FIELD(std::string, Chinese)                               \
    FIELD(int, AwardNum)                                      \
    FIELD(std::string, AwardType) /* "Gold", else diamonds */ \
    FIELD(std::string, Title)     /* which counter the task reads */
/// A daily task.
struct MissionData {
    RECORD_FIELDS(MISSION_DATA_FIELDS)
};

#define SIGN_IN_DATA_FIELDS(FIELD) \
    FIELD(int, ID)                 \
    FIELD(std::string, Type)       \
    FIELD(int, Num) /* diamonds */
/// A day of the sign-in week.
struct SignInData {
    RECORD_FIELDS(SIGN_IN_DATA_FIELDS)
};

#define PRIZE_DATA_FIELDS(FIELD)                         \
    FIELD(int, ID)                                       \
    FIELD(std::string, Type) /* "Gold", else diamonds */ \
    FIELD(int, Num)                                      \
    FIELD(int, Ro)
/// A slot of the prize wheel.
struct PrizeData {
    RECORD_FIELDS(PRIZE_DATA_FIELDS)
};

#define BOX_DATA_FIELDS(FIELD)                                             \
    FIELD(int, ID)                                                         \
    FIELD(std::string, des)                                                \
    FIELD(int, Probability)                                                \
    FIELD(std::string, Machinery) /* gun fragments on a card */            \
    FIELD(std::string, Equip)     /* level of an item */                   \
    FIELD(std::string, Diamond)                                            \
    FIELD(std::string, RewardCount) /* cards; the upper end is left out */ \
    FIELD(float, OpenTime)          /* minutes */                          \
    FIELD(float, AccelerationTime)  /* minutes that one video saves */     \
    FIELD(int, DiamondOpenCount)                                           \
    FIELD(int, Boxprobability)
/// A kind of reward box. Its four ranges are read by `tables::ParseRange`.
struct BoxData {
    RECORD_FIELDS(BOX_DATA_FIELDS)
};

#define NEW_PLAYER_WAVE_AWARD_FIELDS(FIELD) \
    FIELD(int, ID)                          \
    FIELD(int, AwardID)
/// The gift for one of the first three levels: a gun, a box and an item, in that order.
struct NewPlayerWaveAward {
    RECORD_FIELDS(NEW_PLAYER_WAVE_AWARD_FIELDS)
};

#define NOVICE_GUIDE_DATA_FIELDS(FIELD)                                         \
    FIELD(int, ID)                                                              \
    FIELD(ClassEnum::NoviceRectType, NoviceType)                                \
    FIELD(int, IsNext) /* 1: the next step follows at once */                   \
    FIELD(int, AwaredID)                                                        \
    FIELD(int, Des)            /* the bubble, as a number of STR */             \
    FIELD(int, Tag)            /* the target is tagged "Nov" and this number */ \
    FIELD(std::string, NovDes) /* the step's name in reports */
/// A step of the tutorial.
struct NoviceGuideData {
    RECORD_FIELDS(NOVICE_GUIDE_DATA_FIELDS)
};
