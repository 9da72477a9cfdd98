/*
 * Runs the three video slots from one saved value per slot, the time of its last claim, from which
 * readiness and the countdown are worked out anew at each refresh. MStart binds the slots to their
 * nodes and registers for the reward event, after which OnPhysicsStep keeps them up to date. A tap
 * goes to GetAward, which asks for a video or, for the tutorial's gift box, skips it. Both ways
 * lead to AdGetAwared, which checks the wait again, restarts it and pays.
 */
#include "rewards/ad_slots/ad_slots.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_event_listener.h"
#include "core/rules/countdown.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "hub/main_screen/tutorial_steps.h"
#include "platform/log.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"
#include "rewards/boxes/box_rules.h"
#include "rewards/cards/card_panel.h"
#include "rewards/shop/shop_rules.h"
#include "services/ads/ad_manager.h"

namespace {

constexpr int kBoxGiftRow = 2;
/// Longer than any cooldown.
constexpr double kHeadStartMinutes = 10;

constexpr float kIconScale = 1.44f;
constexpr float kPulseScale = 1.8f;
constexpr float kPulseSeconds = 1;

// Both conditions matter: a step may be set while the player's wave is already past the box level,
// and then the tutorial no longer counts as running.
bool IsTutorialRunning() {
    return SavedPlayer().wave <= tutorial::kBoxLevel && tutorial::CurrentStep() != 0;
}

// The slot qualifies while the open-box step is current, its tag matches the one in that step's
// table row, and the save doesn't list the step as done.
bool TutorialPointsAt(const Node& slot) {
    if (!IsTutorialRunning() || tutorial::CurrentStep() != tutorial::kOpenBoxStep) return false;
    const auto isDone = [](const ClassEnum::NovData& step) { return step.ID == tutorial::kOpenBoxStep && step.IsNov; };
    return slot.tag == fmt::format("{}{}", Tag::Nov, Data::GetNoviceGuideData(tutorial::kOpenBoxStep)->Tag) &&
           std::ranges::none_of(SavedPlayer()._novDatas, isDone);
}

bool IsBoxGiftPending() {
    return GameMananger::Get().GetnewAwardID() == Data::GetNewPlayerWaveAward(kBoxGiftRow)->AwardID;
}

// A reference into the save, so assigning to it changes the saved claim. An index without an entry
// throws.
DateText& ClaimTime(int index) {
    return SavedPlayer().mianBoxDates.at(index).exitTime;
}

/// A claim dated ahead of the game's clock, as a save brought from another device can hold, starts the slot's wait
/// now, so that no wait is longer than the one a claim made today sets.
void BringClaimBack(int index) {
    if (calendar::Read(ClaimTime(index)) > wall_clock::UtcNow()) ClaimTime(index) = calendar::UtcNowText();
}

// Moves the claim back rather than storing a separate ready flag: a claim made this moment counts
// as 600 seconds old, past the default 180 of the box slot.
void GiveHeadStart(int index) {
    ClaimTime(index) = calendar::Read(ClaimTime(index)).AddMinutes(-kHeadStartMinutes).ToString();
}

}  // namespace

void MainBoxMananger::MStart() {
    for (int index = 0; index < kVideoSlotCount; ++index) BuildSlot(index);
    EventManager::AddEvent(UIButtonEvent::MainBoxAwaredAd, *this, &MainBoxMananger::AdGetAwared);
    // Set once the slots are built, because OnPhysicsStep refreshes them as soon as it is true and
    // ShowSlot uses their node references.
    _isActivate = true;
    Info();
}

// The order of the child nodes must match MainBoxData, as the index alone decides the kind: child
// 0 is diamonds, 1 the box, 2 gold. The strings below must match the names in the scene exactly.
void MainBoxMananger::BuildSlot(int index) {
    const Node& node = GetNode().Child(index);
    BoxComponent& slot = dataDic.at(index);
    slot._get_button = node.At("Bg");
    slot._name_text = node.At<Text>("Name");
    slot._icon_image = node.At<Image>("Iocn");
    slot._Button_con = node.At("GetCon");
    slot._time_con = node.At("TimeCon");
    slot._time_text = node.At<Text>("TimeCon/Text");
    slot._mask = node.At("Mask");
    slot.mainBoxData = static_cast<MainBoxData>(index);

    if (TutorialPointsAt(node)) {
        GiveHeadStart(index);
        // The promise of the gift is not saved, and the step may have outlived a restart.
        GameMananger::Get()._newAwardID = Data::GetNewPlayerWaveAward(kBoxGiftRow)->AwardID;
    }
    UIEventListener::Get(*slot._get_button).AddClick(*this, [this, index] {
        if (IsTutorialRunning()) NoviceGuidePanel::_instance->NovExit();
        GetAward(index);
    });
}

void MainBoxMananger::OnDestroy() {
    EventManager::Removemag(UIButtonEvent::MainBoxAwaredAd);
}

int MainBoxMananger::GetCd(int index) const {
    switch (static_cast<MainBoxData>(index)) {
    case MainBoxData::Diamond: return _diamond_cd;
    case MainBoxData::Box: return _box_cd;
    case MainBoxData::Gold: return _gold_cd;
    }
    return 0;
}

