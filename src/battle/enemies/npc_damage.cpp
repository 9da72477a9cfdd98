/*
 * Takes the player's hits on a soldier, from the shot effects to the removal of the corpse.
 * `Damge` lets him dodge or flinch, then either lowers his hit points or runs the death in a fixed
 * order: `Die`, the count, the sound, the clearing away. A drone's end does not pass through here
 * but through its `Weapon`, and meets this path in `LeaveFight`.
 */
#include <array>

#include "battle/enemies/npc.h"
#include "battle/enemies/weapon.h"
#include "battle/hud/hud.h"
#include "battle/waves/wave.h"
#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/battle_rows.h"
#include "core/tables/constant.h"
#include "platform/animation/clip_player.h"
#include "platform/particles/particle_system.h"
#include "platform/random.h"

namespace {

constexpr float kHeadShotFactor = 3;
constexpr float kCorpseSeconds = 3;
constexpr float kSinkSeconds = 0.6f;
constexpr float kSinkDepth = 0.15f;
constexpr float kSunkenHeight = 0.2f;
constexpr std::array kDeathClips{"Death_From_Stroke_2", "Die1", "Die2", "Die3", "Die4", "Die5"};
constexpr std::array kDeathCries{DBMusic::HitDie, DBMusic::Die2, DBMusic::Die3};

template <typename T, std::size_t kCount>
T AnyOf(const std::array<T, kCount>& choices) {
    // The upper bound of `rng::Int` is exclusive, so the index stays within the array.
    return choices[rng::Int(0, kCount)];
}

/// A corpse is flattened as it sinks, or it would hang out under a catwalk.
void ClearAway(Node& corpse) {
    // The corpse lies for 2.4 seconds and sinks for 0.6, which ends just as it is destroyed at 3.
    // The depth is reckoned from its height at the time of the call, so `Die` must have put it on
    // the ground first.
    Sequence(corpse)
        .AppendInterval(kCorpseSeconds - kSinkSeconds)
        .Append(tween::MoveY(corpse, corpse.Position().y - kSinkDepth, kSinkSeconds).SetEase(Ease::InQuad))
        .Join(tween::ScaleY(corpse, kSunkenHeight, kSinkSeconds).SetEase(Ease::InQuad));
    corpse.Destroy(kCorpseSeconds);
}

}  // namespace

void Npc::Damge(std::string_view tag, float damege, Vec3 pos) {
    // `Die` sets the hit points to 0, so further hits on a corpse neither kill nor count again.
    if (m_hp <= 0) return;
    m_Wave->PlayShotEffects(pos);
    // Comes before the damage, so a deadly hit may start a dodge too; `LeaveFight` then ends it
    // through `Stop`.
    HitMove();
    if (_par) _par->Play();

    UICon& hud = *UICon::instance;
    const bool headShot = tag == Tag::Head;
    // A head shot of 10 counts as 30, both against the hit points and in the number on the HUD.
    if (headShot) damege *= kHeadShotFactor;
    if (damege >= m_hp) {
        hud.CloseHitNpcKillNpc();
        Die(tag);
        CountKill(headShot);
        PlayDeathSound(headShot);
        ClearAway(GetNode());
    } else {
        m_hp -= damege;
        hud.HpMove(damege, GetNode().Position(), false, headShot, &GetNode());
    }
    hud.HpShow(this, 0, false, false);
}

void Npc::CountKill(bool headShot) {
    GameMananger& game = GameMananger::Get();
    game.SetHeadCount(headShot);
    EventManager::Broadcast(UIButtonEvent::IsHead, headShot);
    if (SceneData->GameType == ClassEnum::GameNpcType::Gold) {
        UICon::instance->HpMove(Constant::NpcGold, GetNode().Position(), true, false);
        UICon::instance->ShowGoldWaveAwared(Constant::NpcGold);
    }
    if (headShot) ++SavedPlayer().Task_TodayHeadShotCount;
    game.ComputeMissison();
}

void Npc::PlayDeathSound(bool headShot) {
    AudioMananger& audio = AudioMananger::GetAudioMananger();
    if (headShot) {
        audio.SoundPlay(DBMusic::Headshot, 1, &GetNode());
    } else {
        audio.PalyerEmenySoundPlay(AnyOf(kDeathCries), 1, &GetNode());
    }
}

void Npc::Die(std::string_view /*tag*/) {
    m_hp = 0;
    LeaveFight();
    if (m_movePosData) {
        const Vec3 here = GetNode().Position();
        // A soldier shot on his way may be between two heights. He keeps his place on the ground
        // plane and takes the height of the point he was heading for.
        GetNode().SetPosition({here.x, m_movePosData->GetNode().Position().y, here.z});
    }
    animation->Play(AnyOf(kDeathClips));
    SetEnabled(false);
    DisableColliders();
    if (weaponType == ClassEnum::WeaponType::DunPai) weapon->GetInChildren<::Weapon>()->Drop();
    // The timer on the HUD is fed by `EliteHit`, which no longer runs for him.
    if (NpcType == ClassEnum::NpcType::Elite) UICon::instance->CloseTime();
}
