/*
 * Shows how much gold a video is worth and starts the video on a tap. The tap itself grants
 * nothing: the gold is given, and the panel closed, when the UIGetGoldPanel event arrives. Each
 * enabling reads the offer afresh and folds the content away, ready for WaitInfo to bring it in.
 */
#include "hub/popups/gold_offer_panel.h"

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/tween_help.h"
#include "core/save/save_manager.h"
#include "rewards/shop/shop_rules.h"

namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kGrowSeconds = 0.25f;

}  // namespace

void UIGetGoldPanel::AddEeve() {
    EventManager::AddEvent(UIButtonEvent::UIGetGoldPanel, *this, &UIGetGoldPanel::GetGold);
    _bg_CloseBut->onClick.Add(*this, [this] { Close(); });
    _close->onClick.Add(*this, [this] { Close(); });
    _getbutton->onClick.Add(*this, [] { GameMananger::Get().ShowRewardAd(AdPlace::GoldPopUp); });
}

void UIGetGoldPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::UIGetGoldPanel);
}

void UIGetGoldPanel::OnEnable() {
    _goldcount_text->text = std::to_string(shop::VideoGold(SavedPlayer()));
    // A tween left from the last showing would go on moving the content after the reset below, so
    // it is stopped first.
    tween::KillAll(*_buttonInfo_con);
    _buttonInfo_con->SetLocalPose({_buttonInfo_con->LocalPosition().x, kScreenCentre.y, 0}, kNoRotation, Vec3(0));
}

void UIGetGoldPanel::WaitInfo() {
    TweenHelp::AddTweenKillEase(tween::LocalMoveY(*_buttonInfo_con, 0, kSlideSeconds));
    TweenHelp::AddTweenKillEase(tween::Scale(*_buttonInfo_con, 1, kGrowSeconds));
}

void UIGetGoldPanel::GetGold() {
    shop::GrantVideoGold();
    Close();
}
