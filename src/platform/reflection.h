#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

// Names of enumerators, taken from the one place where they are declared.

namespace reflection {

constexpr std::size_t CountNames(std::string_view list) {
    std::size_t count = 1;
    for (const char letter : list) count += letter == ',';
    return count;
}

/// Splits "A = 3, B, C" into "A", "B", "C".
template <std::size_t kCount>
constexpr std::array<std::string_view, kCount> SplitNames(std::string_view list) {
    std::array<std::string_view, kCount> names;
    for (auto& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find_first_of(", ="));
        list.remove_prefix(std::min(list.find(','), list.size()));
    }
    return names;
}

}  // namespace reflection

/// Declares `enum class Type` whose values count up from `first`, and makes its names available to `EnumName`,
/// `ParseEnum` and `EnumValues`. For use at namespace scope: `NAMED_ENUM(Fruit, 100, Apple, Pear);`
#define NAMED_ENUM(Type, first, firstName, ...)                                                      \
    enum class Type : int { firstName = first, __VA_ARGS__ };                                        \
    constexpr int FirstEnumValue(Type) {                                                             \
        return first;                                                                                \
    }                                                                                                \
    inline const auto& EnumNames(Type) {                                                             \
        static constexpr std::string_view kList = #firstName ", " #__VA_ARGS__;                      \
        static constexpr auto kNames = reflection::SplitNames<reflection::CountNames(kList)>(kList); \
        return kNames;                                                                               \
    }                                                                                                \
    static_assert(true)

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

template <NamedEnum E>
inline constexpr std::size_t kEnumCount = std::tuple_size_v<std::remove_cvref_t<decltype(EnumNames(E{}))>>;

/// Empty for a number that is no value of the enumeration.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(static_cast<long long>(value) - FirstEnumValue(value));
    return index < kEnumCount<E> ? EnumNames(value)[index] : std::string_view{};
}

template <NamedEnum E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
    std::array<E, kEnumCount<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(FirstEnumValue(E{}) + static_cast<int>(i));
    return values;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : EnumValues<E>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}
