#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/record.h"
#include "core/rules/calendar.h"
#include "core/tables/saved_records.h"

inline constexpr int kGunCount = 20;
inline constexpr int kTalentCount = 6;
inline constexpr int kGunEffectCount = 23;
inline constexpr int kBoxSlotCount = 3;
inline constexpr int kVideoSlotCount = 3;
inline constexpr int kSignInDayCount = 7;
/// Watched ads are reported, and taken off `_adcount`, so many at a time.
inline constexpr int kAdsPerReport = 10;
inline constexpr int kFullStamina = 10;
inline constexpr int kMaxSensitivity = 20;
/// The highest levels that the hub sells: a gun's stars, the helmet's and the body armour's, a gun's damage and
/// magazine.
inline constexpr int kTopStarLevel = 51;
inline constexpr int kTopArmourLevel = 100;
inline constexpr int kTopTuningLevel = 20;
/// In letters, as the profile's name field takes them.
inline constexpr std::size_t kLongestPlayerName = 16;

/// "player" and a random number below 100.
std::string DrawPlayerName();

#define RANK_DATA_FIELDS(FIELD)                         \
    FIELD(std::string, gameID, "ZK")                    \
    FIELD(std::string, equipmentID)                     \
    FIELD(std::string, name, DrawPlayerName())          \
    FIELD(float, power)                                 \
    FIELD(std::string, state, "_0000_1") /* the flag */ \
    FIELD(int, rank)
/// The player's own profile. The rank server's reply is `ClassEnum::RankData`.
struct RankData {
    RECORD_FIELDS(RANK_DATA_FIELDS)
};

using BoxSlots = std::array<ClassEnum::Box, kBoxSlotCount>;
using VideoSlots = std::array<ClassEnum::MianBoxDate, kVideoSlotCount>;
/// A moment, written and read with the functions of `calendar`.
using DateText = std::string;

