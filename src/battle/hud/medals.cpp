/*
 * Answers a kill with a feed row, its gun picture and a medal. The row has to exist before the gun
 * is shown, or the picture would land on the previous kill's row. Both kinds of medal share one
 * sequence, which is finished and replaced at each kill; a head shot adds its count and glow to
 * that same sequence.
 */
#include <fmt/format.h>

#include "battle/hud/hud.h"
#include "battle/hud/kill_feed.h"
#include "battle/player/gun_controller.h"
#include "core/game_manager/game_manager.h"
#include "core/tables/battle_rows.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kMedalSeconds = 1;
constexpr float kScale = Image::kLayoutScale;

/// Adds a medal's coming and going to `timeline`.
void Present(const Sequence& timeline, Image& medal) {
    Node& node = medal.GetNode();
    // The last showing left the medal faded out, so its alpha is restored before it grows again.
    medal.color = kWhite;
    node.SetLocalScale(0);
    // Times are counted from the start of the sequence: the medal grows until 0.1 s, holds, and is
    // gone at 1.1 s.
    timeline.Insert(0, tween::Scale(node, 1, kStepSeconds).SetEase(Ease::OutCubic))
        .Insert(kMedalSeconds, tween::Fade(medal, 0, kStepSeconds))
        .Insert(kMedalSeconds, tween::Scale(node, 0, kStepSeconds));
}

}  // namespace

void UICon::TestShowKillMsg(bool isHead) {
    ShowKillMsg(MyGame::GetStrLanguage(STR::KillFeed_You), enemyNames_.Draw(), isHead);
}

void UICon::ShowKillMsg(std::string playerName, std::string enemyName, bool isHeadShot) {
    gridPanel->ShowKillMsg(std::move(playerName), std::move(enemyName), isHeadShot);
    // With no gun or no gun data, the row keeps the picture it was created with.
    if (const PlayerCon* gun = PlayerCon::_instance.Get(); gun && gun->_gundata)
        gridPanel->ShowGun(gun->_gundata->gunProp);
    MedalSequenceTween(isHeadShot);
}

void UICon::MedalSequenceTween(bool isHeadShot) {
    // Completing, rather than killing, takes the old medal to scale 0. Otherwise a plain medal cut
    // short would stay up beside a head-shot one.
    medalSequence_.Complete();
    medalSequence_ = Sequence(*this);
    if (isHeadShot) {
        ShowGoldMedal();
    } else {
        Present(medalSequence_, *notHeadShotImage);
    }
}

void UICon::ShowGoldMedal() {
    _headcount_text->text = fmt::format("X{}", GameMananger::Get().GetGameData().headCount);
    HitEffects->Play();
    headGoldShow_Image->color = kWhite;
    // The count waits as a flat strip and opens in height from 0.2 s to 0.3 s, once the medal has
    // grown.
    _headcounttext_con->SetLocalScale({kScale, 0.1f, kScale});

    Present(medalSequence_, *headShotImage);
    medalSequence_
        .Insert(2 * kStepSeconds, tween::ScaleY(*_headcounttext_con, kScale, kStepSeconds).SetEase(Ease::OutCubic))
        .Insert(kMedalSeconds, tween::ScaleY(*_headcounttext_con, 0, kStepSeconds))
        // The glow is the medal's: left behind it, it would hang on as a blur of its own, over the scope's body too.
        .Insert(kMedalSeconds, tween::Fade(*headGoldShow_Image, 0, kStepSeconds));
}
