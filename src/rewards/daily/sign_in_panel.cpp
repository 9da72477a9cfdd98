/*
 * The tiles are gathered into one pool in day order, taken from the plain row or from the gift
 * tiles, and the rest of the code reaches them by day. The save holds how many days of the week
 * were taken and when the last one was. ComputeCheck() turns these into whether a day can be taken
 * now, on enabling and when the day turns. CheckIn() pays that day, moves both values on and
 * redraws; the plain button calls it directly, and the video's event calls it with a factor of
 * two.
 */
#include "rewards/daily/sign_in_panel.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "hub/popups/money_panel.h"
#include "hub/popups/new_item_panel.h"
#include "platform/log.h"
#include "platform/particles/particle_system.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

namespace {

constexpr Color touColor = kWhite.WithAlpha(0);
/// The video's offer stands alone for this long.
constexpr float kButtonDelay = 1.5f;
constexpr float kButtonGrowSeconds = 0.3f;

/// Null for a day that pays diamonds.
const SignInGift* GiftOn(int day) {
    const auto gift = std::ranges::find(UISignInPanel::kGifts, day, &SignInGift::day);
    // Once `_checkInIndex` is set, no day has a gift and the whole week pays diamonds. Until then
    // days 2 and 6, the third and the seventh tile, find one in the table.
    return SavedPlayer()._checkInIndex || gift == UISignInPanel::kGifts.end() ? nullptr : &*gift;
}

// `times` multiplies diamonds only. A gift is handed over once, even when the claim came through
// the video.
void PayDay(int day, int times, const Node& tile) {
    const SignInGift* gift = GiftOn(day);
    if (!gift) {
        GameMananger::Get().AddDiamond(times * Data::SignInData().at(day).Num);
        if (auto* flyIn = UiMananger::Find<UIMoneyPanel>(ClassEnum::UIType::UIMoneyPanel)) {
            flyIn->BurstFrom(tile.Position());
        }
        return;
    }

    if (auto* panel = UiMananger::Open<UiNewEquip>(ClassEnum::UIType::UiNewEquip)) panel->Info(gift->id, gift->type);
    // The last day ends the week of gifts: from here on GiftOn() returns null, so later weeks pay
    // diamonds.
    if (day == UISignInPanel::kDays - 1) SavedPlayer()._checkInIndex = true;
}

}  // namespace

void UISignInPanel::Info() {
    _double_Text->text = MyGame::GetStrLanguage(STR::Double);
    AddEeve();

    _gunfireCon->SetActive(!SavedPlayer()._checkInIndex);
    int giftsPlaced = 0;
    for (int day = 0; day < kDays; ++day) {
        Content->Child(day).SetActive(!GiftOn(day));
        // The gift tiles follow the order of `kGifts`, not the day number: day 2 takes child 0 and
        // day 6 takes child 1. The plain tile of such a day was hidden just above.
        ItemPool.push_back(GiftOn(day) ? _gunfireCon->Child(giftsPlaced++) : Content->Child(day));
    }
    InfoComponent();
}

void UISignInPanel::InfoComponent() {
    for (int day = 0; day < std::ssize(ItemPool); ++day) {
        const SignInGift* gift = GiftOn(day);
        // Only the gun effect is named by a word. The gun on day 6 shows the number from the
        // table, as a diamond day does.
        const bool givesEffect = gift && gift->type == ClassEnum::TxAwaredType::GunFire;
        ItemPool[day]->At<Text>("Name").text = std::to_string(day + 1) + MyGame::GetStrLanguage(STR::Day);
        ItemPool[day]->At<Text>("Money").text =
            givesEffect ? MyGame::GetStrLanguage(STR::EFFECT) : std::to_string(Data::SignInData().at(day).Num);
    }
    // Enabling the panel drew the marks while the pool was still empty, so they need drawing again
    // now.
    ShowMarks();
}

void UISignInPanel::AddEeve() {
    btn_Check->onClick.Add(*this, [this] {
        PlayClik();
        CheckIn(1);
    });
    btn_Close->onClick.Add(*this, [this] {
        PlayClik();
        ClosePanel();
    });
    _double_btn->onClick.Add(*this, [] {
        PlayClik();
        GameMananger::Get().ShowRewardAd(AdPlace::SignInDouble);
    });
    EventManager::AddEvent(UIButtonEvent::SingInDouble, *this, [this] { CheckIn(2); });
    // Midnight offers the next day to a panel that is open.
    EventManager::AddEvent(UIButtonEvent::DayTurned, *this, [this] { ComputeCheck(); });
}

void UISignInPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::SingInDouble);
}

void UISignInPanel::ClosePanel() {
    _doubleTween.Kill();
    Close();
}

void UISignInPanel::ComputeCheck() {
    PlayerInfo& player = SavedPlayer();
    CanCheck = calendar::IsNewDaySince(player.LastCheckTime);
    // The count stays at 7 after the last day, which keeps all the marks on show until a new day
    // can be taken. Only then does the week start over.
    if (CanCheck && player.CheckInTime >= kDays) player.CheckInTime = 0;
    ShowButtons();
    ShowMarks();
}

void UISignInPanel::ShowButtons() {
    _double_btn->GetNode().SetActive(CanCheck);
    checkPlate->color = CanCheck ? kWhite : touColor;
    checkLabel->text = MyGame::GetStrLanguage(CanCheck ? STR::CHECKIN : STR::CHECKED);

    Node& button = btn_Check->GetNode();
    // A tween from an earlier call would go on scaling the button after the line below has set its
    // size.
    _doubleTween.Kill();
    button.SetLocalScale(CanCheck ? 0 : kButtonScale);
    if (CanCheck) _doubleTween = tween::Scale(button, kButtonScale, kButtonGrowSeconds).SetDelay(kButtonDelay);
}

void UISignInPanel::ShowMarks() {
    const int next = SavedPlayer().CheckInTime;
    for (int day = 0; day < std::ssize(ItemPool); ++day) {
        ItemPool[day]->At("Right").SetActive(day < next);
        // With three days taken and a new one open, days 0 to 2 are ticked and lit, and day 3 is
        // lit without a tick. Once day 3 is taken, day 4 stays dark until the date changes.
        ItemPool[day]->At("Light").SetActive(day < next || (day == next && CanCheck));
    }
}

void UISignInPanel::CheckIn(int index) {
    // Both buttons' paths end here, so this stops a second payment on the same day. It also keeps
    // the index below in range: ComputeCheck() resets a full week before it allows a claim, so
    // CheckInTime is under 7 from here on.
    if (!CanCheck) return logging::Info("无法签到");
    CanCheck = false;

    PlayerInfo& player = SavedPlayer();
    celebration->GetNode().SetPosition(ItemPool.at(player.CheckInTime)->Position());
    celebration->Play();
    PayDay(player.CheckInTime, index, *ItemPool.at(player.CheckInTime));
    // Moves on only now, because the count from 0 named the day whose tile and payment were used
    // above.
    ++player.CheckInTime;
    player.LastCheckTime = calendar::NowText();
    ShowButtons();
    ShowMarks();

    LogServerManager::LogStringEvent("每日签到");
    AttributionEventManager::EventNoPram(AttributionEventType::DailyCheck);
    EventManager::Broadcast(UIButtonEvent::SignInRed, false);
}
