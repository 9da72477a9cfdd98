/*
 * Collects the waves of a level, opens them by number and decides when the level is won.
 * OpenNextWave and StartWave both advance index, and all waves count as opened once it passes the
 * size of the map, so the numbers have to run from 1 without gaps. Each enemy that drops out
 * lowers the count sent to the UI, while a cleared wave comes back through WaveOver, which wins
 * the level or sends the player on. Two further lists serve the choice of the enemy for the HUD's
 * arrow.
 */
#include "battle/waves/wave_manager.h"

#include <algorithm>
#include <cstdlib>

#include "battle/enemies/npc_basic.h"
#include "battle/player/player_body.h"
#include "battle/waves/role_draw.h"
#include "battle/waves/wave.h"
#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource.h"
#include "core/tables/data.h"
#include "platform/log.h"
#include "platform/particles/particle_system.h"
#include "platform/random.h"

namespace {

constexpr int kMostMarksmen = 2;
constexpr Vec3 kGoldEffectPlace{0, 1.5f, 0};
constexpr float kGoldEffectScale = 0.03f;

/// 3 for "Wave3".
int NumberIn(const std::string& waveName) {
    // Reading starts after the first 'e'. Without one, find gives npos, npos + 1 wraps to 0 and
    // the whole name is read; atoi answers 0 where no number begins.
    return std::atoi(waveName.c_str() + (waveName.find('e') + 1));
}

// Sets all four fields that DrawRoles may have written, so no drawn role survives in a drone.
void MakeDrone(NpcBasic& enemy) {
    enemy.weaponType = ClassEnum::WeaponType::UAV;
    enemy.BulletType = ClassEnum::BulletType::Bullet;
    enemy.NpcType = ClassEnum::NpcType::Common;
    enemy.IsfragOut = false;
}

void AddGoldEffect(NpcBasic& enemy) {
    Node& effect = enemy.GetNode().Instantiate(Resource::Get().goldBigGore);
    effect.SetLocalPose(kGoldEffectPlace, effect.LocalRotation(), Vec3(kGoldEffectScale));
    enemy._par = effect.Get<ParticleSystem>();
}

}  // namespace

void WaveMnanger::OnCreate() {
    _instance = this;
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::GameStart);
    SceneData = Data::GetSceneData(GameMananger::Get().GetSceneIndex());
}

void WaveMnanger::OnFirstFrame() {
    for (Wave* wave : GetNode().GetAllInChildren<Wave>()) {
        if (!wave->GetNode().Active()) continue;
        wave->m_Wave = NumberIn(wave->GetNode().name);
        wave->GatherEnemies();
        waves.emplace(wave->m_Wave, wave);
        _enemyCount += static_cast<int>(wave->npcBasics.size());
    }
    // Taken after all waves are gathered and before CountEnemyOut lowers the other count.
    _MaxenemyCount = _enemyCount;
    RandomSnipe();
    ShowEnemyCount();
}

void WaveMnanger::RandomSnipe() {
    std::vector<NpcBasic*> enemies;
    for (const auto& [number, wave] : waves) {
        enemies.insert(enemies.end(), wave->npcBasics.begin(), wave->npcBasics.end());
    }
    if (!DrawRoles(enemies, *SceneData, rng::Int(0, kMostMarksmen + 1))) return;
    for (NpcBasic* enemy : enemies) {
        if (SceneData->GameType == ClassEnum::GameNpcType::Helicopter) MakeDrone(*enemy);
        if (SceneData->GameType == ClassEnum::GameNpcType::Gold) AddGoldEffect(*enemy);
    }
}

Wave* WaveMnanger::FindWave(int number) const {
    const auto entry = waves.find(number);
    return entry == waves.end() ? nullptr : entry->second.Get();
}

void WaveMnanger::OpenNextWave() {
    // With 3 waves, index is 4 once the last is open.
    if (AllOpened()) {
        logging::Info("游戏结束");
        GameOver();
        return;
    }
    Wave* wave = FindWave(index);
    // A timed wave is left to StartWave, which may already be waiting out its delay.
    if (!wave || wave->ActiveType != ActiveType::Wave) return;
    wave->ActiveWave();
    ++index;
}

Routine WaveMnanger::StartWave() {
    // Suppose waves 1 and 3 wait for the player and wave 2 has a WaveTime of 5. Wave 1 opens at
    // once, being the first, and wave 2 five seconds later; at wave 3 the routine ends and leaves
    // the opening to OpenNextWave.
    while (const Ref<Wave> wave = FindWave(index)) {
        if (wave->ActiveType == ActiveType::Time) {
            co_await Seconds{wave->WaveTime};
        } else if (index != 1) {
            co_return;
        }
        wave->ActiveWave();
        ++index;
    }
}

void WaveMnanger::Active(int count) {
    for (const auto& [number, wave] : waves) {
        if (number < count) wave->GetNode().SetActive(true);
    }
}

void WaveMnanger::CurrentWaveExit() {
    logging::Info("当前波已经结束");
}

void WaveMnanger::WaveOver() {
    if (AllOpened()) {
        GameOver();
    } else {
        Start(WalkOnFromStop());
    }
}

Routine WaveMnanger::WalkOnFromStop() {
    // A quick player clears a wave while he is still on the way to its stop.
    co_await Until{[] { return !PlayerMove::playerMove->isopen; }};
    PlayerMove::playerMove->OnActive();
}

void WaveMnanger::GameOver() {
    // index is one past the last opened wave; max keeps the number at 1 when none has been opened.
    if (Wave* last = FindWave(std::max(index - 1, 1))) last->Stop();
    // A level once lost stays lost, even when the last wave is cleared while the player falls.
    if (PlayerMove::playerMove && PlayerMove::playerMove->IsLostForGood()) return;
    GameMananger::Get().GameOver(true);
}

bool WaveMnanger::FightIsDecided() {
    if (GameMananger::Get().HasLevelEnded()) return true;
    // This comes true as soon as the last enemy is removed, while GameOver follows only after the
    // wave's pause.
    if (_instance && _instance->IsCleared()) return true;
    return PlayerMove::playerMove && PlayerMove::playerMove->IsLostForGood();
}

void WaveMnanger::StopWave() {
    for (const auto& [number, wave] : waves) {
        if (number <= index) wave->Stop();
    }
}

void WaveMnanger::CountEnemyOut() {
    --_enemyCount;
    ShowEnemyCount();
}

void WaveMnanger::ShowEnemyCount() const {
    EventManager::Broadcast(UIButtonEvent::EnemyCountUiShow, _MaxenemyCount, _enemyCount);
}

Node* WaveMnanger::GetTargetObj() {
    if (!IsOpen || targetList.empty()) return nullptr;
    const Vec3 player = PlayerMove::playerMove->GetNode().Position();
    return std::ranges::min(targetList, {},
                            [&](const Node* enemy) { return glm::distance(enemy->Position(), player); });
}

void WaveMnanger::AddTrgetObj(Node& enemy) {
    targetList.push_back(enemy);
}

void WaveMnanger::RemoveTrgetObj(Node& enemy) {
    std::erase(targetList, &enemy);
    // An enemy left in viewtargetList would keep IsOpen false, and GetTargetObj would go on
    // answering null.
    RemoveViewList(enemy);
}

void WaveMnanger::AddTrgetObjviewtargetList(Node& enemy) {
    viewtargetList.push_back(enemy);
    IsOpen = false;
}

void WaveMnanger::RemoveViewList(Node& enemy) {
    std::erase(viewtargetList, &enemy);
    if (viewtargetList.empty()) IsOpen = true;
}
