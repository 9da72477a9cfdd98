/*
 * Writes the start and each tracked event as a log line, and answers the start through a routine
 * that runs on `owner`.
 */
#include "platform/sdk/attribution.h"

#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/sdk/late_answer.h"
#include "platform/storage/settings.h"

namespace attribution {

void Start(Component& owner, const std::string& appToken, const Options& options,
           std::function<void(const std::string& network)> onAttributionChanged) {
    logging::Info("attribution: started in {}, {} an app token",
                  options.environment == Environment::Sandbox ? "the sandbox" : "production",
                  appToken.empty() ? "without" : "with");
    // The setting is read now, not when the answer is delivered.
    owner.Start(AnswerLater(std::move(onAttributionChanged), settings::Get().attributionNetwork));
}

void Track(const Event& event) {
    if (event.token.empty()) {
        logging::Warning("attribution: dropped {}, which has no token", event.label);
        return;
    }
    std::string line = event.label;
    // Parameters keep their given order, repeated keys included: label "level" with stage 3 logs
    // "attribution: level stage=3".
    for (const auto& [key, value] : event.callbackParameters) line += fmt::format(" {}={}", key, value);
    logging::Info("attribution: {}", line);
}

}  // namespace attribution
