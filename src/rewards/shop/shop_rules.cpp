#include "rewards/shop/shop_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "platform/time/wall_clock.h"

namespace shop {
namespace {

// The gold of the first claim, and what each claim adds to the next.
constexpr int _basicAdGold = 600, _incraseAdGold = 100;
constexpr int _basicDiamondGold = 300, _incraceDiamondGold = 100;

int GoldAfter(int first, int step, int earlierClaims) {
    return SaturatingAdd(first, SaturatingMultiply(step, earlierClaims));
}

}  // namespace

Refill Refilled(const RefillOffer& offer, const PlayerInfo& player) {
    // Started at a local time still to come, as a flight west leaves it: no time has passed since, and the start
    // stays where it was, so that flying back east gains nothing either.
    const DateTime clockStart = calendar::Read(player.*offer.clockStart);
    const int elapsed = std::max(SaturateToInt((wall_clock::Now() - clockStart).TotalSeconds()), 0);
    const int returned = elapsed / offer.intervalSeconds;
    if (returned >= player.*offer.used) return {0, clockStart, 0};
    return {player.*offer.used - returned, clockStart.AddSeconds(returned * offer.intervalSeconds),
            offer.intervalSeconds - elapsed % offer.intervalSeconds};
}

Refill Refresh(const RefillOffer& offer, PlayerInfo& player) {
    const Refill refill = Refilled(offer, player);
    player.*offer.used = refill.used;
    player.*offer.clockStart = refill.clockStart.ToString();
    return refill;
}

bool CanClaim(const RefillOffer& offer, const PlayerInfo& player) {
    return Refilled(offer, player).used < offer.claims;
}

void Claim(const RefillOffer& offer, PlayerInfo& player) {
    if (Refresh(offer, player).used == 0) player.*offer.clockStart = calendar::NowText();
    ++(player.*offer.used);
}

int VideoGold(const PlayerInfo& player) {
    return GoldAfter(_basicAdGold, _incraseAdGold, player.AdGoldTime);
}

void GrantVideoGold() {
    PlayerInfo& player = SavedPlayer();
    GameMananger::Get().AddGold(VideoGold(player));
    player.AdGoldTime = SaturatingAdd(player.AdGoldTime, 1);
}

int DiamondGold(const PlayerInfo& player) {
    return GoldAfter(_basicDiamondGold, _incraceDiamondGold, player.DiamondGoldTime);
}

bool HasClaim(const PlayerInfo& player) {
    return player.FreeGoldTime < _maxFreeGoldNum || !player.HaveOpenBigBox || CanClaim(kVideoDiamonds, player) ||
           CanClaim(kVideoBoxes, player) || CanClaim(kFreeDiamonds, player);
}

std::string AmountText(int amount) {
    return fmt::format("x{}", amount);
}

}  // namespace shop
