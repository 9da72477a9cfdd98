#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

// The developers' log, written to standard error. No key or token may go into it.

namespace logging {

enum class Level { Info, Warning, Error };

/// On until the game switches it off.
void SetEnabled(bool enabled);
/// Keeps the log on whatever `SetEnabled` says.
void SetVerbose(bool verbose);

/// Takes every line in place of standard error, also while the log is off. An empty sink puts things back.
using Sink = std::function<void(Level level, std::string_view line)>;
void SetSink(Sink sink);

void Write(Level level, fmt::string_view format, fmt::format_args arguments);
void TellLine(std::string_view line);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// One plain line for the player on standard error, shown even while the log is off.
template <typename... Args>
void Tell(fmt::format_string<Args...> format, Args&&... args) {
    TellLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace logging
