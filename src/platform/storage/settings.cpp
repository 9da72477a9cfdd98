/*
 * Turns the JSON text of a settings file into the one `Settings` object that `Get` hands out.
 * `Load` fills a separate object key by key, and the first problem found ends it with a
 * FatalError. The shared object is replaced only at the end, so a refused file leaves it as it
 * was.
 */
#include "platform/storage/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/storage/cipher.h"
#include "platform/storage/files.h"

namespace settings {
namespace {

using Json = nlohmann::json;
/// What is wrong, in words for the player. It never quotes a value, which may be a secret.
using Problem = std::optional<std::string>;

Problem Assign(bool& setting, const std::string& key, const Json& value) {
    if (!value.is_boolean()) return fmt::format("\"{}\" must be true or false", key);
    setting = value.get<bool>();
    return std::nullopt;
}

Problem Assign(std::string& setting, const std::string& key, const Json& value) {
    if (!value.is_string()) return fmt::format("\"{}\" must be a text in quotes", key);
    setting = value.get<std::string>();
    return std::nullopt;
}

Problem ReadKey(Settings& settings, const std::string& key, const Json& value) {
// The macro makes one comparison for each entry of the list, and the member's type picks the
// `Assign` overload. A key that matches none falls through and is refused.
#define READ_SETTING(Type, name, byDefault) \
    if (key == #name) return Assign(settings.name, key, value);
    TREVANOK_SETTINGS(READ_SETTING)
#undef READ_SETTING
    return fmt::format("there is no setting {}", Json(key).dump());
}

Problem ReadAll(Settings& settings, const std::string& text) {
    // With exceptions off, a text that does not parse gives a discarded value, which is no object
    // either.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return "it is not a JSON object";
    for (const auto& [key, value] : json.items()) {
        if (Problem problem = ReadKey(settings, key, value)) return problem;
    }
    // With a key of any other length, the game could not read its own save.
    if (settings.saveKey.size() != cipher::kDesKeySize) return "\"saveKey\" must be eight characters long";
    return std::nullopt;
}

}  // namespace

void Load(const std::filesystem::path& file) {
    // Starts from the defaults, so a key left out does not keep its value from an earlier load.
    Settings loaded;
    if (const auto text = files::Read(file)) {
        if (const Problem problem = ReadAll(loaded, *text))
            throw FatalError(fmt::format("Cannot use {}: {}. Correct the file or delete it.", file.string(), *problem));
    }
    Get() = std::move(loaded);
}

Settings& Get() {
    static Settings current;
    return current;
}

}  // namespace settings
