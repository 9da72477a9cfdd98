#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

/// The ad units and the reward handler of a third network, which the game does not attach.
class ThirdAdManager : public Component {
public:
    ThirdAdManager();

    void OnRewardedVideoReceivedRewardEvent(const std::string& adUnit, const std::string& label, float amount);

    std::vector<std::string> _bannerAdUnits, _interstitialAdUnits, _rewardedRichMediaAdUnits;
};
