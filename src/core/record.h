#pragma once

#include <string_view>
#include <type_traits>

// A record lists its fields once; declaring, reading and writing them all come from that list.
//
//     #define CRATE_FIELDS(FIELD)      (each line but the last ends in a backslash)
//         FIELD(int, count)
//         FIELD(float, weight, 2.5f)
//         FIELD(std::vector<int>, slots, 0, 0, 0)
//     struct Crate {
//         RECORD_FIELDS(CRATE_FIELDS)
//     };
//
// Whatever follows a field's name goes between the braces of its initialiser. A type with a comma needs an alias, and
// a field named like its type needs the type qualified: FIELD(::RankData, RankData).

#define RECORD_DECLARE_FIELD(Type, name, ...) Type name{__VA_ARGS__};
#define RECORD_VISIT_FIELD(Type, name, ...) visit(std::string_view{#name}, record.name);

/// Declares the fields of `LIST` in the enclosing struct and makes them available to `ForEachField`.
#define RECORD_FIELDS(LIST)                                 \
    LIST(RECORD_DECLARE_FIELD)                              \
    using IsRecord = void;                                  \
    template <typename Self, typename Visitor>              \
    static void VisitFields(Self& record, Visitor& visit) { \
        LIST(RECORD_VISIT_FIELD)                            \
    }

template <typename T>
concept Record = requires {
    typename std::remove_cvref_t<T>::IsRecord;
};

/// Calls `visit(std::string_view name, auto& field)` for every field, in the order of the list.
template <Record T, typename Visitor>
void ForEachField(T& record, Visitor&& visit) {
    T::VisitFields(record, visit);
}
