/*
 * Carries the player's hit points from the start of the level to a revive or the loss of the
 * level. MStart sets them from the hero's record or from the save and equipment. Each hit then
 * passes through damage, which drops it, weakens it, or hands it to the objective or to
 * LoseHitPoints. At zero, Fall either offers a revive or calls GiveUp, which stops the waves and
 * starts the death. Losing the objective reaches GiveUp too, after a short delay.
 */
#include "battle/player/player_body.h"

#include <algorithm>

#include "battle/hud/hud.h"
#include "battle/objectives/objective_manager.h"
#include "battle/perks/skill_manager.h"
#include "battle/player/body_rules.h"
#include "battle/player/escorted_figure.h"
#include "battle/player/gun_controller.h"
#include "battle/waves/wave_manager.h"
#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/resources/resource.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "platform/particles/particle_system.h"
#include "platform/random.h"
#include "platform/time/game_time.h"

using ClassEnum::GameType;

namespace {

constexpr Vec3 kBombBlastPlace{-0.29f, 0, 8};
constexpr float kBombBlastScale = 10;
/// By then the fireball hides the bomb.
constexpr float kEngulfSeconds = 0.35f;
constexpr float kSecondsAfterObjective = 1;

constexpr float kFaintestWarning = 0.3f;
/// A hero's dodge is counted in tenths.
constexpr int kHeroDodgeSides = 10;
constexpr int kMagazinesAfterRevive = 3;
constexpr float kRecoverySeconds = 1;

}  // namespace

void PlayerMove::OnCreate() {
    playerMove = this;
    if (GameMananger::Get().gameType != GameType::Hero) MStart();
}

void PlayerMove::MStart() {
    const GameMananger& game = GameMananger::Get();
    SceneData = Data::GetSceneData(game.GetSceneIndex());
    if (SceneData->Type == ClassEnum::Type::ChaiDan) AddBombBlast();

    UICon& hud = *UICon::instance;
    if (game.gameType == GameType::Hero) {
        HeroData = &Skill::SkillMananger::GetHero();
        m_hp = HeroData->maxhp;
        // A hero keeps the hit points recorded in the run, so hp may start below m_hp; in the
        // other modes both start equal.
        hp = HeroData->CurrentHp;
        PlayerCon::_instance->HeroCurData();
        hud.HeroResetUiShow();
    } else {
        hud.GetEquipInfo();
        hp = m_hp = body_rules::StartingHitPoints(SavedPlayer(), hud.hpEquipAdd);
    }
    if (HasObjective()) SpecificWaveMananger::_instance->SetHp(m_hp);
    OnActive();
}

bool PlayerMove::HasObjective() const {
    return SceneData->Type != ClassEnum::Type::One;
}

void PlayerMove::AddBombBlast() {
    Node& blast = GetNode().Child(0).Instantiate(Resource::Get()._huojianbaozha_par);
    blast.SetLocalPosition(kBombBlastPlace);
    blast.SetLocalScale(kBombBlastScale);
    for (Node& layer : blast.Children()) layer.SetLocalScale(kBombBlastScale);
    // Stays null in scenes of another type, and SpecialWaveExit then skips the explosion.
    particleSystemHuojian = blast.Get<ParticleSystem>();
}

void PlayerMove::damage(float damage) {
    // A grenade or a rocket still in flight as the last enemy falls, or after the player has fallen, hurts no one.
    if (WaveMnanger::FightIsDecided()) return;
    // Goes by the hit points before this hit, so the hit that first takes them below half does not
    // warn by itself.
    WarnOfLowHealth();
    if (hp <= 0) return;
    const float roll = rng::Float(0, 100);
    // A hero's dodge leaves at once, without a PlayerHit broadcast. A Dodge of 3 escapes when the
    // number drawn is 0, 1 or 2.
    if (HeroData && (IsResurrectionCd || HeroData->Dodge > static_cast<float>(rng::Int(0, kHeroDodgeSides)))) return;

    const GameMananger& game = GameMananger::Get();
    // A spared hit goes on with zero damage, so PlayerHit is still broadcast.
    const bool spared = roll < body_rules::DodgeChance(SavedPlayer()) || game._IsInvincible;
    // Equipment takes off a share: with 0.1, a hit of 50 costs 45.
    const float taken = spared ? 0 : damage * (1 - game.GetdodgeEquipAdd());
    if (HasObjective()) {
        SpecificWaveMananger::_instance->Damage(taken);
        EventManager::Broadcast(UIButtonEvent::PlayerHit);
    } else {
        LoseHitPoints(taken);
    }
}

