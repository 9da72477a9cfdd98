/*
 * Opens the shop's two boxes and keeps their guarantee counters and the daily free box.
 * `GetAdBox`, after a video, and `TapDiamondBox` both end in `OpenBox`, which grants the contents
 * at once and then plays the flight. `_isOpenBox` holds the result during the flight, and while it
 * is filled no other box is opened. `LandBox` takes it out, shows the cards and runs the caller's
 * refresh. `OnFrame` shows the time to midnight and makes the legendary box free again on a new
 * day.
 */
#include <algorithm>

#include "core/game_manager/game_manager.h"
#include "core/rules/countdown.h"
#include "core/save/save_manager.h"
#include "core/text/my_game.h"
#include "core/text/placeholders.h"
#include "platform/time/wall_clock.h"
#include "rewards/boxes/box_flight.h"
#include "rewards/cards/card_draw.h"
#include "rewards/cards/card_panel.h"
#include "rewards/shop/shop_panel.h"
#include "rewards/shop/shop_rules.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

namespace {

constexpr BoxFlight::Pace kFlightPace{.fly = 0.15f, .swell = 0.05f, .rattle = 0.5f};

constexpr Vec3 kShake{10, 2, 0};
constexpr float kShakeSeconds = 2;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRestSeconds = 4;

// Stops at `kBoxesForTopGrade`, so the counter cannot run past the guarantee.
void CountTowardsGuarantee(int& boxesOpened) {
    boxesOpened = std::min(boxesOpened + 1, cards::kBoxesForTopGrade);
}

std::string GuaranteeText(int boxesOpened) {
    // Counts the boxes still to open before the guaranteed one. If `kBoxesForTopGrade` were 10, 4
    // opened boxes would leave 5, and from 9 on the other text would appear.
    const int boxesBefore = cards::kBoxesForTopGrade - 1 - boxesOpened;
    if (boxesBefore <= 0) return MyGame::GetStrLanguage(STR::Open_BoxGun);
    return text::Fill(text::BreakLines(MyGame::GetStrLanguage(STR::Open3_BoxCount), '*'), boxesBefore);
}

std::string TimeToMidnight(DateTime now) {
    // The last minute is counted in seconds, hence 59 and 60. At 22:58:30 this is (1 * 60 + 1) *
    // 60 + 30 = 3690, or 1:01:30; at midnight sharp it is a full 86400.
    const int secondsLeft = ((23 - now.Hour()) * 60 + 59 - now.Minute()) * 60 + 60 - now.Second();
    return ClockText(secondsLeft, ClockFrom::Hours);
}

void ReportLegendaryBox(AttributionEventType event, std::string_view logText) {
    AttributionEventManager::EventNoPram(event);
    LogServerManager::LogStringEvent(logText);
}

}  // namespace

void UIStorePanel::GetAdBox() {
    CountTowardsGuarantee(SavedPlayer().__ADBoxOpenCount);
    if (_isOpenBox) return;

    shop::Claim(shop::kVideoBoxes, SavedPlayer());
    OpenBox(*image_SmallBox, _smallBoxLevel, [this] { SetSmallBoxTime(); });
}

void UIStorePanel::TapDiamondBox() {
    PlayerInfo& player = SavedPlayer();
    // `HaveOpenBigBox` means that the free box is used up, so only then does the price matter.
    if (player.HaveOpenBigBox && !CanPay(_diamondBoxPrice)) return;
    Press(*btn_DiamondBox);
    // Has to come before the charge, so that a tap during a flight costs nothing.
    if (_isOpenBox) return;

    if (player.HaveOpenBigBox) {
        GameMananger::Get().AddDiamond(-_diamondBoxPrice);
        ReportLegendaryBox(AttributionEventType::DiaOpenSeniorBox, "传奇宝箱-钻石");
    } else {
        player.HaveOpenBigBox = true;
        player._StoreBoxDate = calendar::NowText();
        ReportLegendaryBox(AttributionEventType::FreeSeniorBox, "传奇宝箱-免费");
    }
    CountTowardsGuarantee(player._Open3BoxCount);
    OpenBox(*image_BigBox, _bigBoxLevel, [this] { SetOthers(); });
    SetBoxDiamond();
}

void UIStorePanel::OpenBox(const Image& image, int kind, std::function<void()> after) {
    // The box is the player's from here on: the flight and the cards only show it.
    CardPanel::Opening opening = CardPanel::Grant(kind);
    flight->Play(image, kFlightPace, [this] { LandBox(); });
    // If no flight has started, the cards are shown straight away and nothing is stored.
    if (flight->IsFlying()) {
        _isOpenBox = FlyingBox{std::move(opening), std::move(after)};
    } else {
        CardPanel::Show(std::move(opening));
        after();
    }
}

void UIStorePanel::LandBox() {
    // Empties `_isOpenBox` before the cards appear and `after` runs. It must be filled by now, so
    // the flight may call back only once `OpenBox` has stored the box.
    FlyingBox box = *std::exchange(_isOpenBox, std::nullopt);
    CardPanel::Show(std::move(box.opening));
    box.after();
    ShowGuarantees();
}

void UIStorePanel::SetBoxDiamond() {
    const bool isFree = !SavedPlayer().HaveOpenBigBox;
    SetPlate(*ADBox, isFree ? FREE : redBg, isFree);
    _diamondIocn->SetActive(!isFree);
    if (isFree) {
        text_DiamondBoxPrice->AskNothing(MyGame::GetStrLanguage(STR::FREE));
    } else {
        text_DiamondBoxPrice->Ask(_diamondBoxPrice);
    }
    if (isFree) _BoxTimeText->text.clear();
}

void UIStorePanel::OnFrame() {
    PlayerInfo& player = SavedPlayer();
    // While the free box is waiting there is no clock to show; `SetBoxDiamond` clears its text.
    if (!player.HaveOpenBigBox) return;

    _BoxTimeText->text = TimeToMidnight(wall_clock::Now()) + MyGame::GetStrLanguage(STR::StoreBox_Time);
    if (!calendar::IsNewDaySince(player._StoreBoxDate)) return;
    player.HaveOpenBigBox = false;
    player._StoreBoxDate = calendar::NowText();
    SetBoxDiamond();
}

void UIStorePanel::ShowGuarantees() {
    _Open3BoxShow->text = GuaranteeText(SavedPlayer()._Open3BoxCount);
    _ADBoxOpenCount_Text->text = GuaranteeText(SavedPlayer().__ADBoxOpenCount);
}

Routine UIStorePanel::Shake() {
    while (true) {
        Tween2 = tween::PunchPosition(*_dimaondBox, kShake, kShakeSeconds, kShakeVibrato);
        // Covers 2 seconds of shaking and 4 of rest, so a punch starts about every 6 seconds and
        // not on top of the last one.
        co_await Seconds{kShakeSeconds + kShakeRestSeconds};
    }
}
