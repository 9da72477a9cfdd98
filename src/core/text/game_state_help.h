#pragma once

#include <string>
#include <string_view>

/// Amounts of money as the counters show them. Numbers always use a point.
namespace GameStateHelp {

/// 999 is "999", 1500 is "1.50K"; then "M" and "B".
std::string INTToK(int money);
/// Reads what `INTToK` writes. A text that is no number gives 0.
double STRTOINT(std::string_view money);
/// Cash is kept in hundredths: 5 is "0.05".
std::string INTTOFloatStr(int cash);

}  // namespace GameStateHelp
