/*
 * Plays a gain on the screen: Active clears the last showing, picks the currency's icons, bursts
 * them and starts the routine that flies them to the counter, fades the amount and closes the
 * panel. BurstFrom, called after Active, moves that burst elsewhere without restarting the
 * routine. AddEquip is a separate routine that lays out equipment frames and flies them off. The
 * waits and the movements run on real time, so they go on while game time is stopped.
 */
#include "hub/popups/money_panel.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/tween_help.h"
#include "core/resources/resource_manager.h"
#include "core/rules/box_drop.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "platform/per_run.h"
#include "platform/random.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr Color kShade = Color::Bytes(0, 0, 0, 80);
constexpr std::size_t kIconCount = 10;
constexpr Vec2 kScatter{70, 50};
constexpr Vec3 kAmountBelowPlace{0, -90, 0};
constexpr float kBurstSeconds = 0.28f;
constexpr float kTakeOffInterval = 0.04f;
constexpr float kFadeSeconds = 0.52f;

constexpr float kFrameSpacing = 150;
constexpr float kFrameSpreadSeconds = 0.2f;
constexpr float kFrameShowSeconds = 0.5f;
constexpr float kFrameFlightSeconds = 0.7f;
constexpr Vec3 kLightStep{0, 0, -10};
constexpr float kLightStepSeconds = 0.2f;

void OfferBoxAfterWin() {
    GameMananger& game = GameMananger::Get();
    if (!game.GetIsGameExit()) return;

    // A drawn box leaves IsGameOverExit as it is; the flag is cleared here only when no box comes.
    if (DrawBoxDrop(SavedPlayer().wave)) {
        EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    } else {
        game.IsGameOverExit = false;
    }
}

}  // namespace

void UIMoneyPanel::Active() {
    UiBasic::Active();
    // A gain that comes while another is flying takes its place.
    StopAllRoutines();
    TweenHelp::KillAllUnder(GetNode());
    // flock_ still points to the previous showing's currency here. Its icons must be hidden before
    // ChooseFlock switches, or diamonds cut off in flight would stay on the screen beside new
    // gold.
    for (Image* icon : flock_->icons) icon->GetNode().SetLocalScale(0);

    Bg->color = kShade;
    text_money->color = kWhite;
    text_money->text = "+" + std::to_string(GameMananger::Get().NeedShowMoney);
    text_money->GetNode().SetLocalPose(amountPos, kNoRotation, Vec3(0));
    ChooseFlock();
    Burst(OriginalPos);
    Start(FlyToCounter());
}

void UIMoneyPanel::BurstFrom(Vec3 worldPoint) {
    const Vec3 origin = GetNode().ToLocal(worldPoint);
    // Low on that place, clear of the icons as they burst.
    text_money->GetNode().SetLocalPosition(origin + kAmountBelowPlace);
    // Only the icons' tweens are stopped. The amount goes on growing, and the running FlyToCounter
    // picks the icons up from wherever they are, so this belongs in the hover, before the first
    // one takes off.
    for (Image* icon : flock_->icons) tween::KillAll(icon->GetNode());
    Burst(origin);
}

// A reward kind not listed here keeps the flock of the last showing. The icons stay in their
// flock, so later showings reuse the same ten.
void UIMoneyPanel::ChooseFlock() {
    switch (GameMananger::Get().WhitchRewardShow) {
    case GameMananger::kGoldReward: flock_ = &Gold; break;
    case GameMananger::kDiamondReward: flock_ = &Diamond; break;
    case GameMananger::kCashReward: flock_ = &Cash; break;
    }
    while (flock_->icons.size() < kIconCount) flock_->icons.push_back(GetNode().Instantiate(flock_->icon).Get<Image>());
}

