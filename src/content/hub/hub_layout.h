#pragma once

#include "platform/math.h"

/// Where things are on the hub, in canvas units, for the panels that lie on it or point at it.
namespace hub_layout {

// The centres of the counters. Each has its icon 28 inside its left end.
inline constexpr Vec2 kPowerCounter{-418, 900};
inline constexpr Vec2 kGoldCounter{-165, 900};
inline constexpr Vec2 kDiamondCounter{101, 900};
inline constexpr Vec2 kStaminaCounter{334, 900};
inline constexpr Vec2 kCashCounter{-402, 800};

/// Between the counters and the tabs. The hub draws a backdrop here while the shop or the equipment is open.
inline constexpr Rect kFullPage{{-540, -800}, {540, 840}};
/// The equipment screen's share of that. The hub's helmet and armour rows take the rest.
inline constexpr Rect kEquipmentPage{{-540, -650}, {540, 840}};
/// The guns, or the talents.
inline constexpr Rect kSmallPage{{-540, -800}, {540, -400}};

inline constexpr Vec2 kTabSize{266, 160};
/// Guns, talents, equipment and shop are 0 to 3.
constexpr Vec2 TabCentre(int index) {
    return {-405 + 270 * index, -880};
}

}  // namespace hub_layout
