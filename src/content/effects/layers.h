#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/particles/particle_system.h"

// What all effects are made of. A layer is one emitter's settings; `size` and `reach` are lengths in the effect's own
// unit, and a sprite is named by its path. The sprites in "effects/" are white, and point along x if they point at all.
namespace effects {

inline constexpr Range kAnyAngle{0, 360};
inline constexpr Color kFire = Color::Hex(0xFF8A1E);
inline constexpr Color kHeat = Color::Hex(0xFFE9A0);

/// One sprite that appears at the centre, swells and fades.
ParticleSettings Flash(std::string_view sprite, Color color, float size, float seconds);
/// Light that is added to what lies behind. Over a bright scene it turns white, so it never carries a colour alone.
ParticleSettings Glow(Color color, float size, float seconds);
ParticleSettings Shockwave(Color color, float size, float seconds);
/// Sprites that tumble outwards, slow down and shrink, and get about `reach` far.
ParticleSettings Pieces(std::string_view sprite, Color color, int count, float size, float reach, float seconds);
/// Pieces that point the way they fly.
ParticleSettings Darts(std::string_view sprite, Color color, int count, float size, float reach, float seconds);
ParticleSettings Sparks(Color color, int count, float reach, float seconds);
/// Puffs that billow out into a cloud `size` across, and rise.
ParticleSettings Smoke(Color color, int count, float size, float seconds);

/// The layer pulled down, or up when `gravity` is negative.
ParticleSettings Falling(ParticleSettings layer, float gravity);
ParticleSettings Delayed(ParticleSettings layer, float seconds);
ParticleSettings Additive(ParticleSettings layer);
/// The layer with every length multiplied.
ParticleSettings Scaled(ParticleSettings layer, float factor);

/// Adds layers that are measured in metres to a node whose own scale will be `nodeScale`. Later ones are drawn on top.
/// Returns the first.
ParticleSystem& AddInWorld(Node& node, std::span<const ParticleSettings> layers, float nodeScale = 1);
ParticleSystem& AddInWorld(Node& node, std::initializer_list<ParticleSettings> layers, float nodeScale = 1);
/// The same for a hit: it is drawn in front of whoever is hit, and stays there when the node moves on to the next.
ParticleSystem& AddHit(Node& node, std::vector<ParticleSettings> layers, float nodeScale = 1);
/// Adds layers that are measured in canvas units and go on while the game is paused. Returns the first.
ParticleSystem& AddInPanel(Node& node, std::span<const ParticleSettings> layers, bool playWhenShown = false);

}  // namespace effects
