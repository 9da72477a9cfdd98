#pragma once

#include "core/tables/attribution_event_type.h"
#include "platform/sdk/attribution.h"

/// Reports the game's events to the attribution service.
class AttributionEventManager {
public:
    /// As in `AttributionEvent(AttributionEventType::ad, {{"id", place}, {"type", "1"}})`. A kind that has no row in
    /// the event table is not sent.
    static void AttributionEvent(AttributionEventType id, attribution::Parameters pairs);
    static void EventNoPram(AttributionEventType id) { AttributionEvent(id, {}); }
};
