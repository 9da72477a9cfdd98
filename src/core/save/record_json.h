#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/record.h"
#include "core/rules/saturating.h"

// Records as JSON, with their field names as keys. Slow to compile: include it only in source files that need it.

namespace record_json {

template <typename T>
inline constexpr bool kIsVector = false;
template <typename Element>
inline constexpr bool kIsVector<std::vector<Element>> = true;

template <typename T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (Record<T>) {
        auto object = nlohmann::ordered_json::object();
        ForEachField(value,
                     [&](std::string_view name, const auto& field) { object[std::string(name)] = Write(field); });
        return object;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else {
        auto array = nlohmann::ordered_json::array();
        for (const auto& element : value) array.push_back(Write<typename T::value_type>(element));
        return array;
    }
}

// Each `Read` takes what fits, leaves the rest of `value` as it was, and says whether everything fitted. A key that is
// absent or unknown is no misfit.

inline bool Read(const nlohmann::json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

// A number past what the field can hold is taken at the nearest one it can, and is a misfit.

inline bool Read(const nlohmann::json& json, int& value) {
    if (!json.is_number()) return false;
    const double number = json.get<double>();
    value = SaturateToInt(number);
    return value == std::trunc(number);
}

inline bool Read(const nlohmann::json& json, float& value) {
    constexpr double kLimit = std::numeric_limits<float>::max();
    if (!json.is_number()) return false;
    const double number = json.get<double>();
    value = static_cast<float>(std::clamp(number, -kLimit, kLimit));
    return std::abs(number) <= kLimit;
}

inline bool Read(const nlohmann::json& json, std::string& value) {
    if (json.is_string()) value = json.get<std::string>();
    return json.is_string();
}

template <typename T>
bool Read(const nlohmann::json& json, T& value) {
    bool fits = true;
    if constexpr (Record<T>) {
        if (!json.is_object()) return false;
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) fits &= Read(*found, field);
        });
    } else {
        if (!json.is_array()) return false;
        if constexpr (kIsVector<T>) value.resize(json.size());
        for (std::size_t i = 0; i < std::min(json.size(), value.size()); ++i) {
            typename T::value_type element{};
            fits &= Read(json[i], element);
            value[i] = std::move(element);
        }
    }
    return fits;
}

/// Nothing unless the text is a JSON object. It is read with sorted keys: the ordered kind copies its members as it
/// grows, and a copy of a deeply nested one would overflow the stack.
inline std::optional<nlohmann::json> ParseObject(std::string_view text) {
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

}  // namespace record_json

namespace IOhelper {

/// One line with no white space, keys in the order of the fields. Bytes that are not UTF-8 are replaced.
template <Record T>
std::string ObjToString(const T& data) {
    return record_json::Write(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Absent keys keep their initial values. Nothing for a text that is no JSON object or holds a value of a wrong type.
template <Record T>
std::optional<T> StringToObj(std::string_view data) {
    const auto json = record_json::ParseObject(data);
    T record;
    if (!json || !record_json::Read(*json, record)) return std::nullopt;
    return record;
}

}  // namespace IOhelper
