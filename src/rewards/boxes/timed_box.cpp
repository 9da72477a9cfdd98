/*
 * Runs one box slot: its countdown, its three views and the ways to open it. Inatance fills the
 * slot, and OnFrame then takes off the whole seconds that the wall clock has moved. Changes to the
 * time end in MinusTime, which redraws it and switches to the ready view at zero. A finished wait,
 * a video or diamonds all lead to Open, which grants the contents, empties the slot and then plays
 * the flight. Isbuy and isOpen tell OnFrame when there is nothing to count.
 */
#include "rewards/boxes/timed_box.h"

#include <algorithm>
#include <cmath>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_event_listener.h"
#include "core/resources/resource.h"
#include "core/save/save_manager.h"
#include "core/tables/cell_formats.h"
#include "core/tables/progress_rows.h"
#include "core/text/my_game.h"
#include "hub/main_screen/main_panel.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/ui_tweens.h"
#include "rewards/boxes/box_flight.h"
#include "rewards/boxes/box_rules.h"
#include "rewards/cards/card_panel.h"

namespace {

constexpr float kDiamondOfferDelay = 3;
constexpr float kDiamondOfferFadeSeconds = 0.5f;
constexpr BoxFlight::Pace kFlightPace{.fly = 0.3f, .swell = 0.1f, .rattle = 1};

AdPlace PlaceNamedBy(std::string_view nodeName) {
    // Reads the number after the first underscore, so a name ending in "_12" gives place 12.
    // Without an underscore, find returns npos, adding 1 wraps to 0, and the whole name is parsed.
    // What isn't a number becomes 0.
    return AdPlace{tables::ParseNumber<int>(nodeName.substr(nodeName.find('_') + 1)).value_or(0)};
}

UIButtonEvent RewardOf(AdPlace place) {
    switch (place) {
    case AdPlace::SpeedUpBox1: return UIButtonEvent::OpenBox1;
    case AdPlace::SpeedUpBox2: return UIButtonEvent::OpenBox2;
    case AdPlace::SpeedUpBox3: return UIButtonEvent::OpenBox3;
    default: return UIButtonEvent::Not;
    }
}

}  // namespace

void BoxObj::Info(UiMainPanel& hub) {
    uiMainPanel = hub;
    M_Start();
}

void BoxObj::M_Start() {
    // The node's name decides the ad place, and the place decides the event that rewards this
    // slot, so renaming the node in the scene changes which video speeds it up.
    name = PlaceNamedBy(GetNode().name);
    m_uIButtonEvent = RewardOf(name);
    EventManager::AddEvent(m_uIButtonEvent, *this, &BoxObj::ReduceBoxTime);
    dataCon->SetActive(false);

    const auto onTap = [this](Node& node, std::function<void()> action) {
        UIEventListener::Get(node).AddClick(*this, [action = std::move(action)] {
            UiBasic::PlayClik();
            action();
        });
    };
    onTap(bg->GetNode(), [this] { uiMainPanel->CutBox(this); });
    onTap(*openButton, [this] { TapOpen(); });
    onTap(*adbutton, [this] { GameMananger::Get().ShowRewardAd(name); });
    onTap(*diamondButton, [this] { BuyOut(); });
}

void BoxObj::OnDestroy() {
    EventManager::Removemag(m_uIButtonEvent);
}

float BoxObj::GetOpenTime(int id) {
    return boxes::Row(id).OpenTime;
}

void BoxObj::Inatance(int id, float min, int index, float SecondsTime, std::string_view EndTime) {
    ID = id;
    inedx = index;
    Min = min;
    secondsTime = SecondsTime;
    Mxmin = GetOpenTime(id);
    startime = wall_clock::Now();
    Isbuy = false;
    isOpen = true;

    BG->SetActive(false);
    dataCon->SetActive(true);
    icon->sprite = Resource::Get().boxSprite.at(id - 1);
    smallIcon->sprite = icon->sprite;
    adText->text = MyGame::GetStrLanguage(STR::OPEN);
    // Has to precede SetTimeLeft, which switches to the ready view if the box finished while the
    // game was away; the other way round, that view would be lost.
    Show(View::Running);

    // Takes off the time since EndTime: 10 minutes left at a moment 4 minutes ago are 6 now. An
    // empty text takes off nothing.
    const int secondsAway = EndTime.empty() ? 0 : boxes::SecondsBetween(calendar::Read(EndTime), startime);
    SetTimeLeft(TimeLeft().After(secondsAway));
}

void BoxObj::OnFrame() {
    if (Isbuy || !isOpen) return;
    const DateTime now = wall_clock::Now();
    const int seconds = boxes::SecondsBetween(startime, now);
    // startime stays where it is until a whole second has passed, so short frames add up instead
    // of being lost. If the clock is set back, the countdown waits until it has caught up.
    if (seconds == 0) return;

    startime = now;
    SetTimeLeft(boxes::Tick(TimeLeft(), seconds));
}

