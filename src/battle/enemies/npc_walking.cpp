/*
 * Brings an enemy into the level and along his path. `Open` equips him and calls `Active`, which
 * starts the move to the next point; `ReachPoint` then calls `Active` again until the path is used
 * up, and `Kill` turns the walk into the attack. The move or wait under way is held in
 * `RunWalkTween`, so that `Stop` can end it at any moment.
 */
#include <algorithm>

#include "battle/enemies/enemy_rules.h"
#include "battle/enemies/npc.h"
#include "battle/turning.h"
#include "battle/waves/wave_manager.h"
#include "core/tables/battle_rows.h"
#include "platform/animation/clip_player.h"

using ClassEnum::MoveType;

namespace {

constexpr float kLongestTurn = 0.3f;
constexpr float kCrouchClipSpeed = 1.2f;
constexpr float kDeathClipSpeed = 0.6f;

}  // namespace

void Npc::Open() {
    WeaponEquipRoot();
    AddShadow();
    WaveMnanger::_instance->AddTrgetObj(GetNode());
    GetNode().SetActive(true);
    IsAttack = false;
    // Comes before `Active`, because a path that opens with a jump sets that clip's speed itself,
    // in `StartJump`.
    SetAniSpeed();
    Active();
    if (IsfragOut) AddGrenadeEvent();
    if (NpcType == ClassEnum::NpcType::Elite) TakeEliteValues();
}

void Npc::SetAniSpeed() {
    for (ClipState& clip : animation->Clips()) {
        const auto named = [&](std::string_view part) { return clip.Name().find(part) != std::string::npos; };
        for (const MoveType move : {MoveType::Walk, MoveType::Run, MoveType::Jump}) {
            const AniData* gait = enemy_rules::FindGait(move);
            if (gait && named(EnumName(move))) clip.speed = gait->AniRate * gait->Rate;
        }
        if (named("Idelsquat") || named("dunxiazhanqi")) {
            clip.speed = kCrouchClipSpeed;
            return;
        }
        if (named("Die") || named("Baotousiwang")) clip.speed = kDeathClipSpeed;
    }
}

void Npc::Active() {
    if (isDie || index >= movePosList.size()) return;
    m_movePosData = movePosList[index];
    const MoveType move = m_movePosData->movePosData.movetype;
    // No move starts here and `index` stays as it is, so he stands idle, without firing, until
    // `Kill` is called.
    if (move == MoveType::One) {
        animation->Play("Idel");
        return;
    }

    const Node& point = m_movePosData->GetNode();
    // Local positions will do, as the point and the enemy have the same parent.
    float seconds = enemy_rules::MoveSeconds(glm::distance(GetNode().LocalPosition(), point.LocalPosition()), move);
    if (move == MoveType::Jump) {
        seconds = StartJump(seconds);
    } else if (move == MoveType::Walk || move == MoveType::Run) {
        animation->Play(EnumName(move));
    } else {
        animation->Stop();
    }
    ContinueRotaet(point.Position(), seconds);
    RunWalkTween = tween::LocalMove(GetNode(), point.LocalPosition(), seconds).SetEase(Ease::Linear).OnComplete([this] {
        ReachPoint();
    });
}

float Npc::StartJump(float leastSeconds) {
    ClipState& jump = *animation->Find("Jumpxh");
    // A jump is never shorter than its clip. With a clip of 1 second, a move of 2 seconds plays it
    // at half speed, and a move of 0.5 is drawn out to 1.
    const float seconds = std::max(leastSeconds, jump.Length());
    jump.speed = jump.Length() / seconds;
    animation->Stop();
    animation->Play(jump.Name());
    return seconds;
}

void Npc::ContinueRotaet(Vec3 point, float time) {
    // No time means no distance, and so no direction to turn to.
    if (time == 0) return;
    const Vec3 way = point - GetNode().Position();
    rotateTween.Kill();
    // The turn ends with the move if that is shorter than 0.3 seconds.
    rotateTween = TurnLate(GetNode(), LookRotation({way.x, 0, way.z}), std::min(time, kLongestTurn));
}

void Npc::ReachPoint() {
    ++index;
    if (index < movePosList.size()) {
        Active();
    } else if (m_movePosData->movePosData.movetype == MoveType::squat) {
        CrouchThen([this] {
            // Comes before the crouching clip, because `Attack` plays the idle clip and would make
            // him stand up.
            Kill();
            // Crouching would cut a grenadier's throw short.
            if (!IsfragOut) animation->Play("squat");
        });
    } else {
        Kill();
    }
}

void Npc::CrouchThen(std::function<void()> next) {
    animation->Play("Idelsquat");
    // Held in `RunWalkTween`, so that a hit cannot start a dodge halfway down and `Stop` cancels
    // what was to follow.
    RunWalkTween = tween::After(*this, animation->LengthOf("Idelsquat"), std::move(next));
}

void Npc::Kill() {
    // Must come before `Attack`, which puts its own wait into `RunWalkTween`; a later `Stop` would
    // cancel it and he would not fire. The dodge points are taken from the place where he now
    // stands.
    Stop();
    GetPosList();
    Attack();
    IsMoveOver = true;
}

void Npc::Stop() {
    // The gaits loop, and nobody should run on the spot.
    if (RunWalkTween.Active() && !isDie) animation->Play("Idel");
    RunWalkTween.Kill();
    rotateTween.Kill();
}
