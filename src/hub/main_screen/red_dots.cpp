/*
 * Turns saved progress and GameMananger's flags into the red dots, counters and small effects of
 * the hub. ComputeRedPoint refreshes the dots together at start and when the day turns, while the
 * single setters are also run by bus events.
 */
#include <algorithm>

#include "core/game_manager/game_manager.h"
#include "core/rules/equipment.h"
#include "core/save/save_manager.h"
#include "hub/main_screen/main_panel.h"
#include "platform/particles/particle_system.h"
#include "rewards/shop/shop_rules.h"

namespace {

constexpr int kBlinkChanges = 8;
constexpr float kBlinkSeconds = 0.08f;

}  // namespace

void UiMainPanel::ComputeRedPoint() {
    const PlayerInfo& player = SavedPlayer();
    GameMananger& game = GameMananger::Get();
    SetZhuanPanRed(calendar::IsNewDaySince(player.FreePrizeTime));
    SetSignInRed(calendar::IsNewDaySince(player.LastCheckTime));
    SetParShop(game.ShowParRed);
    SetTalentShop(game.ShowTalentRed);
    SetQeuipRed();
    game.ComputeMissison();
    SetStoreRed();
}

void UiMainPanel::SetMissionRed(int finishTaskNum) {
    MissionRed->SetActive(finishTaskNum > 0);
    text_TaskFinishNum->text = std::to_string(finishTaskNum);
}

void UiMainPanel::SetQeuipRed() {
    const bool bagHoldsItems = std::ranges::any_of(SavedPlayer().GridList, equipment::IsItem);
    // One item in the bag is enough to light the dot. The result is also kept in ShowEquipRed,
    // which LoadEquipData clears when the armour page opens.
    GameMananger::Get().ShowEquipRed = bagHoldsItems;
    SetEquipShop(bagHoldsItems);
}

void UiMainPanel::SetStoreRed() {
    StoreRed->SetActive(shop::HasClaim(SavedPlayer()));
}

void UiMainPanel::XuSetStoreRed() {
    // Looks at the visited flag alone, whereas SetStoreRed asks whether something can be claimed.
    StoreRed->SetActive(!SavedPlayer().IsCliksStore);
}

void UiMainPanel::ResetStoreBoxShow() {
    const int count = SavedPlayer()._purchasingBoxCount;
    _storeCount->text = std::to_string(count);
    _storeBox->GetNode().SetActive(count > 0);
}

void UiMainPanel::PlayGetPar() {
    GetPar_Equip->Play();
}

void UiMainPanel::PlayGetGunPar() {
    GetPar_Gun->Play();
}

Routine UiMainPanel::ShowGreenKuang() {
    for (int change = 0; change < kBlinkChanges; ++change) {
        // Even changes show the frames and odd ones hide them, so 8 changes make four blinks in
        // about 0.64 seconds and end with the frames hidden.
        for (Node* frame : GreenKuang) frame->SetActive(change % 2 == 0);
        co_await Seconds{kBlinkSeconds};
    }
}
