/*
 * Polls the screen in short glances and reacts to what is visible, until the hub has stayed free
 * long enough. Each glance first looks for a button or face-down card to tap, then asks whether
 * the hub can be reached, and only after a spell of neither follows the tutorial's hand. Arriving
 * and reaching the start button both build on this loop, so its patience limit applies anew to
 * each pass.
 */
#include "playtest/usher.h"

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/time/game_time.h"
#include "platform/ui/pointer.h"
#include "playtest/pointing_hand.h"
#include "playtest/screen.h"
#include "rewards/cards/card_panel.h"

namespace {

constexpr float kGlanceSeconds = 0.25f;
constexpr float kLastGreetingSeconds = 5.5f;
/// A hand is followed only once nothing else has freed the hub for this long.
constexpr float kHesitationSeconds = 1;
constexpr float kPatienceSeconds = 120;

constexpr std::string_view kHomeTab = "GunsTab";
/// The buttons that get rid of a pop-up for nothing, the most fitting first.
constexpr std::string_view kWaysOut[] = {"AdContinue", "TakeGift",      "Collect", "CollectCards",
                                         "GiveUpBox",  "CancelDestroy", "Later",   "Close"};

bool IsFaceDownCard(const Node& node) {
    const auto* card = node.Get<CardPanel::CardData>();
    return card && !card->isopencard;
}

std::optional<Vec2> WayOut() {
    const std::vector<Node*> nodes = screen::VisibleNodes();
    const auto firstWithinReach = [&](auto wanted) -> std::optional<Vec2> {
        // A match that yields no point is passed over, and the search goes on to the next node.
        for (const Node* node : nodes) {
            if (const auto point = wanted(*node) ? screen::PointOn(*node) : std::nullopt) return point;
        }
        return std::nullopt;
    };
    // Names form the outer loop, so their order in the list outranks the order of nodes: with
    // "Close" and "Collect" both within reach, "Collect" is tapped. Cards come last.
    for (const std::string_view name : kWaysOut) {
        if (const auto point = firstWithinReach([&](const Node& node) { return node.name == name; })) return point;
    }
    return firstWithinReach(IsFaceDownCard);
}

/// The tutorial may leave nothing but the start button free.
bool HubIsFree() {
    return screen::Reach(kHomeTab) || screen::Reach(Usher::kStartButton);
}

/// The hand over the cards is only a picture.
bool TutorialInsists() {
    const Node* hand = pointing_hand::Find();
    return hand && !hand->GetInParents<CardPanel>();
}

std::string WhatIsInFront() {
    const Node* front = pointers::HitTest(kScreenCentre);
    return fmt::format("the scene is {}, and in front is {}", scenes::CurrentName(), front ? front->Path() : "nothing");
}

}  // namespace

void Usher::ClearPopUps(float calmSeconds) {
    const double deadline = game_time::RealNow() + kPatienceSeconds;
    float freeFor = 0;
    float barredFor = 0;
    while (freeFor < calmSeconds) {
        if (game_time::RealNow() > deadline) throw PlayFailure("the hub does not come free; " + WhatIsInFront());
        driver_.Wait(kGlanceSeconds);
        if (AnswerPopUp()) {
            freeFor = barredFor = 0;
        } else if (HubIsFree()) {
            // Counts glances, not measured time: the default 0.5 takes two free glances in a row,
            // since a pop-up or a barred glance starts the count again.
            freeFor += kGlanceSeconds;
            barredFor = 0;
        } else if (barredFor >= kHesitationSeconds && TutorialInsists()) {
            pointing_hand::Follow(driver_);
            barredFor = 0;
        } else {
            freeFor = 0;
            barredFor += kGlanceSeconds;
        }
    }
}

void Usher::Arrive() {
    ClearPopUps();
    driver_.Wait(kLastGreetingSeconds);
    // The first pass can return after half a second of calm, before a late greeting shows up.
    ClearPopUps();
}

void Usher::ReachStart() {
    // The day's pop-ups may come in between, and they end on the shop tab.
    for (int tries = 0; tries < 3; ++tries) {
        ClearPopUps();
        if (screen::Reach(kStartButton) && !GameMananger::Get()._IsStopGameActivity) return;
        TryTap(kHomeTab);
    }
    throw PlayFailure("the start button stays dead; " + WhatIsInFront());
}

bool Usher::TryTap(std::string_view name) {
    const std::optional<Vec2> point = screen::Reach(name);
    if (!point) return false;
    driver_.Tap(*point);
    driver_.Wait(kGlanceSeconds);
    return true;
}

bool Usher::AnswerPopUp() {
    const std::optional<Vec2> point = WayOut();
    // Doesn't wait after the tap; the loop in `ClearPopUps` does so before it looks again.
    if (point) driver_.Tap(*point);
    return point.has_value();
}
