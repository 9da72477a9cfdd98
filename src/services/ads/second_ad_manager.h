#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "services/ads/ad_adapter.h"

/// The adapter for mainland China, whose network shows ads by itself and calls in afterwards. Only
/// `AdManager::InitAdManager` attaches it.
class SecondAdManager : public Component, public IAdManager {
public:
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    void LoadVideo() override {}
    void ShowVideo() override {}
    bool getVideo() const override { return true; }
    void SetVideo(bool) override {}

    // The network's calls.
    void RewardAdClosed();
    void OnLoadRewardError() { Start(RetryLoad()); }
    /// Pauses the game when `state` holds "True", and resumes it otherwise.
    void OnPauseChanged(std::string_view state);

private:
    Routine RetryLoad();
};
