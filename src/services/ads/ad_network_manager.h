/*
 * Joins the game's ad interface to the network's SDK: calls through IAdManager go out to network_,
 * and the network's events come back through AdListener. AdListener is a private base, so only the
 * class itself can hand out `*this` as a listener, which it does in OnFirstFrame.
 */
#pragma once

#include "platform/sdk/ad_network.h"
#include "services/ads/ad_adapter.h"

/// The adapter in use: shows the ad network's videos and interstitials, and turns its reward into the game's.
class AdNetworkManager : public Component, public IAdManager, private AdListener {
public:
    /// `network` is on the same node.
    explicit AdNetworkManager(AdNetwork& network) : network_(network) {}
    static AdNetworkManager* Instance() { return instance; }

    void LoadInterstitial() override { network_->LoadInterstitial(); }
    void ShowInterstitial() override;
    /// The network loads its videos by itself.
    void LoadVideo() override {}
    void ShowVideo() override;
    // Asks the network each time and keeps no flag, which is why SetVideo has nothing to store.
    bool getVideo() const override { return IsVideoReady(); }
    void SetVideo(bool) override {}
    bool IsVideoReady() const { return network_->IsVideoAvailable(); }

private:
    // Set on creation, ahead of the SDK's start in OnFirstFrame, so a non-null Instance does not
    // mean that the network is initialised.
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override { network_->SetApplicationPaused(paused); }

    void OnVideoOpened() override;
    void OnVideoClosed() override;
    void OnVideoAvailabilityChanged(bool available) override;
    void OnVideoStarted() override;
    void OnVideoEnded() override;
    void OnVideoRewarded(int amount, const std::string& name) override;
    void OnVideoShowFailed(const AdError& error) override;
    void OnVideoClicked() override;
    void OnInterstitialReady() override;
    void OnInterstitialLoadFailed(const AdError& error) override;
    void OnInterstitialShowSucceeded() override;
    void OnInterstitialShowFailed(const AdError& error) override;
    void OnInterstitialClicked() override;
    void OnInterstitialOpened() override;
    void OnInterstitialClosed() override;

    // Waits kRetrySeconds, then loads unless an interstitial is ready by then.
    Routine ReloadInterstitial();

    static inline Ref<AdNetworkManager> instance;
    Ref<AdNetwork> network_;
};
