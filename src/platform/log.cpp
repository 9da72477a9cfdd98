#include "platform/log.h"

#include <algorithm>
#include <cstdint>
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

/// Longer than any line the game writes of its own; a server's reply or a name from outside may be far longer.
constexpr std::size_t kLongestLine = 1000;

/// The length of the UTF-8 letter at the start of `text`, or 0 when its bytes are not one.
std::size_t LetterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    std::uint32_t letter = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        letter = letter << 6 | (byte(i) & 0x3F);
    }
    // Overlong forms, the halves of UTF-16 pairs and what lies past the last letter are no letters.
    constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (letter < kShortest[length] || (letter >= 0xD800 && letter < 0xE000) || letter > 0x10FFFF) return 0;
    return length;
}

/// The line as it may reach a terminal: text from outside (a server's reply, a name) could otherwise set the
/// terminal's title or colours, or start a line of its own that reads as the game's. Control characters, bytes that
/// are no UTF-8 and the backslash are written as escapes, and a line too long is cut short.
std::string Clean(std::string_view line) {
    std::string clean;
    clean.reserve(std::min(line.size(), kLongestLine) + 16);
    std::size_t at = 0;
    while (at < line.size() && clean.size() < kLongestLine) {
        const std::size_t length = LetterLength(line.substr(at));
        const auto byte = static_cast<unsigned char>(line[at]);
        // C1 controls are two bytes long: 0xC2 0x80 to 0xC2 0x9F.
        const bool control = length == 1
                                 ? byte < 0x20 || byte == 0x7F
                                 : length == 2 && byte == 0xC2 && static_cast<unsigned char>(line[at + 1]) < 0xA0;
        if (length == 1 && byte == '\\') {
            clean += "\\\\";
        } else if (length == 1 && byte == '\n') {
            clean += "\\n";
        } else if (length == 0 || control) {
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i)
                clean += fmt::format("\\x{:02X}", static_cast<unsigned char>(line[at + i]));
        } else {
            clean.append(line.substr(at, length));
        }
        at += std::max<std::size_t>(length, 1);
    }
    if (at < line.size()) clean += fmt::format(" [{} bytes more]", line.size() - at);
    return clean;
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
        currentSink(level, Clean(fmt::vformat(format, arguments)));
    } else if (isEnabled || isVerbose) {
        Print(Label(level), Clean(fmt::vformat(format, arguments)));
    }
}

void TellLine(std::string_view line) {
    if (currentSink) {
        currentSink(Level::Error, Clean(line));
    } else {
        Print("trevanok", Clean(line));
    }
}

}  // namespace logging