void UIMoneyPanel::Burst(Vec3 origin) {
    static PerRun<Random> scatter;
    for (Image* icon : flock_->icons) {
        icon->color = kWhite;
        icon->GetNode().SetLocalPose(origin, kNoRotation, Vec3(1));
        const Vec3 offset{scatter->Float(-kScatter.x, kScatter.x), scatter->Float(-kScatter.y, kScatter.y), 0};
        tween::LocalMove(icon->GetNode(), origin + offset, kBurstSeconds).SetUnscaled();
    }
}

Routine UIMoneyPanel::FlyToCounter() {
    tween::Scale(text_money->GetNode(), 1, kBurstSeconds).SetUnscaled();
    // The hover of 0.3 s outlasts the burst of 0.28 s, so icons burst by Active have settled
    // before they fly.
    co_await RealSeconds{kHoverSeconds};

    for (Image* icon : flock_->icons) {
        tween::LocalMove(icon->GetNode(), flock_->counter, kFlightSeconds).SetUnscaled();
        tween::Scale(icon->GetNode(), 0, kFadeSeconds).SetEase(Ease::InQuad).SetUnscaled();
        tween::Fade(*icon, 0, kFadeSeconds).SetEase(Ease::InQuad).SetUnscaled();
        co_await RealSeconds{kTakeOffInterval};
    }

    // Ten take-offs 0.04 s apart bring this to about 0.7 s after the opening. The last icon left
    // at 0.66 s and lands at 1.16 s, just before the fade ends at 1.22 s and closes the panel.
    tween::Fade(*text_money, 0, kFadeSeconds).SetUnscaled();
    tween::Fade(*Bg, 0, kFadeSeconds).SetUnscaled().OnComplete([this] {
        OfferBoxAfterWin();
        Close();
    });
}

Routine UIMoneyPanel::AddEquip() {
    GameMananger& game = GameMananger::Get();
    // Gains beyond the number of frames are not shown: five pieces with three frames show three.
    const int count = std::min(game.GiveEquipNum, EquipPool->ChildCount());
    for (int i = 0; i < count; ++i) ShowEquipFrame(i, count);
    co_await RealSeconds{kFrameShowSeconds};

    for (int i = 0; i < count; ++i) FlyEquipFrame(EquipPool->Child(i));
    // The loops use the copied count, so the pending number can be cleared while the frames are
    // still flying.
    game.GiveEquipNum = 0;
    game.EquipIsFull = false;
    co_await RealSeconds{kFrameFlightSeconds};
    EventManager::Broadcast(UIButtonEvent::ShowGetPar_Equip);
}

void UIMoneyPanel::ShowEquipFrame(int index, int count) {
    const EquipData* row = Data::GetEquipData(GameMananger::Get().GetEquipAndLevel.at(index));
    if (!row) return;

    Node& frame = EquipPool->Child(index);
    // The light's spin loops forever, so the one from an earlier showing has to be stopped before
    // another is added.
    TweenHelp::KillAllUnder(frame);
    frame.SetLocalPose(EquipPos, kNoRotation, Vec3(1));
    frame.At<CanvasGroup>("").alpha = 1;
    frame.SetActive(true);
    frame.At<Image>("Equip").sprite = ResourceMananger::GetEquipSprites(row->EquipName);
    TweenHelp::AddTweenKillEase(tween::Spin(frame.At("LightBg"), kLightStep, kLightStepSeconds))
        .SetLoops(kForever, Loop::Incremental);
    // Centres the row on EquipPos: three frames get places -1, 0 and 1, so offsets of -150, 0 and
    // 150; two get -0.5 and 0.5, so -75 and 75.
    const float place = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    tween::LocalMoveX(frame, EquipPos.x + place * kFrameSpacing, kFrameSpreadSeconds).SetUnscaled();
}

void UIMoneyPanel::FlyEquipFrame(Node& frame) {
    tween::LocalMove(frame, EquipEndPos, kFrameFlightSeconds).SetUnscaled();
    tween::Scale(frame, 0, kFrameFlightSeconds).SetUnscaled();
    tween::Fade(frame.At<CanvasGroup>(""), 0, kFrameFlightSeconds).SetUnscaled();
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::FlyDing);
}