// The names and their order are the keys of the save file. Lists kept for each gun or effect are indexed by id - 1.
#define PLAYER_INFO_FIELDS(FIELD)                                                                       \
    FIELD(int, wave)     /* the next level of the normal mode */                                        \
    FIELD(int, fighting) /* combat power */                                                             \
    FIELD(int, gold)                                                                                    \
    FIELD(int, tili) /* stamina */                                                                      \
    FIELD(int, diamond)                                                                                 \
    FIELD(int, cash) /* in hundredths */                                                                \
    FIELD(int, section)                                                                                 \
    FIELD(int, HandA) /* the main gun */                                                                \
    FIELD(int, HandB)                                                                                   \
    FIELD(int, weaponLevel)                                                                             \
    FIELD(bool, MusicOpen)                                                                              \
    FIELD(bool, SoundOpen)                                                                              \
    FIELD(int, Sensitivity)                                                                             \
    FIELD(DateText, LastCheckTime) /* the last sign-in */                                               \
    FIELD(int, CheckInTime)        /* day of the sign-in week, from 0 */                                \
    FIELD(bool, _checkInIndex)     /* the first week's special prizes were given */                     \
    FIELD(std::vector<int>, WeaponLevelDamageList)                                                      \
    FIELD(std::vector<int>, WeaponLevelBulletList)                                                      \
    FIELD(int, HelmetLevel)                                                                             \
    FIELD(int, ArmorLevel)                                                                              \
    FIELD(bool, IsTaskBoxReveived)                                                                      \
    FIELD(int, CompleteLevelNum) /* from here to MergeEquip: counts of the day */                       \
    FIELD(int, TurnTime)                                                                                \
    FIELD(int, HeadShotNum)                                                                             \
    FIELD(int, UpgradeTime)                                                                             \
    FIELD(int, NormalNum)                                                                               \
    FIELD(int, HardNum)                                                                                 \
    FIELD(int, HeroNum)                                                                                 \
    FIELD(int, GetOnlineAwardTime)                                                                      \
    FIELD(int, OpenBoxTime)                                                                             \
    FIELD(int, WatchAdTime)                                                                             \
    FIELD(int, UpgradeTalent)                                                                           \
    FIELD(int, MergeEquip)                                                                              \
    FIELD(DateText, LastFreshMissionTime)                                                               \
    FIELD(DateText, _StoreBoxDate, calendar::NowText()) /* when the shop's big box was last taken */    \
    FIELD(std::vector<int>, MissionComplete)                                                            \
    FIELD(std::vector<int>, WeaponUnlock)                                                               \
    FIELD(DateText, RecoverTime)               /* when stamina is full again */                         \
    FIELD(bool, HaveMark)                      /* the rating request was answered */                    \
    FIELD(int, DifGold)                        /* the online award, between runs */                     \
    FIELD(DateText, FreePrizeTime)             /* the last free spin; may be empty */                   \
    FIELD(DateText, dateTime)                  /* the last quit */                                      \
    FIELD(int, OfflineLevel)                   /* income level */                                       \
    FIELD(int, ParticleIndex)                  /* the gun effect in use; 0 is none */                   \
    FIELD(std::vector<int>, ParticleUnlock)    /* empty until PadGunEffects */                          \
    FIELD(std::vector<int>, ParticleNowTarget) /* videos watched for each effect */                     \
    FIELD(std::vector<int>, TalentLevelList)                                                            \
    FIELD(std::vector<int>, EquipList) /* the equipped items */                                         \
    FIELD(std::vector<int>, EquipLevelList)                                                             \
    FIELD(std::vector<int>, GridList) /* the bag */                                                     \
    FIELD(std::vector<int>, GridLevelList)                                                              \
    FIELD(bool, FirstOpenEquip)                                                                         \
    FIELD(int, EquipPanelStep) /* step of the equipment tutorial */                                     \
    FIELD(::RankData, RankData)                                                                         \
    FIELD(bool, IsModifyPlayerData)                                                                     \
    FIELD(bool, FirstFailTutorail)                                                                      \
    FIELD(std::vector<ClassEnum::WeaponData>, weaponDatas) /* the owned guns */                         \
    FIELD(BoxSlots, boxDatas)                                                                           \
    FIELD(VideoSlots, mianBoxDates)                                                                     \
    FIELD(int, herowave, 1)                                                                             \
    FIELD(int, trueWave, 1) /* the next level of the hard mode */                                       \
    FIELD(int, AdGoldTime)  /* from here to FreeDiamondNum: the shop's claims */                        \
    FIELD(int, DiamondGoldTime)                                                                         \
    FIELD(int, FreeGoldTime)                                                                            \
    FIELD(DateText, LastSmallBox)                                                                       \
    FIELD(bool, HaveOpenBigBox)                                                                         \
    FIELD(DateText, LastFreeDiamond)                                                                    \
    FIELD(DateText, LastAdDiamondTime)                                                                  \
    FIELD(int, AdDiamondNum)                                                                            \
    FIELD(int, AdSmallBoxNum)                                                                           \
    FIELD(int, FreeDiamondNum)                                                                          \
    FIELD(bool, IsCliksStore) /* the shop was visited today */                                          \
    FIELD(DateText, DailyWin) /* the last chain of daily pop-ups; may be empty */                       \
    FIELD(int, DailyWinWave)                                                                            \
    FIELD(bool, IsGetDeepLink)                                                                          \
    FIELD(std::string, DeepLinkValue)                                                                   \
    FIELD(bool, _equipClickHit)                                                                         \
    FIELD(int, _Offlineearnings) /* pending, between runs */                                            \
    FIELD(int, _mainGoldcount)                                                                          \
    FIELD(bool, _iscloseNov) /* the tutorial is over */                                                 \
    FIELD(bool, _mainboxIsGet)                                                                          \
    FIELD(std::vector<ClassEnum::NovData>, _novDatas)                                                   \
    FIELD(std::vector<ClassEnum::NewWaveAwared>, _newWaveAwareds)                                       \
    FIELD(ClassEnum::FrizeData, FrizeData)                                                              \
    FIELD(int, _Open3BoxCount)   /* bought boxes since the last sure top-grade gun */                   \
    FIELD(int, __ADBoxOpenCount) /* the same for video boxes */                                         \
    FIELD(bool, _Isturnplate)    /* the wheel's first video spin is done */                             \
    FIELD(int, _wavecount)                                                                              \
    FIELD(bool, _isOpenMainBox, true)                                                                   \
    FIELD(int, _purchasingBoxCount) /* bought boxes not yet opened */                                   \
    FIELD(bool, _ISPopStoreiftBag)                                                                      \
    FIELD(int, _CrossPromoteOpenWave, 12)                                                               \
    FIELD(int, _dbcount)                                                                                \
    FIELD(bool, isShowBox)                                                                              \
    FIELD(bool, isPackB) /* the cash features are on */                                                 \
    FIELD(std::string, _Belonging)                                                                      \
    FIELD(int, _adcount) /* ads not yet reported */                                                     \
    FIELD(int, Task_TodayPassStageCount)                                                                \
    FIELD(int, Task_TodayHeadShotCount)                                                                 \
    FIELD(int, Task_TodayGetOnlineRewardCount)                                                          \
    FIELD(int, Task_TodayOpenBoxCount)                                                                  \
    FIELD(int, Task_TodayMergeEquipmentCount)                                                           \
    FIELD(int, Task_TodaySpinWheelCount)                                                                \
    FIELD(int, Task_TodayWatchAdCount)                                                                  \
    FIELD(int, Task_TodayUpgradeTalentCount)                                                            \
    FIELD(std::vector<bool>, Task_TodayTaskGetState) /* claimed; empty until the task panel is built */ \
    FIELD(bool, Task_BigPrizeGetState)                                                                  \
    FIELD(DateText, Task_LastLoginDate, calendar::NowText())                                            \
    FIELD(int, money)                                                                                   \
    FIELD(DateText, LatestUtc) /* the latest moment the game has seen, in UTC; older saves have none */

/// Everything that is kept of a player. Once loaded it can be trusted: lists have their lengths, ids and levels have
/// their table rows, dates can be read, and the main gun is owned.
struct PlayerInfo {
    RECORD_FIELDS(PLAYER_INFO_FIELDS)

    bool GetIsUse(int id) const { return id == HandA; }
    /// 1 for the main gun, 2 for any other.
    int GetIsHandAOrHandB(int id) const { return GetIsUse(id) ? 1 : 2; }

    /// Null for a gun that the player does not own.
    ClassEnum::WeaponData* FindWeapon(int id);
    const ClassEnum::WeaponData* FindWeapon(int id) const;
    /// The owned gun; one that is not owned yet is added at level 1 with no fragments.
    ClassEnum::WeaponData& OwnWeapon(int id);
    /// Gives both gun-effect lists an entry for every effect.
    void PadGunEffects();
};
