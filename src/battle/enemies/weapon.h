#pragma once

#include <vector>

#include "battle/enemies/npc_basic.h"

/// An enemy's shield or drone, which has hit points of its own and can be shot to pieces. It is on the node of the
/// collider, which is tagged "Weapon".
class Weapon : public Component {
public:
    /// A hit by the player at the world point `pos`.
    void WeaponHitDamage(float damage, Vec3 pos);
    /// What the HUD's bar shows for a drone; nothing for a shield.
    NpcBasic* get() const { return ThisNpcBasic; }
    /// The bearer of a shield is dead: it falls flat and stops no more shots.
    void Drop();

    float hp = 0;
    bool IsFily = false;  ///< A drone.
    Ref<ParticleSystem> explode;

    // A drone's.
    Ref<Node> mesh;
    std::vector<Ref<Node>> spinners;  ///< The six rotors and the light.
    float speed = 20;                 ///< Their turn in one frame.

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartDrone();
    void Bob(bool up);
    void Shatter(Vec3 pos);
    void ShowDroneHit(float damage);

    Ref<NpcBasic> npcBasic;  ///< The carrier.
    Ref<NpcBasic> ThisNpcBasic;
    Ref<ParticleSystem> hiteffects;
    float Y = 0;  ///< The height about which a drone bobs.
};
