/*
 * Fills the strip of gun cards from the saved guns and handles a card's two taps: one on the card
 * makes its gun the main one, one on its button upgrades it. PrepareGunStrip must run first, since
 * it stores the template from which ResetGun grows the strip. Cards are reused by position, so a
 * card stands for whichever gun id it was last given. A bought upgrade goes from the save to the
 * card, the pop-over and the counters, while a refused one ends in a tip.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "hub/main_screen/armoury_rules.h"
#include "hub/main_screen/main_panel.h"
#include "hub/main_screen/tutorial_steps.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/scroll_view.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

using ClassEnum::EquipCompnent;

namespace {

constexpr float kPopOverSeconds = 0.1f;
constexpr float kLingerSeconds = 2;
/// From this level on, a refused upgrade offers gold for a video.
constexpr int kFirstLevelWithGoldOffer = 5;
constexpr int kLastEarlyLevel = 30;

// The card's id must belong to an owned gun, as the result of the lookup is dereferenced
// unchecked.
void OfferUpgradeIfDue(const EquipCompnent& card) {
    card.upgrade->GetNode().SetActive(armoury::HasFragments(*SavedPlayer().FindWeapon(card.id)));
}

void Unmark(EquipCompnent& card) {
    card.Setseleimage(false);
    card.zhuanbei->alpha = 0;
    card.upgrade->GetNode().SetActive(false);
}

// True while the tutorial stands at this step and the save does not yet mark it as done.
bool IsLearningToChooseGun() {
    return tutorial::CurrentStep() == tutorial::kChooseGunStep &&
           std::ranges::any_of(SavedPlayer()._novDatas, [](const ClassEnum::NovData& step) {
               return step.ID == tutorial::kChooseGunStep && !step.IsNov;
           });
}

}  // namespace

void UiMainPanel::PrepareGunStrip() {
    Node& firstCard = scrollbar->Child(0);
    equipPrefab = firstCard.Source();
    GetEuipCompent(firstCard);

    // Decided once, when the strip is prepared: level 30 still gets the early parent, level 31
    // does not.
    const bool early = SavedPlayer().wave <= kLastEarlyLevel;
    scrollbar2->SetActive(early);
    if (!early) return;
    gunStrip->content = scrollbar2;
    firstCard.SetParent(*scrollbar2, Keep::LocalPose);
}

// The handlers hold the card and read its id when tapped, so wiring it once is enough however
// often it is refilled. They refer to the component, not to its place in the vector, which may
// therefore grow.
EquipCompnent& UiMainPanel::GetEuipCompent(Node& node) {
    EquipCompnent& card = *node.Get<EquipCompnent>();
    OnTap(*node.Get<Button>(), [this, &card] { CutWeaponShow(card); });
    OnTap(*card.upgrade, [this, &card] { UpgradeWeapon(card); });
    equipGameobjs.emplace_back(card);
    return card;
}

// Adds at most one card per call, so positions must be asked for in ascending order from 0, as
// ResetGun does. With 3 cards, index 3 makes the fourth.
EquipCompnent& UiMainPanel::GetEquipCompnent(int id, std::size_t index) {
    if (index == equipGameobjs.size()) GetEuipCompent(gunStrip->content->Instantiate(equipPrefab));
    EquipCompnent& card = *equipGameobjs[index];
    card.SetInfo(SavedPlayer(), id);
    card.GetNode().SetActive(true);
    return card;
}

void UiMainPanel::GetEquipCompnent(std::size_t index) {
    for (std::size_t i = index; i < equipGameobjs.size(); ++i) equipGameobjs[i]->GetNode().SetActive(false);
}

void UiMainPanel::ResetGun() {
    auto& guns = SavedPlayer().weaponDatas;
    // Cleared first, because sorting can give every card another gun; SetDefaultGunObj sets it
    // again at the gun in use.
    CurrEquipCompnent = nullptr;
    armoury::SortGuns(guns);
    for (std::size_t i = 0; i < guns.size(); ++i) SetDefaultGunObj(GetEquipCompnent(guns[i].id, i));
    // The tutorial may have switched the grid off.
    gunStrip->content->Get<GridLayout>()->Arrange();
    ShowMainGun();
}

void UiMainPanel::ResetWeapon() {
    ShineMove();
    ResetGun();
}

void UiMainPanel::SetScrollPos() {
    gunStrip->SetProgress(0);
}

void UiMainPanel::SetDefaultGunObj(EquipCompnent& card) {
    if (!SavedPlayer().GetIsUse(card.id)) return Unmark(card);
    CurrEquipCompnent = card;
    SelectWeapon(card);
}

void UiMainPanel::SelectWeapon(EquipCompnent& card) {
    const bool isMainGun = SavedPlayer().GetIsUse(card.id);
    card.Setseleimage(isMainGun);
    card.zhuanbei->alpha = isMainGun ? 1 : 0;
    OfferUpgradeIfDue(card);
}

void UiMainPanel::CutWeaponShow(EquipCompnent& card) {
    // The tutorial's card may be the chosen one already, and nothing but a tap on it ends that step.
    if (CurrEquipCompnent == &card && !IsLearningToChooseGun()) return;
    // Has to come before SelectWeapon: in the tutorial the old card can be the tapped one, and
    // would otherwise end up unmarked.
    if (CurrEquipCompnent) Unmark(*CurrEquipCompnent);

    // Stores the new main gun and compares it with the old one in one go, so tapping the gun
    // already in hand logs nothing and plays no sound.
    if (std::exchange(SavedPlayer().HandA, card.id) != card.id) {
        LogServerManager::LogStringEvent("武器_切换武器");
        AttributionEventManager::EventNoPram(AttributionEventType::CutWeapon);
        AudioMananger::GetAudioMananger().SoundPlay(DBMusic::ChooseGun);
        ShowMainGun();
    }
    // Asked before NextNov, which may move the tutorial on from the step this depends on.
    if (IsLearningToChooseGun()) _novCutGun->PlayAt(card.GetNode().Position());
    gunStrip->SetEnabled(true);
    NextNov();
    SelectWeapon(card);
    CurrEquipCompnent = card;
}

void UiMainPanel::UpgradeWeapon(EquipCompnent& card) {
    PlayerInfo& player = SavedPlayer();
    ClassEnum::WeaponData& weapon = *player.FindWeapon(card.id);
    // Taken before the purchase, since the price depends on the level that the purchase raises.
    // The same amount is then added to the fighting strength.
    const int price = armoury::StarPrice(weapon.lv);
    // Gold is named as the reason whenever it falls short, even if fragments do too. At a price of
    // 500, a player with 400 gold is told about gold, one with 500 about fragments.
    if (!armoury::BuyStar(weapon, player.gold)) return RefuseGunUpgrade(card, player.gold < price);
    player.fighting = SaturatingAdd(player.fighting, price);

    LogServerManager::LogStringEvent("武器_升级武器成功");
    LogServerManager::LogStringEvent(fmt::format("武器_升级武器{}", card.id));
    AttributionEventManager::AttributionEvent(AttributionEventType::WeaponUpgradeSuccessfully,
                                              {{"id", card.name->text}});
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::LevelUp);
    card.effects->Play();

    card.SetInfo(player, card.id);
    ShowWeaponData(card, weapon);
    FreshGold();
    FreshFight();
    OfferUpgradeIfDue(card);
}

void UiMainPanel::RefuseGunUpgrade(const EquipCompnent& card, bool lacksGold) {
    // The offer opens whichever of the two was lacking; below level 5 the player gets the tip
    // alone.
    if (SavedPlayer().wave >= kFirstLevelWithGoldOffer) UiMananger::Get().OpenUi(ClassEnum::UIType::UIGetGoldPanel);
    // The tip stands in the middle of the screen, where the next lesson's bubble may come: that waits for it.
    Start(NextNovAfterTip());
    LogServerManager::LogStringEvent("武器_升级武器失败");
    AttributionEventManager::AttributionEvent(AttributionEventType::WeaponUpgradeFailed, {{"id", card.name->text}});
    GameMananger::Get().ShowTips(lacksGold ? STR::Tip_MoneyNotEnough : STR::Tip_NoGunChip);
    OfferUpgradeIfDue(card);
}

Routine UiMainPanel::NextNovAfterTip() {
    co_await RealSeconds{GameMananger::kTipSeconds};
    NextNov();
}

// Opens the pop-over, or keeps it open when upgrades follow quickly. It grows for 0.1 s, stays for
// 2 s and folds in 0.1 s, and each further upgrade starts that count again.
void UiMainPanel::ShowWeaponData(const EquipCompnent& card, const ClassEnum::WeaponData& weapon) {
    // A pop-over that is still visible grows on from its present size instead of jumping back to
    // nothing.
    if (!weaponPanel->ActiveSelf()) weaponPanel->SetLocalScale(0);
    weaponPanel->SetActive(true);
    // Also stops a fold that is waiting or running, which would otherwise hide the panel under the
    // new figures.
    weaponShowPanelTween.Kill();
    weaponShowPanelTween = tween::Scale(*weaponPanel, 1, kPopOverSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        NewMethod(kLingerSeconds);
    });
    weaponShowObj.Show(card, weapon);
}

// Replaces the tween held so far, so that the next ShowWeaponData can cancel the wait as well as
// the fold. The node is switched off at the end, which is how ShowWeaponData knows to start from
// zero.
float UiMainPanel::NewMethod(float time) {
    weaponShowPanelTween = tween::ScaleY(*weaponPanel, 0, kPopOverSeconds).SetDelay(time).SetEase(Ease::OutBack);
    weaponShowPanelTween.OnComplete([this] { weaponPanel->SetActive(false); });
    return time;
}
