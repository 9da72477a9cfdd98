/*
 * Stateless rules that the walking and dodging code asks when a move starts, plus the choice of
 * the level whose hit points an enemy gets.
 */
#include "battle/enemies/enemy_rules.h"

#include <algorithm>

#include "core/tables/data.h"

namespace enemy_rules {

using ClassEnum::MoveType;

int HitPointLevel(int playedLevel, int newestLevel) {
    // The half is a whole number: with a newest level of 9 it is 4, so level 3 takes the row of 9
    // and level 4 keeps its own.
    return playedLevel < newestLevel / 2 ? newestLevel : playedLevel;
}

const AniData* FindGait(MoveType move) {
    const std::vector<AniData>& rows = Data::SetAniData();
    const auto row = std::ranges::find(rows, move, &AniData::Name);
    return row == rows.end() ? nullptr : &*row;
}

float MoveSeconds(float distance, MoveType move) {
    const bool inTable = move == MoveType::Walk || move == MoveType::Run || move == MoveType::Jump;
    const AniData* gait = inTable ? FindGait(move) : nullptr;
    return MoveSecondsAt(distance, move, gait ? std::optional(gait->MoveSpeed * gait->Rate) : std::nullopt);
}

std::vector<Vec3> DodgePoints(Vec3 position, Vec3 right, float eludeRange) {
    constexpr float kWidthPerRange = 1.3f;
    // A range of 2 gives a step of 1.3 to either side.
    const Vec3 step = right * (eludeRange * kWidthPerRange / 2);
    return {position + step, position - step, position + step};
}

MoveType DodgeFor(int roll) {
    constexpr int kLastSidestep = 5;
    constexpr int kLastCrouch = 7;
    return roll <= kLastSidestep ? MoveType::Walk : roll <= kLastCrouch ? MoveType::squat : MoveType::Jump;
}

}  // namespace enemy_rules
