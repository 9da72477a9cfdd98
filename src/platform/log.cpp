#include "platform/log.h"

#include <cstdio>

namespace logging {
namespace {

bool isEnabled = true;
bool isVerbose = false;
Sink currentSink;

std::string_view Label(Level level) {
    switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: break;
    }
    return "error";
}

void Print(std::string_view label, std::string_view line) {
    const std::string text = fmt::format("{}: {}\n", label, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (currentSink) {
        currentSink(level, fmt::vformat(format, arguments));
    } else if (isEnabled || isVerbose) {
        Print(Label(level), fmt::vformat(format, arguments));
    }
}

void TellLine(std::string_view line) {
    if (currentSink) {
        currentSink(Level::Error, line);
    } else {
        Print("trevanok", line);
    }
}

}  // namespace logging
