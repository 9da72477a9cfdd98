#pragma once

#include <string>

#include "core/save/player_info.h"

/// The shop's limits and prices, which the hub's red dot and the other offers of gold share.
namespace shop {

/// An offer whose used claims come back one at a time, and where the save keeps its state.
struct RefillOffer {
    int claims;
    int intervalSeconds;
    int PlayerInfo::*used;
    DateText PlayerInfo::*clockStart;
};

inline constexpr int _maxTimes = 6, _diamondAddInternal = 1800;
inline constexpr RefillOffer kVideoDiamonds{_maxTimes, _diamondAddInternal, &PlayerInfo::AdDiamondNum,
                                            &PlayerInfo::LastAdDiamondTime};

inline constexpr int _maxCount = 3, _boxAddInternal = 3600;
inline constexpr RefillOffer kVideoBoxes{_maxCount, _boxAddInternal, &PlayerInfo::AdSmallBoxNum,
                                         &PlayerInfo::LastSmallBox};

inline constexpr int _maxFreeDiamond = 1, _freeDiamondInternal = 10800;
inline constexpr RefillOffer kFreeDiamonds{_maxFreeDiamond, _freeDiamondInternal, &PlayerInfo::FreeDiamondNum,
                                           &PlayerInfo::LastFreeDiamond};

/// So many of the first claims of gold need no video.
inline constexpr int _maxFreeGoldNum = 2;

struct Refill {
    int used = 0;
    DateTime clockStart;
    int secondsToNext = 0;  ///< 0 when no claim is out.
};

/// How an offer stands now. A clock that was set back counts as no time passed.
Refill Refilled(const RefillOffer& offer, const PlayerInfo& player);
/// The same, and the claims that have come back are noted in the save.
Refill Refresh(const RefillOffer& offer, PlayerInfo& player);
bool CanClaim(const RefillOffer& offer, const PlayerInfo& player);
/// Uses a claim. The first one out starts the clock.
void Claim(const RefillOffer& offer, PlayerInfo& player);

/// What a video pays in gold, here and on the hub. It grows with every claim.
int VideoGold(const PlayerInfo& player);
/// Pays that, and counts the claim.
void GrantVideoGold();
/// What the next purchase with diamonds pays in gold.
int DiamondGold(const PlayerInfo& player);

/// Whether anything can be had for nothing or for a video: the shop's red dot.
bool HasClaim(const PlayerInfo& player);

/// How every offer of the shop writes what it gives: "x30".
std::string AmountText(int amount);

}  // namespace shop
