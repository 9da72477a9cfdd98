/*
 * Keeps the list of one wave's remaining enemies and reports to the wave manager as they drop out.
 * GatherEnemies fills the list, ActiveWave sends in those it holds, and RemoveBasic empties it;
 * losing the last enemy leads to WaveOver after a short pause.
 */
#include "battle/waves/wave.h"

#include <algorithm>

#include "battle/enemies/npc_basic.h"
#include "battle/waves/wave_manager.h"
#include "core/game_manager/game_manager.h"
#include "platform/particles/particle_system.h"

namespace {

/// The player sees the last enemy fall before he moves on.
constexpr float kClearedPause = 0.8f;

}  // namespace

void Wave::OnCreate() {
    ByhItPar = GameMananger::Get().GetShotEffects(GetNode()).Get<ParticleSystem>();
}

void Wave::GatherEnemies() {
    for (NpcBasic* enemy : GetNode().GetAllInChildren<NpcBasic>()) {
        // A repeated call sets up newcomers only.
        if (std::ranges::count(npcBasics, enemy, &Ref<NpcBasic>::Get) > 0) continue;
        enemy->m_Start();
        npcBasics.push_back(enemy);
    }
}

void Wave::ActiveWave() {
    for (NpcBasic* enemy : npcBasics) {
        enemy->GetNode().SetActive(true);
        enemy->Open();
    }
}

void Wave::Stop() {
    for (NpcBasic* enemy : npcBasics) {
        if (enemy->GetNode().Active()) enemy->Stop();
    }
}

void Wave::RemoveBasic(NpcBasic& enemy) {
    // An enemy reported twice is no longer in the list, so it is counted out once and cannot
    // trigger WaveOver again.
    if (std::erase(npcBasics, &enemy) == 0) return;
    WaveMnanger::_instance->CountEnemyOut();
    if (GetIsExit()) tween::After(*this, kClearedPause, [] { WaveMnanger::_instance->WaveOver(); });
}

void Wave::PlayShotEffects(Vec3 pos) {
    ByhItPar->PlayAt(pos);
}
