/*
 * Stands between the tapped crate and its reward, with two callbacks from the crate deciding what
 * happens to it. Turning the offer down runs the resume callback; the OpenParadrop event leads to
 * Open, which removes the crate and shows the cards.
 */
#include "rewards/airdrop/airdrop_panel.h"

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "platform/time/game_time.h"
#include "rewards/boxes/box_rules.h"
#include "rewards/cards/card_panel.h"
#include "services/ads/ad_manager.h"

void UiParadropPanel::MInfo(std::function<void()> resume, std::function<void()> remove) {
    resumeCrate_ = std::move(resume);
    removeCrate_ = std::move(remove);
}

void UiParadropPanel::OnFirstFrame() {
    EventManager::AddEvent(UIButtonEvent::OpenParadrop, *this, &UiParadropPanel::Open);
    _GetBitton->onClick.Add(*this, [this] { AskForVideo(); });
    _close->onClick.Add(*this, [this] {
        resumeCrate_();
        Close();
    });
}

void UiParadropPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::OpenParadrop);
}

void UiParadropPanel::AskForVideo() {
    // Read before the request, which may change the answer. With no video ready the panel stays
    // open.
    const bool willPlay = AdManager::IsVideoReady();
    GameMananger::Get().ShowRewardAd(AdPlace::Airdrop);
    if (willPlay) Close();
}

void UiParadropPanel::Open() {
    game_time::SetScale(1);
    removeCrate_();
    // AskForVideo may have closed the panel already.
    if (GetNode().ActiveSelf()) Close();
    if (auto* cards = UiMananger::Open<CardPanel>(ClassEnum::UIType::CardShowPanel)) {
        cards->ParadropCardInfo(boxes::kElite);
    }
}
