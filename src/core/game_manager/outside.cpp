/*
 * Connects the game manager with ads, attribution, the log server, push messages and deep links.
 * StartServices runs at start-up and, for a player still on wave 1, begins the deep link query, in
 * which GetDeepLink and ReceiveURI take turns until a link arrives or the attempts run out.
 * ShowRewardAd and ShowIntersAd stop game time before the ad appears and do not restart it
 * themselves.
 */
#include "core/game_manager/game_manager.h"
#include "core/save/player_info.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/sdk/deep_link.h"
#include "platform/sdk/social.h"
#include "platform/time/game_time.h"
#include "services/ads/ad_manager.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/notifications/ios_push.h"
#include "services/server/log_server_manager.h"

// The one file of the core that calls up into the services.

namespace {

constexpr double kLongPauseMinutes = 10;
constexpr float kDeepLinkDelaySeconds = 2;
constexpr int kMaxDeepLinkQueries = 6;

// Null while there is no AdManager, so a caller that has not asked IsVideoReady first must test
// the result.
IAdManager* Adapter() {
    const AdManager* selector = AdManager::Instance();
    return selector ? selector->AdPlayer : nullptr;
}

}  // namespace

void GameMananger::StartServices() {
    if (social::IsInitialised()) {
        social::ActivateApp();
    } else {
        // Activation is handed over as a callback here, because the SDK is not initialised yet.
        social::Initialise(social::ActivateApp);
    }
    GetNode().Add<IOSPush>();
    if (playerInfo->wave == 1) Start(GetDeepLink());
    AttributionEventManager::AttributionEvent(AttributionEventType::open,
                                              {{"other_int1", std::to_string(playerInfo->cash)}});
}

void GameMananger::ReportHeroChain() {
    LogServerManager::LogStringEvent("进入Hero关卡");
}

void GameMananger::ReportPower() {
    LogServerManager::ModeifiScore();
}

void GameMananger::ShowRewardAd(AdPlace ad) {
    WhitchAds = ad;
    // The task counts the request, so that it can be finished where no video is to be had.
    ++playerInfo->Task_TodayWatchAdCount;
    if (AdManager::IsVideoReady()) {
        game_time::SetScale(0);
        Adapter()->ShowVideo();
    } else {
        ShowTips(STR::Ad_Hit);
        ComputeMissison();
    }
}

void GameMananger::ShowIntersAd() {
    if (!AdManager::IsVideoReady()) return;

    game_time::SetScale(0);
    Adapter()->ShowInterstitial();
    logging::Error("看激励视频一次");
    AddADCount();
    AttributionEventManager::AttributionEvent(AttributionEventType::ad, {{"id", "插屏"}, {"type", "0"}});
}

void GameMananger::ShowInterAdRandom() {
    if (Adapter()) Adapter()->ShowInterstitial();
}

void GameMananger::AddADCount() {
    logging::Error("看了广告一次");
    // The count goes up even without an AdManager. Once it has reached the threshold, each further
    // ad reports again for as long as _adcount is not reset.
    if (++playerInfo->_adcount >= kAdsPerReport && AdManager::Instance()) AdManager::Instance()->synchronousIp();
}

void GameMananger::LoadVideoAfterLongPause() {
    // An empty time means there is no pause to measure, so this must be ruled out before the text
    // is read as a time.
    if (BackgroundTime.empty() || !Adapter()) return;
    // A pause of exactly ten minutes is not yet long enough.
    if (calendar::SinceUtc(BackgroundTime).TotalMinutes() > kLongPauseMinutes) Adapter()->LoadVideo();
}

bool GameMananger::GetIsPackB() const {
    return playerInfo->isPackB;
}

void GameMananger::SetIsPackB() {
    // The exchange returns the old value, so the event goes out only when the flag turns from
    // false to true, however many links arrive.
    if (!std::exchange(playerInfo->isPackB, true)) AttributionEventManager::EventNoPram(AttributionEventType::packb);
}

Routine GameMananger::GetDeepLink() {
    co_await Seconds{kDeepLinkDelaySeconds};
    // Counted before the request, so the answer is judged with its own query included: after the
    // sixth empty answer 6 < 6 fails and the asking ends, at least twelve seconds after it began.
    ++_GetDeepLinkCount;
    deep_link::Request(*this, [this](const std::string& uri) { ReceiveURI(uri); });
}

void GameMananger::ReceiveURI(const std::string& uri) {
    if (!uri.empty()) {
        AttributionEventManager::AttributionEvent(AttributionEventType::deeplink, {{"link", uri}, {"order_id", uri}});
        SetIsPackB();
    } else if (_GetDeepLinkCount < kMaxDeepLinkQueries) {
        Start(GetDeepLink());
    }
}

bool GameMananger::ComputeNetwork() const {
    return device::IsOnline();
}
