#pragma once

#include <map>
#include <vector>

#include "platform/scene/node.h"

class Wave;
struct SceneData;

/// Runs the waves of a level: opens them in turn, counts their enemies, and declares the level won.
class WaveMnanger : public Component {
public:
    static inline Ref<WaveMnanger> _instance;

    /// The player is halfway to a stop. With no wave left, the level is won.
    void OpenNextWave();
    /// A wave has been cleared: the level is won, or the player walks on as soon as he has reached that wave's stop.
    void WaveOver();
    /// Ends the moves of all enemies.
    void StopWave();
    /// Opens timed waves one after another, up to the next one that waits for the player.
    Routine StartWave();
    /// Shows the waves numbered below `count`.
    void Active(int count);
    /// Notes the end of a wave in the log.
    static void CurrentWaveExit();

    /// One enemy fewer is left.
    void CountEnemyOut();

    /// The last enemy is out: the level is won, though its result comes a moment later.
    bool IsCleared() const { return AllOpened() && _enemyCount <= 0; }
    /// The level is won or lost, whether or not its result has come: from then on nothing more happens to either
    /// side, no hit on the player and no kill.
    static bool FightIsDecided();

    /// The enemy that the HUD's arrow points at: the nearest one, when none is on the screen.
    Node* GetTargetObj();
    void AddTrgetObj(Node& enemy);
    void RemoveTrgetObj(Node& enemy);
    void AddTrgetObjviewtargetList(Node& enemy);
    void RemoveViewList(Node& enemy);

    std::map<int, Ref<Wave>> waves;     ///< By number, from 1.
    std::vector<Ref<Node>> targetList;  ///< The living enemies of the opened waves.
    int index = 1;                      ///< The number of the next wave to open.
    int _MaxenemyCount = 0;
    int _enemyCount = 0;  ///< Left.

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void RandomSnipe();
    void ShowEnemyCount() const;
    void GameOver();
    Routine WalkOnFromStop();
    Wave* FindWave(int number) const;
    bool AllOpened() const { return index > static_cast<int>(waves.size()); }

    const ::SceneData* SceneData = nullptr;
    std::vector<Ref<Node>> viewtargetList;  ///< Those on the screen.
    bool IsOpen = false;                    ///< Enemies have been on the screen, and now none is.
};
