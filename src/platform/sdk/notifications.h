#pragma once

#include <string_view>

#include "platform/time/date_time.h"

/// Stands in for the device's local notifications. It shows nothing and writes to the log.
namespace notifications {

void Schedule(std::string_view message, DateTime when, bool repeatDaily);
void CancelAll();

}  // namespace notifications
