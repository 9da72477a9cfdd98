#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Component;

/// Stands in for an attribution service. It sends nothing and writes what it is told to the log, tokens aside, in
/// lines that begin with "attribution:".
namespace attribution {

using Parameters = std::vector<std::pair<std::string, std::string>>;

enum class Environment { Sandbox, Production };
enum class LogLevel { Verbose, Info, Error, Suppress };

struct Options {
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeepLink = true;
};

struct Event {
    std::string token;
    std::string label;  ///< What the log calls it.
    Parameters callbackParameters;
};

/// In the next frame `onAttributionChanged` gets the name of the network that brought the player, which is the setting
/// `attributionNetwork`; unless `owner` is gone by then.
void Start(Component& owner, const std::string& appToken, const Options& options,
           std::function<void(const std::string& network)> onAttributionChanged);

/// Logged as "attribution: label key=value key=value".
void Track(const Event& event);

}  // namespace attribution