TimeSpan MainBoxMananger::GetSeconfDiff(std::string_view time) {
    return calendar::SinceUtc(time);
}

int MainBoxMananger::SecondsSinceClaim(int index) const {
    // In seconds, an int holds about 68 years. A claim older than that, such as a very early
    // default date, has to saturate instead of overflowing.
    return SaturateToInt(GetSeconfDiff(ClaimTime(index)).TotalSeconds());
}

void MainBoxMananger::OnPhysicsStep() {
    if (_isActivate && game_time::Frame() % 2 == 0) Info();
}

void MainBoxMananger::Info() {
    for (int index = 0; index < kVideoSlotCount; ++index) ShowSlot(index);
}

void MainBoxMananger::ShowSlot(int index) {
    // Comes before IsReady: a claim dated a day ahead would give a negative age and keep the slot
    // shut for that day plus its cooldown.
    BringClaimBack(index);
    BoxComponent& slot = dataDic.at(index);
    const bool ready = IsReady(index);
    // Done on a change alone, since ShowReadiness kills the pulse and starts it afresh; at each
    // refresh the icon would hardly leave its first size.
    if (ready != slot.isOpen) ShowReadiness(slot, ready);
    slot._Button_con->SetActive(ready);
    slot._time_con->SetActive(!ready);
    slot._mask->SetActive(!ready);
    // The cooldown less the age of the claim: 180 seconds with a claim 50 seconds old leaves 130.
    slot._time_text->text = Countdown::FromSeconds(GetCd(index)).Ticked(SecondsSinceClaim(index)).Text();
    if (slot.mainBoxData == MainBoxData::Gold) slot._name_text->text = std::to_string(shop::VideoGold(SavedPlayer()));
}

void MainBoxMananger::ShowReadiness(BoxComponent& slot, bool ready) {
    Image& icon = *slot._icon_image;
    slot.isOpen = ready;
    // The old pulse has to stop before the scale is reset, or it would go on overwriting it. From
    // this plain look a ready gold slot gets the shine, and the others swing between 1.44 and 1.8.
    slot.pulse.Kill();
    icon.material.reset();
    icon.GetNode().SetLocalScale(kIconScale);
    if (!ready) return;

    if (slot.mainBoxData == MainBoxData::Gold) {
        icon.material = shine;
    } else {
        slot.pulse = tween::Scale(icon.GetNode(), kPulseScale, kPulseSeconds);
        slot.pulse.SetEase(Ease::InOutQuad).SetLoops(kForever, Loop::Yoyo);
    }
}

// The tutorial moves on at the tap, whether or not the slot is ready. The two log lines decide
// nothing; IsReady does.
void MainBoxMananger::GetAward(int index) {
    if (tutorial::CurrentStep() == tutorial::kOpenBoxStep) EventManager::Broadcast(UIButtonEvent::NextNov);
    if (AdManager::Instance()) {
        logging::Info("{}", AdManager::IsVideoReady());
    } else {
        logging::Info("广告脚本为空");
    }
    if (!IsReady(index)) return;

    const bool isBox = dataDic.at(index).mainBoxData == MainBoxData::Box;
    if (isBox && SavedPlayer().wave == tutorial::kBoxLevel && IsBoxGiftPending()) {
        logging::Info("无广告----");
        AdGetAwared(index);
    } else {
        // Relies on the hub's ad places being numbered in slot order from HubSlot0, so that index
        // 2 asks for the gold slot's place.
        GameMananger::Get().ShowRewardAd(AdPlace{static_cast<int>(AdPlace::HubSlot0) + index});
    }
}

void MainBoxMananger::AdGetAwared(int index) {
    // Keeps a repeated reward event from paying twice: after an ordinary claim the age is about 0,
    // which is below the cooldown.
    if (SecondsSinceClaim(index) < GetCd(index)) return;

    BoxComponent& slot = dataDic.at(index);
    PlayerInfo& player = SavedPlayer();
    ClaimTime(index) = calendar::UtcNowText();
    if (slot.mainBoxData == MainBoxData::Box && !player._mainboxIsGet && IsBoxGiftPending()) {
        player._mainboxIsGet = true;
        // Has to follow the new claim time, which it shifts: a claim at 12:00 is stored as 11:50,
        // so the box slot is ready again at once. _mainboxIsGet limits this to one time per save.
        GiveHeadStart(index);
    }
    ShowReadiness(slot, false);
    Pay(slot.mainBoxData);
    // Cleared last, because IsBoxGiftPending above still reads it. A claim on whichever slot ends
    // the pending gift.
    GameMananger::Get()._newAwardID = 0;
}

void MainBoxMananger::Pay(MainBoxData kind) {
    switch (kind) {
    case MainBoxData::Diamond: return GameMananger::Get().AddDiamond(_diamondcount);
    case MainBoxData::Box: return CardPanel::OpenBox(boxes::kElite);
    case MainBoxData::Gold: return shop::GrantVideoGold();
    }
}
