#include "platform/storage/key_value_store.h"

#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace prefs {
namespace {

using Value = std::variant<int, std::string>;

struct Store {
    files::Path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    /// The file is there but could not be read: it is never written over.
    bool unreadable = false;
};

Store ReadStore(const files::Path& file) {
    Store store{file};
    const auto text = files::Read(file);
    if (!text) return store;

    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        logging::Tell("{} is damaged; it is kept as {}.", file.string(), files::SetAside(file).filename().string());
        return store;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) store.values[key] = value.get<int>();
        if (value.is_string()) store.values[key] = value.get<std::string>();
    }
    return store;
}

files::Path StoreFile() {
    return files::DataFolder() / "prefs.json";
}

/// Whichever store was read last.
Store& Loaded() {
    static Store store;
    return store;
}

/// The store of the current data folder. Throws FatalError, once, for a file that cannot be read.
Store& Current() {
    Store& store = Loaded();
    const files::Path file = StoreFile();
    if (store.file == file) return store;
    try {
        store = ReadStore(file);
    } catch (const FatalError&) {
        store = Store{.file = file, .unreadable = true};
        throw;
    }
    return store;
}

template <typename T>
const T* Find(std::string_view key) {
    const auto& values = Current().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Value value) {
    Store& store = Current();
    // A value set again as it was is no change, and costs no write.
    const auto [entry, added] = store.values.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    store.changed = true;
}

}  // namespace

bool Has(std::string_view key) {
    return Current().values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteAll() {
    Store& store = Current();
    store.changed |= !store.values.empty();
    store.values.clear();
}

void Load() {
    Loaded() = Store{};
    Current();
}

void Save() {
    if (const auto write = Unsaved()) Loaded().changed = !files::Write(write->file, write->content);
}

std::optional<files::Written> Unsaved() {
    // Never reads: it runs at quit, also after a start that failed on this very file.
    const Store& store = Loaded();
    if (store.file != StoreFile() || store.unreadable || !store.changed) return std::nullopt;
    auto json = nlohmann::json::object();
    for (const auto& entry : store.values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    return files::Written{store.file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)};
}

void Saved() {
    Loaded().changed = false;
}

}  // namespace prefs
