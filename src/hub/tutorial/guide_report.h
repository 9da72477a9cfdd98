#pragma once

#include <string>

#include "services/attribution/attribution_event_manager.h"

/// Tells the attribution service how far a new player has got.
inline void ReportGuideStep(std::string id, std::string name) {
    AttributionEventManager::AttributionEvent(AttributionEventType::guide_step,
                                              {{"id", std::move(id)}, {"name", std::move(name)}});
}
