/*
 * Runs the prize wheel's panel on top of the wheel state in the save. A free spin reaches
 * PrizeCallBack at once, a video spin only through the PrizeAward event after the video has paid
 * out. RotatePanel then draws the slot, GrantPrize books the prize, Turn plays the animation and
 * GetReward shows what was already granted. IsRotating stays true from the draw until the prize is
 * shown, and both CanSpin and OnFrame stop on it, so a second spin cannot start meanwhile. Canfree
 * keeps its value through the spin, because GrantPrize reads it to decide whether to charge.
 */
#include "rewards/wheel/wheel_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/rules/countdown.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "hub/popups/new_item_panel.h"
#include "platform/particles/particle_system.h"
#include "platform/time/wall_clock.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

namespace {

constexpr std::size_t kSpinMission = 1;

wheel::State& SavedWheel() {
    return SavedPlayer().FrizeData;
}

void RecordFreeSpin() {
    LogServerManager::LogStringEvent("免费转盘");
    AttributionEventManager::EventNoPram(AttributionEventType::FreeRotatePrize);
    SavedPlayer().FreePrizeTime = calendar::NowText();
    EventManager::Broadcast(UIButtonEvent::PrizeRed, false);
}

GameMananger::Reward KindOf(const PrizeData& prize) {
    return prize.Type == "Gold" ? GameMananger::kGoldReward : GameMananger::kDiamondReward;
}

// TurnTime goes up before the comparison, so the present spin counts: with a target of 5, the
// fifth spin sets miss[1]. ComputeMissison comes last, when both counts are up to date.
void CountSpin() {
    PlayerInfo& player = SavedPlayer();
    GameMananger& game = GameMananger::Get();
    ++player.TurnTime;
    if (game.miss.size() > kSpinMission && player.TurnTime >= Data::MissionData()[kSpinMission].Target) {
        game.miss[kSpinMission] = 1;
    }
    ++player.Task_TodaySpinWheelCount;
    game.ComputeMissison();
}

}  // namespace

void UIPrizePanel::OnFirstFrame() {
    Info();
    _timeDes->text = MyGame::GetStrLanguage(STR::Reset_Time);
    _Countdes->text = MyGame::GetStrLanguage(STR::Frize_count);
}

// ComputeTime has to run before UiInfo: on a new day StartDay sets FrizeCount to 3, and CatchUp
// then leaves the clock alone.
void UIPrizePanel::Info() {
    ComputeTime();
    AddEeve();
    InfoComponent();
    UiInfo();
}

void UIPrizePanel::UiInfo() {
    wheel::CatchUp(SavedWheel(), wall_clock::UtcNow());
    ShowSpins();
}

void UIPrizePanel::ComputeTime() {
    const std::string& lastFreeSpin = SavedPlayer().FreePrizeTime;
    // With no free spin on record, the wheel state starts from its defaults.
    if (lastFreeSpin.empty()) SavedWheel() = {};
    Canfree = calendar::IsNewDaySince(lastFreeSpin);
    if (Canfree) wheel::StartDay(SavedWheel());
}

void UIPrizePanel::AddEeve() {
    btn_Close->onClick.Add(*this, [this] {
        ClosePanel();
        PlayClik();
    });
    _free_button->onClick.Add(*this, [this] { AdPrize(); });
    OnPress(*btn_AdVideo, &UIPrizePanel::AdPrize);
    OnPress(*btn_Money, &UIPrizePanel::MoneyPrize);
    EventManager::AddEvent(UIButtonEvent::PrizeAward, *this, &UIPrizePanel::PrizeCallBack);
}

void UIPrizePanel::OnPress(Button& button, void (UIPrizePanel::*action)()) {
    button.onClick.Add(*this, [this, &button, action] {
        GameMananger& game = GameMananger::Get();
        if (!game.CanClick) return;
        game.ItemDoScale(button.GetNode());
        (this->*action)();
    });
}

void UIPrizePanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::PrizeAward);
}

void UIPrizePanel::ClosePanel() {
    if (!IsRotating) Close();
}

void UIPrizePanel::InfoComponent() {
    for (std::size_t slot = 0; slot < amounts.size(); ++slot) {
        // Row k of the prize table belongs to slot k, so the table needs at least six rows; `at`
        // throws on a shorter one.
        amounts[slot]->text = std::to_string(Data::PrizeData().at(slot).Num);
    }
    _itenobj->SetActive(SavedWheel()._priizeGunfire);
    _gunfire_obj->SetActive(!SavedWheel()._priizeGunfire);
}

