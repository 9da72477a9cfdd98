#pragma once

#include "platform/time/date_time.h"

struct PlayerInfo;

/// The shop's limits and prices, which the hub's red dot and the other offers of gold share.
namespace shop {

/// An offer whose used claims come back one at a time.
struct RefillLimit {
    int claims = 0;
    int intervalSeconds = 0;
};

inline constexpr RefillLimit kVideoDiamonds{6, 1800};
inline constexpr RefillLimit kVideoBoxes{3, 3600};
inline constexpr RefillLimit kFreeDiamonds{1, 10800};
/// So many of the first claims of gold need no video.
inline constexpr int kFreeGoldClaims = 2;

struct Refill {
    int used = 0;
    DateTime clockStart;
    int secondsToNext = 0;  ///< 0 when no claim is out.

    bool operator==(const Refill&) const = default;
};

/// How an offer stands at `now`. A clock that was set back counts as no time passed.
Refill Refilled(RefillLimit limit, int used, DateTime clockStart, DateTime now);

/// What a video pays in gold, here and on the hub. It grows with every claim.
int VideoGold(const PlayerInfo& player);
/// Pays that, and counts the claim.
void GrantVideoGold();
/// What the next purchase with diamonds pays in gold.
int DiamondGold(const PlayerInfo& player);

/// Whether anything can be had for nothing or for a video: the shop's red dot.
bool HasClaim(const PlayerInfo& player);

}  // namespace shop
