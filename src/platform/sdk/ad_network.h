#pragma once

#include <string>

#include "platform/scene/node.h"

class AdCard;

struct AdError {
    int code = 0;
    std::string description;
};

/// What an ad network tells the game.
class AdListener {
public:
    virtual void OnVideoOpened() = 0;
    virtual void OnVideoClosed() = 0;
    virtual void OnVideoAvailabilityChanged(bool available) = 0;
    virtual void OnVideoStarted() = 0;
    virtual void OnVideoEnded() = 0;
    /// Once for a video that was watched to its end, before it closes.
    virtual void OnVideoRewarded(int amount, const std::string& name) = 0;
    /// No other callback follows.
    virtual void OnVideoShowFailed(const AdError& error) = 0;
    virtual void OnVideoClicked() = 0;

    virtual void OnInterstitialReady() = 0;
    virtual void OnInterstitialLoadFailed(const AdError& error) = 0;
    virtual void OnInterstitialShowSucceeded() = 0;
    virtual void OnInterstitialShowFailed(const AdError& error) = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialOpened() = 0;
    virtual void OnInterstitialClosed() = 0;

protected:
    ~AdListener() = default;
};

/// Stands in for an ad network: its ads are cards of the game's own, shown one at a time over everything else. The
/// setting `adsAvailable` turns them off. Put it on a node that survives scene changes, and the cards will too.
class AdNetwork : public Component {
public:
    /// `card` builds a canvas with an `AdCard` on its root.
    explicit AdNetwork(Template card) : cardTemplate_(std::move(card)) {}

    /// No ad is available before this. `listener` must last as long as the network.
    void Initialise(const std::string& appKey, AdListener& listener);
    void SetApplicationPaused(bool paused);

    bool IsVideoAvailable() const;
    void ShowVideo();

    /// Answers in the next frame.
    void LoadInterstitial() { Start(FetchInterstitial()); }
    bool IsInterstitialReady() const;
    void ShowInterstitial();

    /// For tests: the next ad fails to show.
    bool failNextShow = false;

private:
    void OnFrame() override { AnnounceAvailability(); }

    bool HasAds() const;
    void AnnounceAvailability();
    Routine FetchInterstitial();
    AdCard& OpenCard();
    void FinishVideo(bool watched);

    Template cardTemplate_;
    AdListener* listener_ = nullptr;
    bool showingVideo_ = false;
    bool showingInterstitial_ = false;
    bool interstitialLoaded_ = false;
    bool announcedAvailable_ = false;
};
