/*
 * Shows ad cards and turns their signals into listener callbacks. A show request is either refused
 * with a single failure callback or sets a showing flag, opens a card and connects to it; closing
 * the card clears the flag and reports. An interstitial has to be fetched before each show, while
 * a video needs only a listener and the setting.
 */
#include "platform/sdk/ad_network.h"

#include "platform/log.h"
#include "platform/sdk/ad_card.h"
#include "platform/storage/settings.h"

namespace {

const AdError kNoAds{1, "There are no ads to show"};
const AdError kCannotShow{2, "The ad could not be shown"};

}  // namespace

void AdNetwork::Initialise(const std::string& appKey, AdListener& listener) {
    logging::Info("ads: started {} an application key", appKey.empty() ? "without" : "with");
    listener_ = &listener;
}

void AdNetwork::SetApplicationPaused(bool paused) {
    logging::Info("ads: application {}", paused ? "paused" : "resumed");
}

bool AdNetwork::IsVideoAvailable() const {
    return HasAds() && !showingVideo_;
}

void AdNetwork::ShowVideo() {
    if (!listener_) return;
    // The exchange stands first so that any attempt uses up `failNextShow`, even one that would
    // have failed anyway.
    if (std::exchange(failNextShow, false) || !IsVideoAvailable() || showingInterstitial_)
        return listener_->OnVideoShowFailed(kCannotShow);

    // Set before the callbacks, so a ShowVideo from within OnVideoOpened is refused.
    showingVideo_ = true;
    AdCard& card = OpenCard();
    card.onClicked.Add(*this, [this] { listener_->OnVideoClicked(); });
    card.onClosed.Add(*this, [this](bool watched) { FinishVideo(watched); });
    card.PlayAsVideo();
    listener_->OnVideoOpened();
    listener_->OnVideoStarted();
}

bool AdNetwork::IsInterstitialReady() const {
    return HasAds() && interstitialLoaded_;
}

void AdNetwork::ShowInterstitial() {
    if (!listener_) return;
    if (std::exchange(failNextShow, false) || !IsInterstitialReady() || showingVideo_ || showingInterstitial_)
        return listener_->OnInterstitialShowFailed(kCannotShow);

    // One fetch pays for one show.
    interstitialLoaded_ = false;
    showingInterstitial_ = true;
    AdCard& card = OpenCard();
    card.onClicked.Add(*this, [this] { listener_->OnInterstitialClicked(); });
    card.onClosed.Add(*this, [this](bool) {
        // Cleared before the listener hears of it, so that it may show another ad from the
        // callback.
        showingInterstitial_ = false;
        listener_->OnInterstitialClosed();
    });
    listener_->OnInterstitialOpened();
    listener_->OnInterstitialShowSucceeded();
}

bool AdNetwork::HasAds() const {
    return listener_ && settings::Get().adsAvailable;
}

void AdNetwork::AnnounceAvailability() {
    const bool available = IsVideoAvailable();
    // Without a listener `available` is false, which equals the initial announced value, so the
    // null pointer is not reached.
    if (std::exchange(announcedAvailable_, available) != available) listener_->OnVideoAvailabilityChanged(available);
}

Routine AdNetwork::FetchInterstitial() {
    co_await NextFrame{};
    interstitialLoaded_ = HasAds();
    if (interstitialLoaded_) {
        listener_->OnInterstitialReady();
    } else if (listener_) {
        listener_->OnInterstitialLoadFailed(kNoAds);
    }
}

AdCard& AdNetwork::OpenCard() {
    return GetNode().Instantiate(cardTemplate_).At<AdCard>("");
}

// A watched video reports ended, rewarded, closed; one cut short reports only closed.
void AdNetwork::FinishVideo(bool watched) {
    showingVideo_ = false;
    if (watched) {
        listener_->OnVideoEnded();
        listener_->OnVideoRewarded(1, "Reward");
    }
    listener_->OnVideoClosed();
}
