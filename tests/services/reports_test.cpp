#include "core/tables/data.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/services_fixture.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Reports = ServicesTest;

TEST_F(Reports, AnEventKeepsItsPairsInOrderAndNeedsARow) {
    StartGame();
    log.lines.clear();
    Data::GetEventDatas() = {{"secret", AttributionEventType::stage_start}};
    AttributionEventManager::AttributionEvent(AttributionEventType::stage_start, {{"other_int1", "5"}, {"id", "2"}});
    AttributionEventManager::EventNoPram(AttributionEventType::TaskButton);
    EXPECT_THAT(log.lines, ElementsAre("attribution: stage_start other_int1=5 id=2"));
}

TEST_F(Reports, GoingToTheBackgroundAsksForTwoDailyReminders) {
    StartGame();
    application->SetPaused(true);
    application->SetPaused(false);
    EXPECT_THAT(log.Containing("notification:"),
                ElementsAre(StartsWith("notification: daily from 03/01/2026 12:00:00"),
                            StartsWith("notification: daily from 03/01/2026 20:00:00")));
}

}  // namespace
