#pragma once

namespace ads {

/// Pays for a watched video: counts it, resumes the game, tells whoever waits for the place that was asked for last,
/// and reports that place to the attribution service.
void OnRewardedVideoReceivedRewardEvent();

}  // namespace ads
