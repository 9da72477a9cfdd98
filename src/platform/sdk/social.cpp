/*
 * Logs each call and keeps one flag per run, which Initialise sets.
 */
#include "platform/sdk/social.h"

#include "platform/log.h"
#include "platform/per_run.h"

namespace social {
namespace {

PerRun<bool> initialised;

}  // namespace

bool IsInitialised() {
    return *initialised;
}

// The flag is set first, so `done` already sees IsInitialised() true. An empty `done` would throw.
void Initialise(const std::function<void()>& done) {
    *initialised = true;
    logging::Info("social: started");
    done();
}

void ActivateApp() {
    logging::Info("social: app activated");
}

void LogPurchase(float amount, std::string_view currency, const std::map<std::string, std::string>& parameters) {
    std::string line = fmt::format("{} {}", amount, currency);
    // The map yields parameters sorted by key.
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    logging::Info("social: purchase {}", line);
}

}  // namespace social
