#pragma once

/// What the game asks of an ad network. A reward does not come back through here, but by
/// `ads::OnRewardedVideoReceivedRewardEvent`.
class IAdManager {
public:
    virtual void LoadInterstitial() = 0;
    /// Only if one is ready.
    virtual void ShowInterstitial() = 0;
    virtual void LoadVideo() = 0;
    /// Only if one is ready.
    virtual void ShowVideo() = 0;
    /// Whether a rewarded video is ready.
    virtual bool getVideo() const = 0;
    virtual void SetVideo(bool ready) = 0;

protected:
    /// The wait before an ad is asked for again.
    static constexpr float kRetrySeconds = 5;

    ~IAdManager() = default;
};