void UIPrizePanel::ShowSpins() {
    const wheel::State& state = SavedWheel();
    _free_button->GetNode().SetActive(Canfree);
    btn_AdVideo->GetNode().SetActive(!Canfree);
    freeFace->SetGrey(!CanSpin());
    videoFace->SetGrey(!CanSpin());
    _firzecount_text->text = fmt::format("{}/{}", wheel::SpinsLeft(state), wheel::kVideoSpins);
    clock->SetActive(wheel::IsRefilling(state));
    _firzeTime_text->text = Countdown{state.Mincdtime, state.Seccdtime}.Text();
}

void UIPrizePanel::OnFrame() {
    // The counts stand still during a spin: it is charged to the day and the stock that it began with.
    if (IsRotating) return;
    // Midnight brings the free spin back to a wheel that is open, as it does to one opened after it.
    const bool wasFree = Canfree;
    if (!Canfree) ComputeTime();
    // Asked after ComputeTime, since a new day fills FrizeCount and thereby ends the refilling.
    const bool refilling = wheel::IsRefilling(SavedWheel());
    if (!refilling && Canfree == wasFree) return;
    if (refilling) wheel::Tick(SavedWheel(), wall_clock::UtcNow());
    ShowSpins();
}

bool UIPrizePanel::CanSpin() const {
    // The free spin passes this test as well, because StartDay has put 3 in FrizeCount by then.
    return !IsRotating && wheel::SpinsLeft(SavedWheel()) > 0;
}

void UIPrizePanel::AdPrize() {
    PlayClik();
    if (!CanSpin()) return;
    if (Canfree) {
        PrizeCallBack(false);
    } else {
        // Nothing is drawn or charged yet. The reward comes back as PrizeAward with false, and
        // PrizeCallBack checks CanSpin again.
        GameMananger::Get().ShowRewardAd(AdPlace::WheelSpin);
    }
}

void UIPrizePanel::MoneyPrize() {
    PrizeCallBack(true);
    PlayClik();
}

void UIPrizePanel::PrizeCallBack(bool NeedMoney) {
    if (!CanSpin()) return;
    const bool free = NeedMoney ? text_Money->text == MyGame::GetStrLanguage(STR::Free) : Canfree;
    if (free) RecordFreeSpin();
    // A free spin also goes in as paid, so that only a video spin can claim the held-back gift
    // slot in DrawSlot.
    RotatePanel(NeedMoney || free);
}

void UIPrizePanel::RotatePanel(bool paid) {
    IsRotating = true;
    ran = wheel::DrawSlot(!paid, SavedPlayer()._Isturnplate);
    GrantPrize();
    ShowSpins();
    Start(Turn(wheel::DrawStopAngle(ran)));
}

void UIPrizePanel::GrantPrize() {
    const PrizeData& prize = Data::PrizeData().at(ran);
    GameMananger::Get().GrantQuietly(KindOf(prize), prize.Num);
    // Must run while Canfree still has its value from before the spin, or the free spin would cost
    // one of the day's own.
    if (!Canfree) wheel::UseSpin(SavedWheel(), wall_clock::UtcNow());
    if (ran == wheel::kGiftSlot && !SavedWheel()._priizeGunfire) {
        SavedWheel()._priizeGunfire = true;
        giftWon_ = true;
        PlayerInfo& player = SavedPlayer();
        player.PadGunEffects();
        // Effects are numbered from 1, so effect 6 is entry 5.
        player.ParticleUnlock.at(wheel::kGiftEffect - 1) = 1;
    }
    CountSpin();
}

Routine UIPrizePanel::Turn(float stopAngle) {
    for (int frame = 0; frame <= wheel::kSpinFrames; ++frame) {
        // The last frame, 151, gives 72 * 20 + 360 + stopAngle, which is five full turns plus
        // stopAngle. For slot 2 that angle lies between 95 and 145 degrees.
        Pan->SetLocalAngles({0, 0, -wheel::AngleAfter(frame, stopAngle)});
        co_await NextFrame{};
    }
    GetReward();
}

void UIPrizePanel::GetReward() {
    const PrizeData& prize = Data::PrizeData().at(ran);
    GameMananger::Get().ShowGrantedAmount(KindOf(prize), prize.Num);
    celebration->Play();
    Canfree = false;
    // The exchange clears the flag, so a later spin does not open the gift panel again.
    if (std::exchange(giftWon_, false)) ShowGunEffect();
    // Has to precede ShowSpins, which greys the buttons while CanSpin is false; OnFrame may not
    // redraw them afterwards.
    IsRotating = false;
    ShowSpins();
}

void UIPrizePanel::ShowGunEffect() {
    InfoComponent();
    if (auto* gift = UiMananger::Open<UiNewEquip>(ClassEnum::UIType::UiNewEquip)) {
        gift->Info(wheel::kGiftEffect, ClassEnum::TxAwaredType::GunFire);
    }
}
