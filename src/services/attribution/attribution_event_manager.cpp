#include "services/attribution/attribution_event_manager.h"

#include <algorithm>

#include "core/tables/data.h"

void AttributionEventManager::AttributionEvent(AttributionEventType id, attribution::Parameters pairs) {
    const auto& rows = Data::GetEventDatas();
    const auto row = std::ranges::find(rows, id, &EventData::EventName);
    if (row != rows.end()) attribution::Track({row->ToKen, std::string(EnumName(id)), std::move(pairs)});
}
