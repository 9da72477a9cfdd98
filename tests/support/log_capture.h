#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

/// Collects everything that is logged or told to the player while it exists.
class LogCapture {
public:
    LogCapture() {
        logging::SetSink([this](logging::Level, std::string_view line) { lines.emplace_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { logging::SetSink({}); }

    std::vector<std::string> Containing(std::string_view part) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    std::vector<std::string> lines;
};
