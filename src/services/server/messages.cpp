#include "services/server/messages.h"

#include "core/save/record_json.h"
#include "platform/ui/text_layout.h"

namespace messages {
namespace {

/// `required` are JSON pointers.
template <Record T>
std::optional<T> Read(std::string_view body, std::initializer_list<const char*> required) {
    const auto json = record_json::ParseObject(body);
    T reply;
    if (!json || !record_json::Read(*json, reply)) return std::nullopt;
    const auto isPresent = [&](const char* path) { return json->contains(nlohmann::json::json_pointer(path)); };
    if (!std::ranges::all_of(required, isPresent)) return std::nullopt;
    return reply;
}

}  // namespace

std::string Write(const Stage& stage) {
    return "{\"stage\":" + IOhelper::ObjToString(stage) + "}";
}

std::string Write(const PlayrData& player) {
    return IOhelper::ObjToString(player);
}

std::optional<T_LoadData> ReadConfiguration(std::string_view body) {
    return Read<T_LoadData>(body, {"/configure/CrossPromote"});
}

std::optional<ClassEnum::RankData> ReadLeaderboard(std::string_view body) {
    // The names are typed by players: one that is not UTF-8 must not cost everyone the list.
    return Read<ClassEnum::RankData>(utf8::Encode(utf8::Decode(body)), {"/user_rank_data", "/rank_data"});
}

std::optional<IpAndCountry> ReadCountry(std::string_view body) {
    return Read<IpAndCountry>(body, {"/country"});
}

}  // namespace messages
