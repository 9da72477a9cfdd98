#pragma once

#include <string>
#include <string_view>

/// Prepares and inspects the player's record. Each function throws `PlayFailure` for input that makes no sense.
namespace saved_record {

/// Before the game starts: lays the keys of a JSON object over the save in the data folder, or over a new player's
/// record when there is none. The game then completes and repairs it as it does any save.
void Give(std::string_view fields);

/// The JSON of one value of the running game's record, by a path such as "gold" or "weaponDatas.0.lv". A list also
/// has a "length". The empty path is the whole record.
std::string Field(std::string_view path);

/// Whether a JSON value is as `expected`: JSON or bare text, which may follow one of == != < <= > >=.
bool Matches(std::string_view value, std::string_view expected);

}  // namespace saved_record
