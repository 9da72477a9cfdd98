/*
 * Ends a level once and chooses the scene that follows it. GameOver and Cut share levelEnded_, so
 * the first of them to run wins and later calls do nothing until WaveDataReset clears the flag.
 * GameOver waits a second and then calls LeaveEndedLevel, which advances the saved progress before
 * it either carries a hero run on to its next level or loads the balance scene. Cut skips the
 * result and returns to the start scene.
 */
#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource.h"
#include "core/resources/resources_pool.h"
#include "core/rules/equipment.h"
#include "core/rules/sections.h"
#include "core/save/player_info.h"
#include "core/scenes/load_scene.h"
#include "core/tables/constant.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"
#include "platform/time/game_time.h"
#include "platform/tween/tween.h"

using ClassEnum::GameType;

namespace {

constexpr float kSecondsBeforeResult = 1;
/// From here on a new section is no longer announced.
constexpr int kFirstUnannouncedLevel = 100;
constexpr int kLastHeroChainLevel = 135;
constexpr float kGunEffectScale = 0.3f;

constexpr struct {
    int kills;
    DBMusic sound;
} kMultiKillCalls[] = {
    {3, DBMusic::A3},   {5, DBMusic::A5},   {7, DBMusic::A7},   {9, DBMusic::A9},
    {11, DBMusic::A11}, {13, DBMusic::A13}, {15, DBMusic::A15}, {17, DBMusic::A17},
};

}  // namespace

void GameMananger::InstanceGameData() {
    headCount = {};
    // Whatever an animation left unshown is shown by the hub that comes after the level.
    heldBack_ = {};
    WaveDataReset();
}

// Clears only the flags of the ending and keeps the kill counts and held-back rewards, which
// InstanceGameData resets as well.
void GameMananger::WaveDataReset() {
    IsFailure = false;
    levelEnded_ = false;
}

void GameMananger::SetHeadCount(bool IsHead) {
    if (IsHead) ++headCount.headCount;
    ++headCount.killCount;
    // The test is for equality, so a sound plays only at the kill that reaches its number: the
    // third plays A3, the fourth nothing, the fifth A5, and after the seventeenth there are no
    // more. A headshot counts as one kill here like any other.
    for (const auto& call : kMultiKillCalls) {
        if (call.kills == headCount.killCount) AudioMananger::GetAudioMananger().SoundPlay(call.sound);
    }
    if (gameType == GameType::Hero) EventManager::Broadcast(UIButtonEvent::ShowShotAward);
}

void GameMananger::GameOver(bool isFalure) {
    if (std::exchange(levelEnded_, true)) return;

    // True counts as a win from here on, whatever the parameter is called.
    const bool won = isFalure;
    ResourcesPool::Get().SetBulletParent();
    IsFailure = won;
    IsGameOverExit = won;
    tween::After(*this, kSecondsBeforeResult, [this, won] { LeaveEndedLevel(won); });
}

void GameMananger::LeaveEndedLevel(bool won) {
    // A dialog opened in this very frame goes with the scene, and would leave its pause behind.
    game_time::SetScale(1);
    // This has to come before ContinueHeroChain, which changes SceneIndex: AdvanceProgress
    // compares the finished level with herowave to see whether it was the newest.
    if (won) AdvanceProgress();
    if (won && gameType == GameType::Hero && !sections::EndsSection(SceneIndex)) {
        ContinueHeroChain();
    } else {
        scenes::Load(Constant::BalanceSceneName);
    }
}

void GameMananger::AdvanceProgress() {
    PlayerInfo& player = *playerInfo;
    // Tested before the switch below can raise wave, so that it sees the old value.
    if (sections::EndsSection(player.wave) && player.wave < kFirstUnannouncedLevel) IsOpenWave = true;

    // Replaying an older level leaves the progress alone, and the last level is never passed.
    const auto advance = [](int& level, bool wasNewest) {
        if (wasNewest && level < sections::kLastLevel) ++level;
    };
    switch (gameType) {
    case GameType::Start: return advance(player.wave, isNewWave);
    case GameType::True: return advance(player.trueWave, isNewWave);
    case GameType::Hero: return advance(player.herowave, player.herowave == SceneIndex);
    }
}

void GameMananger::ContinueHeroChain() {
    onHeroCarryOver.Emit();
    ReportHeroChain();
    // From 134 the run goes on to 135; from 135 the increment gives 136, so a random level is
    // drawn instead, with 1 and 135 as the bounds.
    if (++SceneIndex > kLastHeroChainLevel) SceneIndex = rng::Int(1, kLastHeroChainLevel);
    LoadScene::NotClearDataCutScene(Constant::LoadSceneName);
    logging::Error("{}    gaemsceneindex", SceneIndex);
}

void GameMananger::Cut() {
    if (!std::exchange(levelEnded_, true)) Start(ReturnToHub());
}

Routine GameMananger::ReturnToHub() {
    const auto load = scenes::LoadInBackground(Constant::StartSceneName);
    // The scene may load but not take over until the pool reports its recycling, so the old scene
    // stays in place that long.
    load->allowActivation = false;
    co_await Until([] { return ResourcesPool::Get().isRecycle(); });
    load->allowActivation = true;
}

void GameMananger::GetEquipInfo() {
    hpEquipAdd = equipment::EquippedBonus(*playerInfo, equipment::Kind::HitPoints);
    dodgeEquipAdd = equipment::EquippedBonus(*playerInfo, equipment::Kind::Dodge);
}

Node& GameMananger::GetShotEffects(Node& parent) {
    const int chosen = playerInfo->ParticleIndex;
    // Index 0 stands for no chosen effect. It gives an empty template and so ends at the default
    // bullet particles, as does a lookup that finds nothing.
    const Template effect = chosen == 0 ? Template{} : Resource::Get().GetShotEffects(chosen);
    if (!effect) return parent.Instantiate(Resource::Get().bulletParsystem);

    return parent.Instantiate(effect,
                              [](Node& root) { root.Visit([](Node& node) { node.SetLocalScale(kGunEffectScale); }); });
}
