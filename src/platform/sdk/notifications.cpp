/*
 * Turns each call into one log line; no schedule is kept, so cancelling has nothing to clear.
 */
#include "platform/sdk/notifications.h"

#include "platform/log.h"

namespace notifications {

void Schedule(std::string_view message, DateTime when, bool repeatDaily) {
    logging::Info("notification: {} {}: {}", repeatDaily ? "daily from" : "at", when.ToString(), message);
}

void CancelAll() {
    logging::Info("notification: all cancelled");
}

}  // namespace notifications
