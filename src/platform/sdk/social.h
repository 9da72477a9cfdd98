#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Stands in for a social network's app events. It sends nothing and writes to the log.
namespace social {

bool IsInitialised();
/// Calls `done` before it returns.
void Initialise(const std::function<void()>& done);
void ActivateApp();
void LogPurchase(float amount, std::string_view currency, const std::map<std::string, std::string>& parameters);

}  // namespace social
