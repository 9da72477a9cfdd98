#pragma once

#include <string>
#include <vector>

#include "core/record.h"

// The rank server's reply. Field names are its keys; `avatar` names a flag.

namespace ClassEnum {

#define OWN_RANK_FIELDS(FIELD)    \
    FIELD(std::string, device_id) \
    FIELD(std::string, avatar)    \
    FIELD(std::string, name)      \
    FIELD(std::string, score)     \
    FIELD(std::string, rank)
/// The player's own entry.
struct mData {
    RECORD_FIELDS(OWN_RANK_FIELDS)
};

#define PLAYER_RANK_FIELDS(FIELD) \
    FIELD(std::string, device_id) \
    FIELD(std::string, avatar)    \
    FIELD(std::string, name)      \
    FIELD(std::string, score)
/// A row of the leaderboard.
struct PlayerRank {
    RECORD_FIELDS(PLAYER_RANK_FIELDS)
};

#define RANK_REPLY_FIELDS(FIELD) \
    FIELD(mData, user_rank_data) \
    FIELD(std::vector<PlayerRank>, rank_data)
/// The leaderboard.
struct RankData {
    RECORD_FIELDS(RANK_REPLY_FIELDS)
};

}  // namespace ClassEnum
