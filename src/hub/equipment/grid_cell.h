#pragma once

#include "hub/equipment/item_view.h"
#include "platform/ui/pointer.h"

/// A place of the equipment screen: a cell of the bag, an equipped slot or the trash. It carries out what is dropped on
/// it, writes that into the player's record at once, and tells the screen over the bus what to show.
class GridPoolItem : public Component,
                     public PressHandler,
                     public HoverHandler,
                     public DragHandler,
                     public DropHandler {
public:
    enum class Role { Bag, Equip, Trash };

    GridPoolItem(Role role, int number) : ID(number), role_(role) {}

    equipment::Place Where() const { return {IsSlot(), ID}; }
    /// Drops its view and, unless the record has nothing here, makes a blank one from `view`.
    void RenewView(const Template& view);
    /// Shows or hides a slot's plus.
    void SetAdd(bool Open);
    void SetGridItemZero();
    /// Throws away the item of this bag cell.
    void DestroyEquip();
    /// Throws away the item of this slot, and its power with it.
    void DestrpyEquiped();

    const int ID;  ///< From 1.
    Ref<GridItem> gridItem;
    Ref<Node> Add, _redTrash;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnDrop(const PointerEvent& event) override;
    Routine ShowCardWhenHeld();
    void HideCard();

    /// The cell whose item the pointer carries, if it carries one.
    static GridPoolItem* SourceOf(const PointerEvent& event);
    void SetItemState(GridPoolItem& source);
    void Discard();
    void Compose(GridPoolItem& source);
    Routine RevealMerge(Ref<GridItem> view, int tier, bool withSound);
    void Receive(GridPoolItem& source);
    void ChangeNullPos(GridPoolItem& source);
    void ChangePos(GridPoolItem& source);
    void Hold(equipment::Item item, GridItem* view);
    void Clear();

    bool IsSlot() const { return role_ == Role::Equip; }
    equipment::Item Held() const;

    Role role_;
    RoutineHandle _waitShowProp;
    bool dragged_ = false;
};
