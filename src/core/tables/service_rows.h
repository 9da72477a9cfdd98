#pragma once

#include <string>

#include "core/record.h"
#include "core/tables/attribution_event_type.h"
#include "core/tables/class_enum.h"

// The rows of the tables behind reports and purchases. The order of the fields is the order of the columns.

#define ANDROID_EVNT_DATA_FIELDS(FIELD) \
    FIELD(std::string, ToKen)           \
    FIELD(AttributionEventType, EventName)
/// The attribution service's token for an event on one platform.
struct AndroidEvntData {
    RECORD_FIELDS(ANDROID_EVNT_DATA_FIELDS)
};

using IOSEvntData = AndroidEvntData;

#define EVENT_DATA_FIELDS(FIELD)           \
    FIELD(std::string, ToKen)              \
    FIELD(AttributionEventType, EventName) \
    FIELD(std::string, Des) /* sent as the id of a video place */
/// An attribution event in use.
struct EventData {
    RECORD_FIELDS(EVENT_DATA_FIELDS)
};

#define PURCHASING_DATA_FIELDS(FIELD)                         \
    FIELD(std::string, Code)                                  \
    FIELD(std::string, Price)                                 \
    FIELD(ClassEnum::PurchasinType, PurchasinType)            \
    FIELD(int, DiaCount)                                      \
    FIELD(int, SeniorBox)                                     \
    FIELD(int, GoldCount)                                     \
    FIELD(std::string, EquipID) /* item id and level pairs */ \
    FIELD(std::string, GunID)   /* gun id and fragment count pairs */
/// A product. Its two lists are read by `tables::ParsePackItems`.
struct PurchasingData {
    RECORD_FIELDS(PURCHASING_DATA_FIELDS)
};

#define IP_DATA_FIELDS(FIELD)        \
    FIELD(float, CPM0)               \
    FIELD(std::string, country_code) \
    FIELD(std::string, upper_country_code)
/// What a thousand videos earn in a country.
struct IPData {
    RECORD_FIELDS(IP_DATA_FIELDS)
};

#define ITEM_DATA_FIELDS(FIELD)                                               \
    FIELD(std::string, ItemName) /* the name of the pressed node */           \
    FIELD(int, Name)             /* the title, as a number of STR */          \
    FIELD(std::string, RGB)      /* the title's colour: "255,200,60" */       \
    FIELD(std::string, Level)    /* stars */                                  \
    FIELD(std::string, Des)                                                   \
    FIELD(std::string, WeaponDes) /* a number of STR, a colon and a suffix */ \
    FIELD(std::string, EquipDes)                                              \
    FIELD(std::string, Type)                                                  \
    FIELD(std::string, icon)
/// The tooltip of something in a pack.
struct ItemData {
    RECORD_FIELDS(ITEM_DATA_FIELDS)
};
