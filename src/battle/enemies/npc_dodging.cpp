/*
 * Decides whether a hit makes a soldier flinch or dodge, and carries the dodge out. `HitMove`
 * picks the move, `StartDodge` begins it, and `HitDisplacement` and `ReachDodgePoint` then call
 * each other from point to point until `FlashVecs` is used up. `Kill` must have filled those
 * points at the end of the path. `RunWalkTween` and `ismove` keep a second dodge from starting
 * during the first.
 */
#include "battle/enemies/enemy_rules.h"
#include "battle/enemies/npc.h"
#include "core/save/save_manager.h"
#include "core/tables/battle_rows.h"
#include "platform/animation/clip_player.h"
#include "platform/random.h"

using ClassEnum::MoveType;

namespace {

/// Rolls are below this.
constexpr int kRollLimit = 10;
/// After the first dodge, an enemy only goes between the two ends.
constexpr std::size_t kLaterDodgePoints = 2;

}  // namespace

void Npc::GetPosList() {
    if (!m_movePosData) return;
    // The sideways direction is that of the path point, because the enemy himself has turned to
    // the player.
    FlashVecs = enemy_rules::DodgePoints(GetNode().Position(), m_movePosData->GetNode().Right(),
                                         m_movePosData->movePosData.eluderange);
}

void Npc::HitMove() {
    const int roll = rng::Int(0, kRollLimit);
    if (isDie || !IsMoveOver || ismove) return;
    // Rolls run from 0 to 9. With an `elude` of 4, the rolls 0 to 4 go on to a dodge and 5 to 9
    // make him flinch. The row is that of the player's newest level, not of the one being played.
    if (LevelRowOrOwn(SavedPlayer().wave).elude < roll) {
        Flinch();
        return;
    }
    // The tween may also be the wait for a grenade throw, which a dodge would cut off.
    if (RunWalkTween.Active() || FlashVecs.empty()) return;

    const MoveType move = enemy_rules::DodgeFor(rng::Int(1, kRollLimit));
    // From a crouch he must stand up before he can move. Another roll for a crouch leaves him
    // down.
    if (CurrMoveType != MoveType::squat) {
        StartDodge(move);
    } else if (move != MoveType::squat) {
        animation->Play("dunxiazhanqi");
        RunWalkTween = tween::After(*this, animation->LengthOf("dunxiazhanqi"), [this, move] { StartDodge(move); });
    }
}

void Npc::Flinch() {
    if (moveType == MoveType::One && AtRest()) animation->Play("Hit");
}

bool Npc::AtRest() const {
    const bool onGuard = !animation->IsPlaying() || animation->IsPlaying("Idel") || animation->IsPlaying("Attack");
    return onGuard && !RunWalkTween.Active();
}

void Npc::StartDodge(MoveType move) {
    moveType = move;
    if (move == MoveType::squat) {
        CrouchThen([this] {
            animation->Play("squat");
            CurrMoveType = MoveType::squat;
            moveType = MoveType::One;
        });
        return;
    }
    CurrMoveType = move;
    m_count = 0;
    HitDisplacement();
}

void Npc::HitDisplacement() {
    ismove = true;
    const Vec3 target = FlashVecs[m_count];
    const Vec3 way = target - GetNode().Position();
    float seconds = enemy_rules::MoveSeconds(glm::length(way), moveType);
    if (moveType == MoveType::Jump) {
        seconds = StartJump(seconds);
    } else {
        animation->Play(glm::dot(way, GetNode().Right()) > 0 ? "Walk_R" : "Walk_L");
    }
    RunWalkTween =
        tween::Move(GetNode(), target, seconds).SetEase(Ease::Linear).OnComplete([this] { ReachDodgePoint(); });
}

void Npc::ReachDodgePoint() {
    if (++m_count < FlashVecs.size()) {
        HitDisplacement();
        return;
    }
    animation->Play("Idel");
    moveType = MoveType::One;
    ismove = false;
    // The three points are right, left, right, and he now stands at the last. Without the first,
    // the next dodge goes left and back to the right; with it, the dodge would begin with a move
    // to where he already is.
    if (FlashVecs.size() > kLaterDodgePoints) FlashVecs.erase(FlashVecs.begin());
}
