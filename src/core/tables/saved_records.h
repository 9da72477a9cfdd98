#pragma once

#include <string>

#include "core/record.h"

// The small records inside the save. Field names are its keys.

namespace ClassEnum {

#define WEAPON_DATA_FIELDS(FIELD)     \
    FIELD(int, id)                    \
    FIELD(int, lv)                    \
    FIELD(int, count) /* fragments */ \
    FIELD(int, grade)
/// An owned gun: `WeaponData{.id = 14, .lv = 1, .grade = 1}`.
struct WeaponData {
    RECORD_FIELDS(WEAPON_DATA_FIELDS)
};

#define BOX_FIELDS(FIELD)                                          \
    FIELD(int, Id) /* 0: empty */                                  \
    FIELD(float, Min)                                              \
    FIELD(float, SecondsTime)                                      \
    FIELD(std::string, nowTime) /* when the time left was noted */ \
    FIELD(int, index)
/// A box slot of the hub.
struct Box {
    RECORD_FIELDS(BOX_FIELDS)
};

#define MIAN_BOX_DATE_FIELDS(FIELD) FIELD(std::string, exitTime)
/// When the timer of one of the hub's video slots started.
struct MianBoxDate {
    RECORD_FIELDS(MIAN_BOX_DATE_FIELDS)
};

#define NOV_DATA_FIELDS(FIELD) \
    FIELD(int, ID)             \
    FIELD(bool, IsNov)
/// Whether a step of the tutorial is done.
struct NovData {
    RECORD_FIELDS(NOV_DATA_FIELDS)
};

#define NEW_WAVE_AWARED_FIELDS(FIELD) \
    FIELD(int, ID)                    \
    FIELD(bool, IsGet)
/// Whether a new player's gift was taken.
struct NewWaveAwared {
    RECORD_FIELDS(NEW_WAVE_AWARED_FIELDS)
};

#define FRIZE_DATA_FIELDS(FIELD)        \
    FIELD(int, FrizeCount, 3)           \
    FIELD(int, cdcount)                 \
    FIELD(int, CdClickCount)            \
    FIELD(bool, _priizeGunfire)         \
    FIELD(std::string, _CdTimeDateTime) \
    FIELD(int, Mincdtime, 60)           \
    FIELD(int, Seccdtime)
/// The state of the prize wheel.
struct FrizeData {
    RECORD_FIELDS(FRIZE_DATA_FIELDS)
};

}  // namespace ClassEnum
