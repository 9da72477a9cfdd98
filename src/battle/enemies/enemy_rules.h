#pragma once

#include <optional>
#include <vector>

#include "core/tables/class_enum.h"
#include "platform/math.h"

struct AniData;

namespace enemy_rules {

/// The level whose row gives enemies their hit points. One replayed from far back takes the newest level's, so that
/// it is no walk-over.
int HitPointLevel(int playedLevel, int newestLevel);

/// The table's row for a gait, or nothing.
const AniData* FindGait(ClassEnum::MoveType move);
/// Only walking, running and jumping go by the table.
float MoveSeconds(float distance, ClassEnum::MoveType move);
/// The same at a gait's speed from the table (its `MoveSpeed` times its `Rate`), or, with none, at the speed of a
/// move that the table does not time. On foot the table's speed is a third too fast. Here in full, so that the level
/// bake times the enemies' ways in by the very rule the game moves them by.
inline float MoveSecondsAt(float distance, ClassEnum::MoveType move, std::optional<float> tableSpeed) {
    constexpr float kOtherSpeed = 3.5f;
    constexpr float kSlownessOnFoot = 1.5f;
    const float seconds = distance / tableSpeed.value_or(kOtherSpeed);
    return move == ClassEnum::MoveType::Jump ? seconds : seconds * kSlownessOnFoot;
}

/// A first dodge goes right, across to the left, and back.
std::vector<Vec3> DodgePoints(Vec3 position, Vec3 right, float eludeRange);
/// The move for a roll of 1 to 9: a sidestep, a crouch or a jump.
ClassEnum::MoveType DodgeFor(int roll);

}  // namespace enemy_rules
