/*
 * Carries out drops on the bag, the slots and the trash. SetItemState picks the outcome: discard,
 * merge or move. Hold is the one place here that writes an item to the record, and it sets the
 * view and the plus with it, so the three stay in step. Moves between bag and slots also adjust
 * the player's power, and the panel hears of results through EventManager.
 */
#include "hub/equipment/grid_cell.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

using equipment::Item;

namespace {

constexpr float kMergeSeconds = 0.28f;

void Play(DBMusic sound) {
    AudioMananger::GetAudioMananger().SoundPlay(sound);
}

// Applies the difference once: 40 off and 55 on adds 15. An equal exchange shows and broadcasts
// nothing.
void ChangePower(Item takenOff, Item putOn) {
    const int change = equipment::Power(putOn.id, putOn.level) - equipment::Power(takenOff.id, takenOff.level);
    if (change == 0) return;

    int& power = SavedPlayer().fighting;
    const int before = std::exchange(power, SaturatingAdd(power, change));
    GameMananger::Get().ShowPower(before, power);
    EventManager::Broadcast(UIButtonEvent::FreshMainFight);
}

void CountMerge() {
    PlayerInfo& player = SavedPlayer();
    ++player.Task_TodayMergeEquipmentCount;
    ++player.MergeEquip;
    GameMananger::Get().ComputeMissison();
    LogServerManager::LogStringEvent("合成装备");
    AttributionEventManager::EventNoPram(AttributionEventType::SyntheticEquipment);
}

}  // namespace

Item GridPoolItem::Held() const {
    return equipment::ItemAt(SavedPlayer(), Where());
}

void GridPoolItem::RenewView(const Template& view) {
    if (gridItem) gridItem->GetNode().Destroy();
    const Item item = Held();
    // Hold writes the same item back, so only the view and the plus change.
    Hold(item, item.Empty() ? nullptr : GetNode().Instantiate(view).Get<GridItem>());
}

// Does not destroy the view it replaces; the caller has to destroy it or hand it on.
void GridPoolItem::Hold(Item item, GridItem* view) {
    equipment::Put(SavedPlayer(), Where(), item);
    gridItem = view;
    if (view) view->GetNode().SetParent(GetNode(), Keep::LocalPose);
    SetAdd(item.Empty());
}

void GridPoolItem::Clear() {
    gridItem->GetNode().Destroy();
    Hold({}, nullptr);
}

void GridPoolItem::SetAdd(bool Open) {
    if (Add) Add->SetActive(Open);
}

void GridPoolItem::SetGridItemZero() {
    if (gridItem) gridItem->GetNode().SetLocalPosition({});
}

void GridPoolItem::SetItemState(GridPoolItem& source) {
    source.gridItem->RecoverColor();
    const bool withinBag = !IsSlot() && !source.IsSlot();
    // The trash is no slot, so withinBag is also true for a bag item dropped on it; the role has
    // to be tested first.
    if (role_ == Role::Trash) {
        source.Discard();
    } else if (withinBag && equipment::CanMerge(source.Held(), Held())) {
        Compose(source);
    } else {
        Receive(source);
    }
    if (!withinBag) EventManager::Broadcast(UIButtonEvent::FreshEquipInfo, true);
}

void GridPoolItem::ChangeNullPos(GridPoolItem& source) {
    Hold(source.Held(), source.gridItem);
    source.Hold({}, nullptr);
}

void GridPoolItem::ChangePos(GridPoolItem& source) {
    // Both are kept aside, as the first Hold overwrites this cell's record and view.
    const Item leaving = Held();
    GridItem* leavingView = gridItem;
    Hold(source.Held(), source.gridItem);
    source.Hold(leaving, leavingView);
}

void GridPoolItem::Receive(GridPoolItem& source) {
    const Item coming = source.Held();
    const Item leaving = Held();
    if (leaving.Empty()) {
        ChangeNullPos(source);
    } else {
        ChangePos(source);
    }

    if (IsSlot() && !source.IsSlot()) ChangePower(leaving, coming);
    // Here the dragged item leaves the slot and what lay in the bag cell, perhaps nothing, goes
    // into it. Bag to bag and slot to slot leave the power alone.
    if (source.IsSlot() && !IsSlot()) ChangePower(coming, leaving);
    if (IsSlot()) Play(DBMusic::CompuseEquip);
}

void GridPoolItem::Compose(GridPoolItem& source) {
    const Item dragged = source.Held();
    const Item target = Held();
    const Item result = equipment::Merge(dragged, target, equipment::DrawMergeLuck(dragged, target));
    // Comes before Clear, which destroys the source view whose picture is sent.
    EventManager::Broadcast(UIButtonEvent::SetLeftAndRight, source.gridItem->Item->sprite, gridItem->Item->sprite,
                            GetNode().Position());

    // Only the picture waits, so whatever the player does next finds the result in place.
    source.Clear();
    Hold(result, gridItem);
    gridItem->SetInfo(result);
    gridItem->Conceal();
    CountMerge();

    // A lucky rise in tier is heard at once.
    const bool ChangeMusic = dragged.Tier() == target.Tier() && result.Tier() > target.Tier();
    if (ChangeMusic) Play(DBMusic::ColorCompose);
    // The sound is heard once: already played after a rise from two equal tiers, otherwise when
    // the result appears.
    Start(RevealMerge(gridItem, result.Tier(), !ChangeMusic));
}

Routine GridPoolItem::RevealMerge(Ref<GridItem> view, int tier, bool withSound) {
    co_await Seconds{kMergeSeconds};
    if (withSound) Play(DBMusic::ColorCompose);
    EventManager::Broadcast(UIButtonEvent::ShowComposePar, tier - 1, GetNode().Position());
    // In those 0.28 seconds the player may have thrown the result away or begun to drag it.
    if (view && !dragged_) view->RecoverColor();
}

void GridPoolItem::Discard() {
    // A valuable item stays in place until the panel's question is answered.
    if (equipment::IsValuable(Held())) {
        EventManager::Broadcast(UIButtonEvent::ShowDestroyEquipCheck, this, IsSlot());
    } else if (IsSlot()) {
        DestrpyEquiped();
    } else {
        DestroyEquip();
    }
}

void GridPoolItem::DestroyEquip() {
    if (!gridItem) return;
    Clear();
    Play(DBMusic::Upgrade);
    EventManager::Broadcast(UIButtonEvent::ShowSellPar);
}

void GridPoolItem::DestrpyEquiped() {
    // Comes first, since DestroyEquip empties the place and Held would then return an empty item.
    ChangePower(Held(), {});
    DestroyEquip();
}
