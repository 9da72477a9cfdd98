/*
 * Shortens amounts of money for display and reads them back, without keeping state. The short form
 * holds two decimals, so reading it gives a rounded amount: 1234 becomes "1.23K" and then 1230.
 */
#include "core/text/game_state_help.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include <fmt/core.h>

namespace GameStateHelp {
namespace {

struct Suffix {
    char letter;
    float multiplier;
};

constexpr std::array<Suffix, 8> kSuffixes{
    {{'K', 1e3f}, {'M', 1e6f}, {'B', 1e9f}, {'T', 1e12f}, {'P', 1e15f}, {'E', 1e18f}, {'Z', 1e21f}, {'Y', 1e24f}}};

double NumberOrZero(std::string_view text) {
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::string INTToK(int money) {
    if (money < 1'000) return std::to_string(money);
    if (money < 1'000'000) return fmt::format("{:.2f}K", money * 1e-3);
    // Compared as a float, 999'999'999 rounds up to 1e9 and becomes "1.00B", not "1000.00M".
    if (static_cast<float>(money) < 1e9f) return fmt::format("{:.2f}M", money * 1e-6);
    return fmt::format("{:.2f}B", money * 1e-9);
}

double STRTOINT(std::string_view money) {
    for (const auto [letter, multiplier] : kSuffixes) {
        if (money.find(letter) == std::string_view::npos) continue;
        // The letter is taken to be the last character: "1.50K" leaves "1.50", times 1000.
        money.remove_suffix(1);
        return NumberOrZero(money) * multiplier;
    }
    return NumberOrZero(money);
}

std::string INTTOFloatStr(int cash) {
    // Widened first, so the lowest int has an absolute value too. The sign is written apart
    // because -5 / 100 is 0.
    const long long hundredths = std::llabs(cash);
    return fmt::format("{}{}.{:02}", cash < 0 ? "-" : "", hundredths / 100, hundredths % 100);
}

}  // namespace GameStateHelp
