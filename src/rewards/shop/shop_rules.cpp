#include "rewards/shop/shop_rules.h"

#include <algorithm>

#include "core/game_manager/game_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "platform/time/wall_clock.h"

namespace shop {
namespace {

constexpr int kFirstVideoGold = 600;
constexpr int kFirstDiamondGold = 300;
constexpr int kGoldPerEarlierClaim = 100;

int GoldAfter(int first, int earlierClaims) {
    return SaturatingAdd(first, SaturatingMultiply(kGoldPerEarlierClaim, earlierClaims));
}

bool HasClaim(RefillLimit limit, int used, std::string_view clockStart) {
    return Refilled(limit, used, calendar::Read(clockStart), wall_clock::Now()).used < limit.claims;
}

}  // namespace

Refill Refilled(RefillLimit limit, int used, DateTime clockStart, DateTime now) {
    const int elapsed = std::max(SaturateToInt((now - clockStart).TotalSeconds()), 0);
    const int returned = elapsed / limit.intervalSeconds;
    if (returned >= used) return {0, clockStart, 0};
    return {used - returned, clockStart.AddSeconds(returned * limit.intervalSeconds),
            limit.intervalSeconds - elapsed % limit.intervalSeconds};
}

int VideoGold(const PlayerInfo& player) {
    return GoldAfter(kFirstVideoGold, player.AdGoldTime);
}

void GrantVideoGold() {
    PlayerInfo& player = SavedPlayer();
    GameMananger::Get().AddGold(VideoGold(player));
    player.AdGoldTime = SaturatingAdd(player.AdGoldTime, 1);
}

int DiamondGold(const PlayerInfo& player) {
    return GoldAfter(kFirstDiamondGold, player.DiamondGoldTime);
}

bool HasClaim(const PlayerInfo& player) {
    return player.FreeGoldTime < kFreeGoldClaims || !player.HaveOpenBigBox ||
           HasClaim(kVideoDiamonds, player.AdDiamondNum, player.LastAdDiamondTime) ||
           HasClaim(kVideoBoxes, player.AdSmallBoxNum, player.LastSmallBox) ||
           HasClaim(kFreeDiamonds, player.FreeDiamondNum, player.LastFreeDiamond);
}

}  // namespace shop
