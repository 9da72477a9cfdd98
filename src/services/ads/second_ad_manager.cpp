#include "services/ads/second_ad_manager.h"

#include "platform/log.h"
#include "platform/time/game_time.h"
#include "services/ads/reward_dispatch.h"

void SecondAdManager::RewardAdClosed() {
    logging::Info("video closed");
    ads::OnRewardedVideoReceivedRewardEvent();
}

void SecondAdManager::OnPauseChanged(std::string_view state) {
    const bool paused = state.find("True") != std::string_view::npos;
    game_time::SetScale(paused ? 0 : 1);
}

Routine SecondAdManager::RetryLoad() {
    co_await Seconds{kRetrySeconds};
    LoadVideo();
}
