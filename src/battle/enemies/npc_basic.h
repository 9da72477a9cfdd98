#pragma once

#include <string_view>
#include <vector>

#include "core/tables/run_records.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

class AudioSource;
class BoxCollider;
class ClipPlayer;
class ParticleSystem;
class SphereCollider;
class Wave;
struct SceneData;

/// A point of an enemy's path. It has the same parent as the enemy.
class NpcTranfrom : public Component {
public:
    ClassEnum::NpcMoveData movePosData;
};

/// What every enemy has: hit points, a role, a body and gear. `Npc` adds the behaviour; a bare one stands in for a
/// drone on the HUD's bar.
class NpcBasic : public Component {
public:
    /// Prepares the enemy at the start of the level and hides it until its wave opens.
    void m_Start();

    /// The enemy's wave has opened.
    virtual void Open() {}
    virtual void Attack() {}
    /// A hit by the player on the collider with that tag, at the world point `pos`.
    virtual void Damge(std::string_view /*tag*/, float /*damege*/, Vec3 /*pos*/) {}
    /// The enemy may dodge because it was hit.
    virtual void HitMove() {}
    /// Ends the current move and turn. The enemy goes on firing.
    virtual void Stop() {}
    virtual void Die(std::string_view /*tag*/) {}

    /// The gear has `damage` hit points left. A drone's carrier falls with its drone.
    void Weapon(float damage);
    void ScaleShadow(bool IsScale, float time);

    /// The share of its hit points that is left.
    float GetHp() const { return m_hp / hp; }
    float GetMhp() const { return m_hp; }
    float GetDamage() const { return damage; }

    std::vector<Ref<NpcTranfrom>> movePosList;

    // The role, which the wave manager draws after `m_Start`.
    ClassEnum::NpcType NpcType = ClassEnum::NpcType::Common;
    ClassEnum::WeaponType weaponType = ClassEnum::WeaponType::One;
    ClassEnum::BulletType BulletType = ClassEnum::BulletType::Bullet;
    bool IsfragOut = false;    ///< A grenadier.
    Ref<ParticleSystem> _par;  ///< Played at every hit, in a gold level.

    float hp = 0;    ///< Full.
    float m_hp = 0;  ///< Left.
    bool isDie = false;
    bool IsMoveOver = false;  ///< It has reached the last point of its path.
    bool IsAttack = false;    ///< It is firing.

    Ref<::BoxCollider> BoxCollider;
    Ref<SphereCollider> HeadBoxCollider;
    Ref<Node> weapon;  ///< The shield, launcher or drone.

protected:
    void WeaponEquipRoot();
    void AddShadow();
    /// What a soldier's death and a drone's end have in common.
    void LeaveFight();
    void DisableColliders();
    /// Where projectiles fly, so that they do not follow the enemy.
    Node& LevelRoot() const;
    /// A player who has won the last level of the table has a newest level with no row.
    const ::SceneData& LevelRowOrOwn(int level) const;

    const ::SceneData* SceneData = nullptr;
    ClassEnum::NPCData nPCData;
    float cd = 0;      ///< Seconds that an elite takes to aim.
    float damage = 0;  ///< Of an elite's shot.

    Ref<Wave> m_Wave;
    Ref<ClipPlayer> animation;
    Ref<::AudioSource> AudioSource;
    Ref<Node> DefaultAK47;
    Ref<Node> shoulei;  ///< The grenade.
    Ref<Node> bulletPos;
    Ref<ParticleSystem> ShotEffects;

private:
    void EquipShield();
    void EquipLauncher();
    void EquipDrone();

    Ref<Node> shadow_;
};

/// Leads from a head or body collider to the enemy that it belongs to.
class ColliderBasic : public Component {
public:
    NpcBasic* GetBasic() const { return thisNpcBasic; }

private:
    void OnCreate() override { thisNpcBasic = GetNode().GetInParents<NpcBasic>(); }

    Ref<NpcBasic> thisNpcBasic;
};

/// The physics layer of everything that the player can shoot.
inline constexpr int kShootableLayer = 8;
/// In the units of the collider's own node.
inline constexpr float kBodyColliderWidth = 0.22f;
/// The name of the node that holds a drone's collider and its `Weapon`.
inline constexpr char kDroneName[] = "无人机";

/// The soldier whose head or body the collider on `node` is; nothing for gear. Use it for every hit: both colliders
/// ride on bones, so neither is on the enemy's own node.
inline NpcBasic* SoldierBehind(const Node& node) {
    const ColliderBasic* part = node.Get<ColliderBasic>();
    return part ? part->GetBasic() : nullptr;
}
