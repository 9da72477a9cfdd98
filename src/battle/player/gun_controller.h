#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/player/state_machine.h"
#include "core/tables/run_records.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

class Animator;
class Camera;
class NpcBasic;
class ParticleSystem;
class PointLight;
class SkillBasic;
struct GunData;
struct Touch;

/// The gun in the player's hands: it turns the view by touch, fires at what is under the crosshair, reloads and is
/// swapped. There is one in a level, and the HUD must exist before it is created.
class PlayerCon : public Component {
public:
    static inline Ref<PlayerCon> _instance;
    static constexpr float kFieldOfView = 60;

    // ---- Set-up (gun_controller.cpp, gun_loading.cpp) ----

    /// Takes a gun in hand, with the second gun hidden behind it. 0 is the saved main gun.
    void HeroWeaponInfo(int GunId, bool IsTryOut);
    /// A hero level starts: the perks taken so far begin to count.
    void HeroCurData();
    void GetSeckillBasic();
    /// The answer to the normal mode's revive offer.
    void Isresurgence(bool isresurgence);

    /// What the enemies aim at.
    Node& GetShotTran() const { return *ShotTran; }
    float GetDamage() const { return Gundamage; }
    bool HoldsMainGun() const;
    bool Holds(GunProp kind) const;

    // ---- Aiming (aiming.cpp) ----

    /// Takes the aim speed from the settings.
    void SetLimit();

    // ---- Firing (firing.cpp, hits.cpp, scope.cpp) ----

    /// Looks at what is under the crosshair and, in the normal mode, fires at it.
    void RayCon();
    void DoFire(bool onTarget);
    /// One shot, unless the gun is busy.
    void ToAttack();
    void Fire();
    /// Sends the tracers of one shot, one of which hurts when it arrives.
    void ToDamage(const RayHit& aimed);
    void BulletFly(Node& bullet, const RayHit& aimed, int num, NpcBasic* npcBasic, bool needDamage);
    /// A sniper rifle zooms while the finger is down, and fires when it lifts.
    void SniperShot(bool isDown);

    // ---- Reloading and swapping (reloading.cpp, swapping.cpp) ----

    void OnClickHuandanButton();
    /// Reloads, which costs a hero a spare magazine. Nothing happens during a reload or a change of guns.
    void ToHuandan();
    void HuanDan();
    bool IsReloading() const { return isHuanDan || isShotgunHuanDan; }
    /// Brings out the second gun. The first does not come back in this level.
    void OnClickSwappedGunsButton();
    /// Changes to a gun at the strength of a trial, and lets a paused level go on.
    void TryOutNewWeapons(int GunID);

    // ---- Recoil (recoil.cpp) ----

    void CameraShake();
    /// A rocket has landed.
    void CamearShakePos();

    // ---- Poses (poses.cpp) ----

    void ToIdle() { CutGunAni(Transition::ToDaiji); }
    void ToRun() { CutGunAni(Transition::ToRun); }
    /// The level is lost, a second later.
    void ToDead();
    /// Takes a pose, or notes it for when the reload or the change under way is over.
    void CutGunAni(Transition pose);
    void CutAni();
    /// Goes back to running or standing after something else.
    void RecoverInitialState();

    Ref<Camera> camera;
    Ref<Node> RotateTrans;  ///< Carries the gun. It turns with the camera, but does not roll or shake.
    Ref<Node> ShotTran;     ///< The player's chest, until an escorted figure takes its place.

    const GunData* _gundata = nullptr;  ///< Of the gun in hand.
    int Gunbullet = 0;                  ///< The size of the magazine.
    int ShowGunbullet = 0;              ///< What is left in it.
    Ref<Animator> anim;
    FSMSystem fsm;
    bool isDead = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    // gun_controller.cpp
    void CarryHeroOver();
    Routine PlayerResurgence();
    void ShowAmmunition() const;
    void RefillMagazine();
    /// In the hero mode the second gun needs no ammunition.
    bool HasEndlessAmmunition() const;