Countdown BoxObj::TimeLeft() const {
    // The table may give fractions of a minute.
    const float minutes = std::floor(Min);
    // The fraction of Min moves into the seconds: 2.5 minutes and 0 seconds become 2 minutes and
    // 30 seconds.
    return {static_cast<int>(minutes), static_cast<int>(secondsTime + (Min - minutes) * 60)};
}

void BoxObj::SetTimeLeft(Countdown left) {
    Min = static_cast<float>(left.minutes);
    secondsTime = static_cast<float>(left.seconds);
    // Subtracts nothing; it is called to redraw the time and notice the end.
    MinusTime(0);
    SetDiam();
}

void BoxObj::MinusTime(float time) {
    Min = std::max(Min - time, 0.0f);
    const Countdown left = TimeLeft();
    sliderText->text = left.Text();
    // The share of the wait that is over: 10 of 30 minutes left gives 1 - 600 / 1800, about 0.67.
    Slider->SetValue(1 - static_cast<float>(left.TotalSeconds()) / (Mxmin * 60));
    if (!left.IsOver()) return;

    Isbuy = true;
    CutBoxState();
}

void BoxObj::SetDiam() {
    diam = boxes::DiamondPrice(boxes::Row(ID), Min);
    diamindCountText->Ask(diam);
}

void BoxObj::CutBox(bool Isopen) {
    // A finished box keeps its ready view, whichever slot the hub selects.
    if (TimeLeft().IsOver()) return;
    Show(Isopen ? View::Shortcuts : View::Running);
}

void BoxObj::CutBoxSetButtonState(bool ready) {
    Show(ready ? View::Ready : View::Shortcuts);
}

void BoxObj::CutBoxState() {
    Show(View::Ready);
}

// Changes the look alone: ID and the countdown stay as they are, so a covered box goes on running.
void BoxObj::Cover(bool covered) {
    BG->SetActive(covered || ID == boxes::kNone);
    dataCon->SetActive(!covered && ID != boxes::kNone);
}

void BoxObj::Show(View view) {
    // Stops a diamond offer still on its way, which would otherwise appear in a view that has no
    // place for it.
    TimeTween.Kill();
    bg->sprite = Resource::Get().boxBgSprite.at(view == View::Ready ? 1 : 0);
    Slider->GetNode().SetActive(view != View::Ready);
    openText->SetActive(view == View::Running);
    openButton->SetActive(view == View::Ready);
    adbutton->SetActive(view == View::Shortcuts);
    diamondButton->SetActive(false);
    if (view != View::Shortcuts) return;

    TimeTween = tween::After(*this, kDiamondOfferDelay, [this] {
        Group->alpha = 0;
        diamondButton->SetActive(true);
        // Kept in the same field as the delay, so one Kill stops whichever of the two is running.
        TimeTween = tween::Fade(*Group, 1, kDiamondOfferFadeSeconds);
    });
}

void BoxObj::ReduceBoxTime() {
    game_time::SetScale(1);
    // The reward can arrive after the slot has been emptied, when ID has no table row.
    if (!isOpen) return;

    const float minutesSaved = boxes::Row(ID).AccelerationTime;
    // Minutes alone are compared: with 30 minutes saved, a box at 30 minutes and some seconds
    // opens at once.
    if (Min > minutesSaved) {
        MinusTime(minutesSaved);
        SetDiam();
    } else {
        Open();
    }
}

void BoxObj::BuyOut() {
    PlayerInfo& player = SavedPlayer();
    if (player.diamond < diam) return GameMananger::Get().ShowTips(STR::TiP_DiamondNotEnough);

    player.diamond -= diam;
    EventManager::Broadcast(UIButtonEvent::FreshMainDiamond);
    Open();
}

void BoxObj::TapOpen() {
    // The flag is shared by the whole game, so after one tap further ones do nothing until it is
    // cleared.
    if (std::exchange(GameMananger::Get()._isOpenBox, true)) return;
    if (Min <= 0) Open();
}

void BoxObj::Open() {
    if (Mbox->IsFlying()) return;

    game_time::SetScale(1);
    // The box leaves the slot for the player's hands at once: the flight and the cards only show it.
    CardPanel::Opening opening = CardPanel::Grant(ID);
    // Follows Grant, which still needs the ID, and the slot is emptied before the flight starts,
    // so the contents don't depend on the animation reaching its end.
    GameMananger::Get().ClearBox(inedx);
    ID = boxes::kNone;
    isOpen = false;
    Isbuy = true;
    Min = 0;
    secondsTime = 0;
    TimeTween.Kill();
    BG->SetActive(true);
    dataCon->SetActive(false);
    Mbox->Play(*icon, kFlightPace, [opening = std::move(opening)] { CardPanel::Show(opening); });
}
