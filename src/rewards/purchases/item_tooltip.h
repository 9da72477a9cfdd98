#pragma once

#include <string>

#include "core/panels/widgets.h"

struct ItemData;

/// Describes an item of the gift pack for as long as it is pressed.
class InPurchasingiTemShow : public Component, public ItemDetailView {
public:
    static inline Ref<InPurchasingiTemShow> instance;

    void SetEquipDetail(const std::string& id, const PointerEvent& pointer) override;
    void CloseEquip() override;

    /// Where a tooltip of that width goes for a pointer on the canvas: above it, and towards the middle.
    static Vec2 PlaceBeside(Vec2 pointer, float width);

    Ref<Node> _EquipDetail;  ///< Its parent's origin is the canvas's.
    Ref<Image> _Icon;
    Ref<Text> _Name, _lv, _des;
    Ref<Node> _Level;  ///< The stars.

private:
    void OnFirstFrame() override { instance = this; }
    Routine ShowWhenHeld(std::string id, Vec2 screenPoint);
    void Describe(const ItemData& item);

    RoutineHandle enumerator;
};
