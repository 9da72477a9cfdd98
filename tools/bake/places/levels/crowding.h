#pragma once

#include <filesystem>

#include "core/levels/level_layout.h"

namespace bake {

/// Two enemies nearer than this, between the middles of their bodies, would be in each other's way.
inline constexpr float kElbowRoom = 0.9f;

/// How fast enemies go, in metres a second, as the game's table of gaits has it, and how long they take to jump.
struct Gaits {
    float walk = 0, run = 0, jump = 0;
    float jumpClip = 0;  ///< Seconds. A jump lasts at least as long as its clip.

    /// Reads the table of gaits as the game reads it, from the authored `sources`, and the jump's clip as the game
    /// plays it, from the baked figures in `assets`.
    static Gaits Read(const std::filesystem::path& sources, const std::filesystem::path& assets);
    /// How long the game takes an enemy `distance` metres by `move`.
    float Seconds(float distance, ClassEnum::MoveType move) const;
};

/// How near two enemies of a wave come to each other, both setting out as it opens: running in, and later dodging
/// either side of their posts. Those on different floors never meet.
float ClosestApproach(const EnemyLayout& enemy, const EnemyLayout& other, const Gaits& gaits);

}  // namespace bake
