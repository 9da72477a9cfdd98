/*
 * Reads the earned sum once, on the first frame, and pays that stored number: once for the get and
 * close buttons, twice when the ad's event arrives. The double button itself only asks for the ad.
 */
#include "rewards/earnings/offline_earnings_panel.h"

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"

void OfflineEarningsPanel::OnFirstFrame() {
    count = GameMananger::Get().GetOfflineearnings();
    _goldCount_text->text = std::to_string(count);
    AddEeve();
}

void OfflineEarningsPanel::AddEeve() {
    _close_button->onClick.Add(*this, [this] { Collect(); });
    _get_button->onClick.Add(*this, [this] { Collect(); });
    _double_button->onClick.Add(*this, [] {
        PlayClik();
        GameMananger::Get().ShowRewardAd(AdPlace::OfflineEarningsDouble);
    });
    EventManager::AddEvent(UIButtonEvent::OfflineEarningsDouble, *this, &OfflineEarningsPanel::DoubleGet);
}

void OfflineEarningsPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::OfflineEarningsDouble);
}

void OfflineEarningsPanel::Collect() {
    PlayClik();
    Pay(1);
}

void OfflineEarningsPanel::Pay(int times) {
    Close();
    GameMananger& game = GameMananger::Get();
    game.AddGold(times * count);
    // Emptied along with the payment, so the same earnings do not stay on the game manager to be
    // read again.
    game.Offlineearnings = 0;
}
