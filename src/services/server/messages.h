#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/record.h"
#include "core/tables/rank_records.h"

// What is said to our servers and back. Field names are the JSON keys, in the order they are sent.

/// The custom values of a level result, of which this game has none.
struct ZiDingYi {
    using IsRecord = void;
    static void VisitFields(auto&, auto&) {}
};

#define STAGE_FIELDS(FIELD)                            \
    FIELD(std::string, sid)                            \
    FIELD(std::string, uid)                            \
    FIELD(std::string, app_name)                       \
    FIELD(std::string, uid_field)                      \
    FIELD(std::int64_t, created) /* in Unix seconds */ \
    FIELD(std::string, phone_platform)                 \
    FIELD(std::string, stage_version)                  \
    FIELD(int, time) /* seconds spent in the level */  \
    FIELD(int, result)                                 \
    FIELD(ZiDingYi, custom)
/// The result of a level.
struct Stage {
    RECORD_FIELDS(STAGE_FIELDS)
};

#define PLAYR_DATA_FIELDS(FIELD)  \
    FIELD(std::string, app)       \
    FIELD(std::string, device_id) \
    FIELD(std::string, rank_name) \
    FIELD(std::string, score)     \
    FIELD(std::string, name)      \
    FIELD(std::string, avatar)    \
    FIELD(std::string, country)
/// Who asks for the leaderboard.
struct PlayrData {
    RECORD_FIELDS(PLAYR_DATA_FIELDS)
};

#define T_DATA_FIELDS(FIELD) FIELD(int, CrossPromote) /* the level from which the promotion link shows */
/// What can be configured online.
struct T_Data {
    RECORD_FIELDS(T_DATA_FIELDS)
};

#define T_LOAD_DATA_FIELDS(FIELD) FIELD(T_Data, configure)
/// The reply to the request for the online configuration.
struct T_LoadData {
    RECORD_FIELDS(T_LOAD_DATA_FIELDS)
};

#define IP_AND_COUNTRY_FIELDS(FIELD) \
    FIELD(std::string, ip)           \
    FIELD(std::string, country) /* two capitals */
/// The reply of the country lookup.
struct IpAndCountry {
    RECORD_FIELDS(IP_AND_COUNTRY_FIELDS)
};

namespace messages {

std::string Write(const Stage& stage);
std::string Write(const PlayrData& player);

// Each gives nothing for a body that is not JSON, holds a wrong type, or lacks what the game came for.
std::optional<T_LoadData> ReadConfiguration(std::string_view body);
std::optional<ClassEnum::RankData> ReadLeaderboard(std::string_view body);
std::optional<IpAndCountry> ReadCountry(std::string_view body);

}  // namespace messages