void PlayerMove::WarnOfLowHealth() const {
    const float half = m_hp / 2;
    // The strength grows as health falls: with m_hp at 100, it is 0.3 at 50 hit points and 25 / 50
    // + 0.3 = 0.8 at 25.
    if (hp <= half) UICon::instance->ShowHpTip((half - hp) / half + kFaintestWarning);
}

void PlayerMove::LoseHitPoints(float amount) {
    // Stopping at exactly 0 keeps the bar from going negative and makes the comparison with 0
    // below reliable.
    hp = std::max(hp - amount, 0.0f);
    // The check on heartbeat_ keeps further hits below half from starting a second loop over the
    // first.
    if (hp <= m_hp / 2 && !heartbeat_) {
        heartbeat_ = AudioMananger::GetAudioMananger().PlayLoopAudio(DBMusic::Hp, &GetNode());
        if (heartbeat_) heartbeat_->Play();
    }
    EventManager::Broadcast(UIButtonEvent::PlayerHit);
    EventManager::Broadcast(UIButtonEvent::PlayerHp, hp, GetHpRo());
    if (hp == 0) Fall();
}

void PlayerMove::Fall() {
    if (WaveMnanger::FightIsDecided()) return;
    const GameMananger& game = GameMananger::Get();
    // No revive is offered once _IsResurgence is set, nor in the True mode.
    if (game._IsResurgence || game.gameType == GameType::True) return GiveUp();

    // Game time stands still while the player decides on the offer.
    game_time::SetScale(0);
    if (game.gameType == GameType::Hero) {
        UICon::instance->GameResurrection([this] { GiveUp(); }, [this] { ResetResurrectionData(); });
    } else {
        UiMananger::Get().OpenUi(ClassEnum::UIType::UiResurgencePanel);
    }
}

void PlayerMove::GiveUp() {
    // Set before the waves stop and the death begins, so whatever those calls set off already sees
    // the level as lost.
    lostForGood_ = true;
    WaveMnanger::_instance->StopWave();
    PlayerCon::_instance->ToDead();
}

void PlayerMove::Recover() {
    hp = m_hp;
    EventManager::Broadcast(UIButtonEvent::PlayerHp, hp, GetHpRo());
    if (heartbeat_) heartbeat_->GetNode().Destroy();
}

void PlayerMove::ResetResurrectionData() {
    Start(WaitResurgence());
}

Routine PlayerMove::WaitResurgence() {
    // Turned on before the hit points come back, so no hit can land on the revived hero in
    // between.
    IsResurrectionCd = true;
    Recover();
    UICon::instance->ShowHpTip(0);
    // Tops up without taking any away: 1 spare magazine becomes 3, while 5 stay 5.
    HeroData->bulletcount = std::max(HeroData->bulletcount, kMagazinesAfterRevive);
    if (!PlayerCon::_instance->HoldsMainGun()) {
        // The main gun is brought back by the same event as the swap button, at the price of one
        // magazine. After the line above, at least 2 are left.
        --HeroData->bulletcount;
        EventManager::Send("btn_SwappedGunsDown");
    }
    co_await Seconds{kRecoverySeconds};
    HeroData->IsResurrection = true;
}

void PlayerMove::SpecialWaveExit() {
    if (WaveMnanger::FightIsDecided()) return;
    // Set at once, though GiveUp comes a second later, so that IsLostForGood is already true while
    // the explosion plays.
    lostForGood_ = true;
    if (particleSystemHuojian) {
        particleSystemHuojian->Play();
        AudioMananger::GetAudioMananger().PalyerEmenySoundPlay(DBMusic::HuoJianHit, 1,
                                                               &particleSystemHuojian->GetNode());
        tween::After(*this, kEngulfSeconds, [] { PlayerAuxiliary::_instance->BlowUp(); });
    }
    // Longer than kEngulfSeconds, so the bomb blows up at 0.35 seconds and the death starts at 1.
    tween::After(*this, kSecondsAfterObjective, [this] { GiveUp(); });
}
