#pragma once

#include <string>
#include <string_view>

#include "content/kit/palette.h"
#include "platform/particles/particle_system.h"

// Effects for panels, called as the kit is: each makes a node and returns the emitter whose `Play` starts it. They go
// on while the game is paused.
namespace effects {

enum class Start {
    OnPlay,
    WhenShown,  ///< Also each time that its node is shown.
};

/// Coloured paper that is thrown up from `position` and flutters down over the screen, for about three seconds.
ParticleSystem& Confetti(Node& parent, std::string name, Vec2 position, Start start = Start::OnPlay);
/// Glints that come and go all over a box until they are stopped.
ParticleSystem& Sparkles(Node& parent, std::string name, Vec2 position, Vec2 size, Color color = kit::kGold,
                         Start start = Start::WhenShown);
/// Coins, or any other sprite, that spring out and fall.
ParticleSystem& CoinBurst(Node& parent, std::string name, Vec2 position, std::string_view sprite = "icons/gold",
                          Start start = Start::OnPlay);
/// A flash, a ring and stars, which spread to about `size` across in half a second: a prize, a merge, an upgrade.
ParticleSystem& StarBurst(Node& parent, std::string name, Vec2 position, float size = 500, Color color = kit::kGold,
                          Start start = Start::OnPlay);

}  // namespace effects
