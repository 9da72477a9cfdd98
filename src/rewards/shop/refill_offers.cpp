/*
 * Handles the shop's three offers that refill with time: diamonds and a box for a video, and free
 * diamonds. A tap checks `CanClaim` and then either requests the video, whose reward arrives later
 * through `GetAdDiamond` or `GetAdBox`, or pays at once. After a claim the matching setter calls
 * `ShowOffer`, which works from the save, sets the button and restarts that offer's countdown.
 * When a countdown runs out, `InfoComponent` brings all the offers up to date.
 */
#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/panels/button_face.h"
#include "core/rules/countdown.h"
#include "core/save/save_manager.h"
#include "rewards/shop/shop_panel.h"
#include "rewards/shop/shop_rules.h"

namespace {

constexpr float kFreeButtonHeight = 67.57f * Image::kLayoutScale;
constexpr float kSpentButtonHeight = 54 * Image::kLayoutScale;

std::string InMinutes(int seconds) {
    return fmt::format("({})", ClockText(seconds));
}

std::string InHours(int seconds) {
    return fmt::format("({})", ClockText(seconds, ClockFrom::Hours));
}

}  // namespace

void UIStorePanel::TapAdDiamonds() {
    if (!shop::CanClaim(shop::kVideoDiamonds, SavedPlayer())) return;
    Press(*btn_AdDiamonds);
    GameMananger::Get().ShowRewardAd(AdPlace::ShopDiamonds);
}

void UIStorePanel::GetAdDiamond() {
    GameMananger::Get().AddDiamond(_diamondCount);
    // The claim has to be booked before `SetAdDiamondTime`, which takes the claims left from the
    // save.
    shop::Claim(shop::kVideoDiamonds, SavedPlayer());
    SetAdDiamondTime();
}

void UIStorePanel::SetAdDiamondTime() {
    const shop::RefillOffer& offer = shop::kVideoDiamonds;
    const int left = ShowOffer(offer, *btn_AdDiamonds, *text_AdDiamondCountDown, InMinutes, _AdDiamondCountDown);
    // The leading blank appears once a claim is used: an offer of three claims reads "3/3" when
    // full, but " 2/3" after the first.
    text_AdDiamondTimes->text = fmt::format("{}{}/{}", left < offer.claims ? " " : "", left, offer.claims);
    DiamondCount->text = shop::AmountText(_diamondCount);
}

void UIStorePanel::TapAdBox() {
    if (!shop::CanClaim(shop::kVideoBoxes, SavedPlayer())) return;
    Press(*btn_AdBox);
    GameMananger::Get().ShowRewardAd(AdPlace::ShopSmallBox);
}

void UIStorePanel::SetSmallBoxTime() {
    const int left = ShowOffer(shop::kVideoBoxes, *btn_AdBox, *text_BoxCountDown, InMinutes, _AdBoxCounDown);
    text_BoxCount->text = fmt::format("{}/{}", left, shop::kVideoBoxes.claims);
}

void UIStorePanel::TapFreeDiamond() {
    if (!shop::CanClaim(shop::kFreeDiamonds, SavedPlayer())) return;
    Press(*btn_FreeDiamond);
    GameMananger::Get().AddDiamond(_freeDiamondCount);
    shop::Claim(shop::kFreeDiamonds, SavedPlayer());
    SetFreeDiamondTime();
}

void UIStorePanel::SetFreeDiamondTime() {
    const bool available = ShowOffer(shop::kFreeDiamonds, *btn_FreeDiamond, *text_FreeDiamondCountDown, InHours,
                                     _FreeDiamondCountDown) > 0;
    Node& button = btn_FreeDiamond->GetNode();
    // Only the height changes: a spent button is lower, 54 against 67.57 before scaling.
    button.SetSize({button.Size().x, available ? kFreeButtonHeight : kSpentButtonHeight});
    FreeDiamondRed->SetActive(available);
    FreeDiamondCount->text = shop::AmountText(_freeDiamondCount);
}

int UIStorePanel::ShowOffer(const shop::RefillOffer& offer, Button& button, Text& clock, TimeFormat format,
                            RoutineHandle& countdown) {
    const shop::Refill refill = shop::Refresh(offer, SavedPlayer());
    // If more claims are used than the offer has, none are left, rather than a negative number.
    const int left = std::max(offer.claims - refill.used, 0);
    SetBtnState(left == 0, button);
    // The old countdown must stop first, or two routines would write to the same text.
    countdown.Stop();
    clock.text.clear();
    // The clock runs as soon as one claim is used, even with others left; a full offer shows no
    // clock.
    if (refill.used > 0) countdown = Start(CountDown(clock, refill.secondsToNext, format));
    return left;
}

// Takes the clock as a `Ref` by value, so the coroutine keeps its own copy across its waits. It
// waits in real seconds, which the game's time scale does not stretch.
Routine UIStorePanel::CountDown(Ref<Text> clock, int seconds, TimeFormat format) {
    for (; seconds > 0; --seconds) {
        clock->text = format(seconds);
        co_await RealSeconds{1};
    }
    InfoComponent();
}

void UIStorePanel::SetBtnState(bool isGray, Button& button) const {
    button.GetNode().Get<ButtonFace>()->SetGrey(isGray);
    // Overwrites the colour of every graphic under the button, so an enabled button has them all
    // white.
    for (Graphic* graphic : button.GetNode().GetAllInChildren<Graphic>()) graphic->color = isGray ? _GrayText : kWhite;
}
