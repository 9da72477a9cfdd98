#include "services/ads/third_ad_manager.h"

#include "platform/log.h"
#include "platform/storage/settings.h"
#include "platform/time/game_time.h"

ThirdAdManager::ThirdAdManager()
    : _bannerAdUnits{settings::Get().bannerAdUnit},
      _interstitialAdUnits{settings::Get().interstitialAdUnit},
      _rewardedRichMediaAdUnits{settings::Get().rewardedAdUnit} {}

void ThirdAdManager::OnRewardedVideoReceivedRewardEvent(const std::string&, const std::string&, float) {
    game_time::SetScale(1);
    logging::Error("视频奖励");
}
