/*
 * Lets a finger hold an equipment cell to see its property card, or drag the cell's item onto
 * another cell. OnBeginDrag marks the source cell with dragged_, and the receiving cell finds that
 * source through SourceOf, so a drag that the tutorial refused has no effect on a drop. The drop
 * has to arrive before the source's OnEndDrag, which clears the mark.
 */
#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/save/save_manager.h"
#include "hub/equipment/grid_cell.h"
#include "hub/equipment/lessons.h"

namespace {

constexpr float kHoldSeconds = 0.2f;

}  // namespace

void GridPoolItem::OnPointerDown(const PointerEvent&) {
    _waitShowProp.Stop();
    if (gridItem) _waitShowProp = Start(ShowCardWhenHeld());
}

Routine GridPoolItem::ShowCardWhenHeld() {
    // Read before the wait, so the card shows the item that was there at the press.
    const equipment::Item item = Held();
    co_await Seconds{kHoldSeconds};
    EventManager::Broadcast(UIButtonEvent::ShowEquipProp, true, item.id, item.level);
}

void GridPoolItem::OnPointerUp(const PointerEvent&) {
    HideCard();
}

void GridPoolItem::HideCard() {
    _waitShowProp.Stop();
    EventManager::Broadcast(UIButtonEvent::ShowEquipProp, false, 0, 0);
}

void GridPoolItem::OnBeginDrag(const PointerEvent&) {
    if (!gridItem) return;
    // Comes before the lesson check, so a refused drag also ends the hold and closes the card.
    HideCard();
    const equipment::Lesson* lesson = equipment::CurrentLesson(SavedPlayer());
    if (lesson && lesson->from != Where()) return;

    dragged_ = true;
    EventManager::Broadcast(UIButtonEvent::SetIconSprite, gridItem->Item->sprite);
    gridItem->SetTou();
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::TakeUp);
}

void GridPoolItem::OnDrag(const PointerEvent& event) {
    if (dragged_) EventManager::Broadcast(UIButtonEvent::MoveIconSprite, event.position);
}

void GridPoolItem::OnEndDrag(const PointerEvent&) {
    // A refused drag never set the flag, so there is no icon to close.
    if (!std::exchange(dragged_, false)) return;
    EventManager::Broadcast(UIButtonEvent::CloseIconSprite);
    if (gridItem) gridItem->RecoverColor();
}

GridPoolItem* GridPoolItem::SourceOf(const PointerEvent& event) {
    GridPoolItem* cell = event.dragged ? event.dragged->Get<GridPoolItem>() : nullptr;
    return cell && cell->dragged_ && cell->gridItem ? cell : nullptr;
}

void GridPoolItem::OnPointerEnter(const PointerEvent& event) {
    if (_redTrash && SourceOf(event)) _redTrash->SetActive(true);
}

void GridPoolItem::OnPointerExit(const PointerEvent&) {
    if (_redTrash) _redTrash->SetActive(false);
}

void GridPoolItem::OnDrop(const PointerEvent& event) {
    if (_redTrash) _redTrash->SetActive(false);
    GridPoolItem* source = SourceOf(event);
    if (!source || source == this) return;

    PlayerInfo& player = SavedPlayer();
    const equipment::Lesson* lesson = equipment::CurrentLesson(player);
    if (lesson && lesson->to != Where()) return;

    SetItemState(*source);
    // The lesson lies in the constant kLessons, so the pointer outlasts the changes that
    // SetItemState makes to the items.
    if (lesson) {
        ++player.EquipPanelStep;
        // True while steps remain: after the fourth drag the step is 4 of 4, and false goes out.
        EventManager::Broadcast(UIButtonEvent::SetEquipTutorial,
                                player.EquipPanelStep < std::ssize(equipment::kLessons));
    }
}
