#pragma once

#include <vector>

#include "platform/scene/node.h"

class NpcBasic;
class ParticleSystem;

/// What opens a wave: a delay, or the player's walk towards its stop.
enum class ActiveType { Time, Wave };

/// The enemies that the player meets at one stop.
class Wave : public Component {
public:
    /// Sets up every enemy under this node that the wave does not hold yet.
    void GatherEnemies();
    /// Sends the enemies in.
    void ActiveWave();
    /// Ends the enemies' moves.
    void Stop();
    /// The enemy is out of the fight.
    void RemoveBasic(NpcBasic& enemy);
    void PlayShotEffects(Vec3 pos);
    bool GetIsExit() const { return npcBasics.empty(); }

    ::ActiveType ActiveType = ::ActiveType::Wave;
    int m_Wave = 0;                        ///< Its number.
    float WaveTime = 0;                    ///< The delay of a timed wave.
    std::vector<Ref<NpcBasic>> npcBasics;  ///< Those still in the fight.

private:
    void OnCreate() override;

    Ref<ParticleSystem> ByhItPar;
};
