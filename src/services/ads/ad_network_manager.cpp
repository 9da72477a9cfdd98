/*
 * Drives the ad network and reacts to its callbacks. Showing a video stops game time, and closing
 * it, a failed show or the reward starts time again. Interstitials run in a loop of their own: the
 * first is requested on the first frame, and a failed load or a closed ad leads to another request
 * after a wait.
 */
#include "services/ads/ad_network_manager.h"

#include "platform/log.h"
#include "platform/storage/settings.h"
#include "platform/time/game_time.h"
#include "services/ads/reward_dispatch.h"

void AdNetworkManager::OnFirstFrame() {
    logging::Error("AD====》SDK");
    // Registers this object as the listener before the first load, so that a failure of that load
    // can reach OnInterstitialLoadFailed.
    network_->Initialise(settings::Get().appKey, *this);
    logging::Error("初始化");
    LoadInterstitial();
}

void AdNetworkManager::ShowInterstitial() {
    if (network_->IsInterstitialReady()) network_->ShowInterstitial();
}

void AdNetworkManager::ShowVideo() {
    // The request has paused the game already. If the video has expired since, nothing else would resume it.
    const bool ready = IsVideoReady();
    // Readiness is read once, so the time scale and the decision to show cannot disagree.
    game_time::SetScale(ready ? 0 : 1);
    if (ready) network_->ShowVideo();
}

void AdNetworkManager::OnVideoOpened() {
    logging::Info("video opened");
}

void AdNetworkManager::OnVideoClosed() {
    logging::Info("video closed");
    // Resumes the game also when the video was closed without a reward.
    game_time::SetScale(1);
}

void AdNetworkManager::OnVideoAvailabilityChanged(bool available) {
    logging::Info("video availability changed: {}", available);
}

void AdNetworkManager::OnVideoStarted() {
    logging::Info("video started");
}

void AdNetworkManager::OnVideoEnded() {
    logging::Info("video ended");
}

void AdNetworkManager::OnVideoRewarded(int amount, const std::string& name) {
    logging::Info("video rewarded: {} {}", amount, name);
    // The amount and name are only logged; what the player gets depends on the place that asked
    // for the video.
    ads::OnRewardedVideoReceivedRewardEvent();
}

void AdNetworkManager::OnVideoShowFailed(const AdError& error) {
    logging::Info("video show failed: {} {}", error.code, error.description);
    game_time::SetScale(1);
}

void AdNetworkManager::OnVideoClicked() {
    logging::Info("video clicked");
}

void AdNetworkManager::OnInterstitialReady() {
    logging::Info("interstitial ready");
}

void AdNetworkManager::OnInterstitialLoadFailed(const AdError& error) {
    logging::Info("interstitial load failed: {} {}", error.code, error.description);
    // A failed reload ends up here again, so the attempts go on without a limit until one
    // succeeds.
    Start(ReloadInterstitial());
}

void AdNetworkManager::OnInterstitialShowSucceeded() {
    logging::Info("interstitial show succeeded");
}

void AdNetworkManager::OnInterstitialShowFailed(const AdError& error) {
    logging::Info("interstitial show failed: {} {}", error.code, error.description);
}

void AdNetworkManager::OnInterstitialClicked() {
    logging::Info("interstitial clicked");
}

void AdNetworkManager::OnInterstitialOpened() {
    logging::Info("interstitial opened");
}

void AdNetworkManager::OnInterstitialClosed() {
    logging::Info("interstitial closed");
    Start(ReloadInterstitial());
}

Routine AdNetworkManager::ReloadInterstitial() {
    co_await Seconds{kRetrySeconds};
    // Checked after the wait, because an interstitial may have become ready in the meantime.
    if (!network_->IsInterstitialReady()) LoadInterstitial();
}
