/*
 * Writes and reads the player's record as JSON, so that fields can be named by text. Give merges
 * fields into a record and stores it, Field walks a dotted path through the running game's record,
 * and Matches compares a value with an expectation. Member is the one place that resolves a key,
 * for objects and lists alike.
 */
#include "playtest/saved_record.h"

#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/save/new_player.h"
#include "core/save/save_file.h"
#include "core/save/save_manager.h"
#include "core/tables/cell_formats.h"
#include "core/tables/constant.h"
#include "core/text/my_game.h"
#include "playtest/driver.h"

namespace saved_record {
namespace {

using Json = nlohmann::ordered_json;

Json Parse(std::string_view text) {
    // Bad text gives a discarded value and no exception; Give and Matches test for that
    // themselves.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

Json Member(const Json& parent, const std::string& key) {
    if (parent.is_object() && parent.contains(key)) return parent[key];
    if (parent.is_array()) {
        if (key == "length") return parent.size();
        const auto index = tables::ParseNumber<int>(key);
        if (index && *index >= 0 && *index < std::ssize(parent)) return parent[*index];
    }
    throw PlayFailure(fmt::format("the record has no \"{}\" there", key));
}

/// Takes the comparison off the front of `expected`.
std::string_view TakeComparison(std::string_view& expected) {
    // The two-character signs must come first: with "<" ahead of "<=", the text "<=5" would leave
    // "=5" behind.
    for (const std::string_view comparison : {"==", "!=", "<=", ">=", "<", ">"}) {
        if (!expected.starts_with(comparison)) continue;
        // When nothing but blanks follows the sign, the search finds no position, and the minimum
        // then removes just what is there.
        expected.remove_prefix(std::min(expected.find_first_not_of(' ', comparison.size()), expected.size()));
        return comparison;
    }
    return "==";
}

}  // namespace

void Give(std::string_view fields) {
    const Json given = Parse(fields);
    if (!given.is_object()) throw PlayFailure("the fields must be a JSON object");

    MyGame::Create();
    const PlayerInfo base = IOhelper::GteData(Constant::SavePaht()).value_or(save::NewPlayer());
    const Json known = Parse(save::ToJson(base));
    // Called only for its exception: a key the record does not have stops the run before anything
    // is written.
    for (const auto& field : given.items()) Member(known, field.key());
    IOhelper::SetData(Constant::SavePaht(), save::FromJson(fields, base).value());
}

std::string Field(std::string_view path) {
    Json value = Parse(save::ToJson(SavedPlayer()));
    // An empty path splits into no keys at all, which leaves the whole record.
    for (const auto key : std::views::split(path, '.')) value = Member(value, {key.begin(), key.end()});
    return value.dump();
}

bool Matches(std::string_view value, std::string_view expected) {
    const std::string_view comparison = TakeComparison(expected);
    const Json actual = Parse(value);
    Json wanted = Parse(expected);
    // Bare text such as Ann is no JSON and is taken as a string. So is 7 when the actual value is
    // the string "7".
    if (wanted.is_discarded() || (actual.is_string() && !wanted.is_string())) wanted = expected;

    if (comparison == "==") return actual == wanted;
    if (comparison == "!=") return actual != wanted;
    if (!actual.is_number() || !wanted.is_number()) throw PlayFailure("only numbers have an order");
    // Equality is settled first, so the last line needs only the direction: 3 against ">=5" is
    // less, the sign is not "<", and the answer is false.
    if (actual == wanted) return comparison.ends_with('=');
    return (actual < wanted) == comparison.starts_with('<');
}

}  // namespace saved_record
