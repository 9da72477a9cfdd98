#pragma once

#include "battle/enemies/npc_basic.h"
#include "platform/animation/clip.h"

/// An enemy soldier: he runs in along his path, fires at the player, dodges when hit and dies.
class Npc : public NpcBasic, public ClipEventListener {
public:
    void Open() override;
    void Attack() override;
    void Damge(std::string_view tag, float damege, Vec3 pos) override;
    void HitMove() override;
    void Stop() override;
    void Die(std::string_view tag) override;

    /// Walks to the next point of the path.
    void Active();
    /// Ends the walk where the enemy stands, and starts the attack.
    void Kill();

private:
    void OnFrame() override;
    void OnClipEvent(const ClipEvent& event) override;

    // npc_walking.cpp
    void SetAniSpeed();
    void ContinueRotaet(Vec3 point, float time);
    /// Plays the jump so that it fills a move, and answers how long that move takes.
    float StartJump(float leastSeconds);
    void ReachPoint();
    void CrouchThen(std::function<void()> next);

    // npc_dodging.cpp
    void GetPosList();
    void Flinch();
    void StartDodge(ClassEnum::MoveType move);
    void HitDisplacement();
    void ReachDodgePoint();
    /// Standing on guard, with no clip that another may not cut short.
    bool AtRest() const;

    // npc_firing.cpp
    void ShowRifle();
    void AddGrenadeEvent();
    void TakeEliteValues();
    void ShouLeiMove();
    void CommonHit();
    void EliteHit();
    void SpnieHit(float shotDamage);
    /// These answer whether the burst has ended.
    bool Hit(float bulletDamage);
    bool BulletMove(float bulletDamage, Vec3 offset);
    void Launch(Node& projectile, Vec3 target);

    // npc_damage.cpp
    void CountKill(bool headShot);
    void PlayDeathSound(bool headShot);

    Tween RunWalkTween;  ///< The move or the wait under way.
    Tween rotateTween;
    std::size_t index = 0;  ///< Of the next path point.
    Ref<NpcTranfrom> m_movePosData;

    std::vector<Vec3> FlashVecs;                                   ///< The points of a dodge, in the world.
    std::size_t m_count = 0;                                       ///< Of the next one.
    ClassEnum::MoveType CurrMoveType = ClassEnum::MoveType::Walk;  ///< Of the last dodge.
    ClassEnum::MoveType moveType = ClassEnum::MoveType::Walk;      ///< Of the dodge under way; `One` once it is over.
    bool ismove = false;

    float firingRate = 0;  ///< Seconds since the last burst, or into an elite's cycle.
    float waitime = 0;     ///< Since the last bullet.
    int Bulletcount = 0;   ///< Fired in this burst.
    /// A common enemy has fired a burst; an elite has fired in this cycle.
    bool EliteHitWaittime = false;
};
