#pragma once

#include <optional>

#include "core/record.h"

namespace Clone {

/// A record holds its lists and nested records by value, so no change to the copy reaches the source.
template <Record T>
std::optional<T> DeepCopy(const T* source) {
    if (!source) return std::nullopt;
    return *source;
}

}  // namespace Clone
