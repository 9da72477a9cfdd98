#pragma once

#include "core/tables/run_records.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

class AudioSource;
class ParticleSystem;
class PathRedact;
struct SceneData;

/// A body with hit points, which enemies can hurt.
class PlayerBasic : public Component {
public:
    virtual void damage(float /*damage*/) {}
    /// Walks on to the next stop.
    virtual void OnActive() {}

    float GetMhp() const { return m_hp; }
    /// The share of its hit points that is left.
    float GetHpRo() const { return hp / m_hp; }

    float hp = 0;    ///< Left. Both are 0 until the level has started.
    float m_hp = 0;  ///< Full.

protected:
    Tween RotateTween;
    ClassEnum::HeroData* HeroData = nullptr;  ///< Only in the hero mode.
};

/// The player's body, whose node is at the feet: it walks the path from stop to stop, takes the enemies' hits or
/// passes them to the objective, and asks for a revive or dies.
class PlayerMove : public PlayerBasic {
public:
    static inline Ref<PlayerMove> playerMove;

    /// Starts the level. In the hero mode the HUD calls it, once any perk is chosen.
    void MStart();
    void OnActive() override;
    void damage(float damage) override;
    /// The objective is lost, and with it the level.
    void SpecialWaveExit();
    /// Revives a hero, and turns `IsResurrectionCd` on.
    void ResetResurrectionData();
    /// Back to full hit points.
    void Recover();
    /// Stops the waves and dies.
    void GiveUp();
    /// The level is lost, though its result may still be to come: he has given up or fallen with no revive left, or
    /// the objective is lost. A revive being offered is not that yet.
    bool IsLostForGood() const { return lostForGood_; }

    float GetMoveTime(Vec3 pos) const;

    bool isopen = false;            ///< On the way to a stop.
    bool IsResurrectionCd = false;  ///< A revived hero cannot be hurt until the HUD turns this off.

private:
    bool lostForGood_ = false;

    void OnCreate() override;
    void OnFrame() override;

    // player_body.cpp
    bool HasObjective() const;
    void AddBombBlast();
    void WarnOfLowHealth() const;
    void LoseHitPoints(float amount);
    void Fall();
    Routine WaitResurgence();

    // walking.cpp
    void ContinueRotaet(float time);
    void ApproachStop();
    void ReachPoint();

    const ::SceneData* SceneData = nullptr;
    Ref<::PathRedact> PathRedact;  ///< The point being walked to.
    Ref<AudioSource> runaudio;
    Ref<AudioSource> heartbeat_;
    Ref<ParticleSystem> particleSystemHuojian;
};
