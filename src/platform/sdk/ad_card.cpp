/*
 * Turns button presses and the end of the countdown into the card's two signals; all ways of
 * closing meet in Close.
 */
#include "platform/sdk/ad_card.h"

#include "platform/time/game_time.h"

void AdCard::OnCreate() {
    videoOnly->SetActive(false);
    closeButton->onClick.Add(*this, [this] { Close(false); });
    continueButton->onClick.Add(*this, [this] { Close(false); });
    picture->onClick.Add(*this, [this] { onClicked.Emit(); });
}

void AdCard::PlayAsVideo() {
    videoOnly->SetActive(true);
    continueButton->GetNode().SetActive(false);
    Start(CountDown());
}

Routine AdCard::CountDown() {
    constexpr int kFrames = kVideoSeconds * game_time::kFramesPerSecond;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Whole-number division shows 3 during the first second, then 2, then 1, while the bar
        // fills in every frame.
        countdown->text = std::to_string(kVideoSeconds - frame / game_time::kFramesPerSecond);
        progress->fillAmount = static_cast<float>(frame) / kFrames;
        co_await NextFrame{};
    }
    Close(true);
}

void AdCard::Close(bool watched) {
    // A second close finds the card hidden and stops, so `onClosed` fires once.
    if (!GetNode().ActiveSelf()) return;
    GetNode().SetActive(false);
    GetNode().Destroy();
    onClosed.Emit(watched);
}