    // gun_loading.cpp
    /// Applies the run's perks and spare magazines; returns the rounds to load.
    int ApplyHeroRun();
    void Init();
    Node& AddGunModel(int gunId);
    void DestroyGunModels();
    void GetNewBulletPo(const Node& gun, int FirePointNum, bool needChange);
    void TintMuzzle();

    // aiming.cpp
    void Aim();
    bool CastAimRay();
    void FollowDrag();
    void FollowTwoFingers();
    void TakeFinger(const Touch& touch);
    void FollowTurningFinger();
    void FollowShootingFinger();
    void BeginTurning(const Touch& touch);
    void Turn(const Touch& touch);
    void EndTurning();
    void ReleaseTrigger();
    void SetRotate(Vec2 start, Vec2 last);
    void TurnView(Vec2 pitchAndYaw);

    // firing.cpp, hits.cpp, scope.cpp
    Routine waitToFire();
    void Discharge();
    void ReplaceEmptyMagazine();
    Routine waitToCloseLight();
    void DealDamage(const RayHit& landed, NpcBasic* soldier);
    void HoldScope();
    void ReleaseScope();
    void LowerScope();
    void SetGunVisible(bool visible);

    // reloading.cpp, swapping.cpp
    Routine waitToHuanDan();
    Routine ShotgunWaitToHuanDan();
    void EndReload();
    Routine NewToChangeWeapon(Ref<Node> oldGun);

    // recoil.cpp
    void ShakeInit();
    void Recoil();
    Vec2 KickView();
    Routine waitToDownY();
    Routine StopCameraShake();

    // poses.cpp
    void OnAddFsm();
    /// Puts the pose aside for a reload or a change of guns.
    void BeginAction(Transition action);
    bool InAction() const { return _currState == Transition::ToHuandan || _currState == Transition::ToSwappedGuns; }
    /// Sets off a clip, and ends once that share of it has played.
    static Routine PlayClip(Ref<Animator> animator, std::string_view trigger, std::string_view state, float share);

    float limit = 0;      ///< The aim speed in use.
    float currlimit = 0;  ///< That of the settings.
    Vec2 StartPos{0};     ///< Trails behind the finger that turns the view.
    bool isTouchDown = false;
    std::optional<int> _RotateTouch, _ShootTouch;  ///< The ids of the fingers that have these roles.
    RayHit hit;                                    ///< What is under the crosshair.
    bool iscollider = false;

    int NextChangeId = 0;  ///< The gun that a swap brings out.
    float Gundamage = 0;
    bool isTryOutGun = false;
    Ref<Node> gunPosition;
    std::vector<Ref<Node>> GunPool;  ///< The gun in hand, then the second gun.
    Ref<Node> gunObj;
    Vec3 InitGunPos{0}, InitGunRotate{0};
    std::vector<Ref<Node>> BulletPosPool;  ///< The fire points, which take turns.
    std::size_t FireTime = 0;              ///< Whose turn it is.
    Ref<Node> BulletPos;
    std::vector<Ref<ParticleSystem>> FireEffectList;
    Ref<PointLight> pointLight;

    ClassEnum::HeroData* heroData = nullptr;  ///< Only in the hero mode.
    SkillBasic* SeckillSkillBasic = nullptr;

    Transition _currState = Transition::NullTransition;  ///< The gun's pose.
    Transition _waitSate = Transition::NullTransition;   ///< The one to take next.
    bool isFire = false;
    bool isHuanDan = false;
    bool isShotgunHuanDan = false;
    bool CanChange = true;
    RoutineHandle reload_;

    bool HasTarget = false;  ///< The scope has met something to shoot.
    Tween Fieldtween;        ///< The scope's zoom.

    int shakeTime = 0;          ///< Milliseconds of vibration.
    float CameraShakeA = 0;     ///< Degrees of roll.
    float AddShakeRange = 0;    ///< Degrees of random kick.
    float ShakeReduceTime = 0;  ///< Seconds that the roll lasts.
    float YmoveLimit = 0;       ///< How fast the view sinks after a shot.
    int SmallRange = 1;         ///< Divides the time for which it sinks.
    int index = 1;              ///< Flips the roll.
    RoutineHandle sink_, roll_;
    Tween lensKick_, blastShake_;
};
