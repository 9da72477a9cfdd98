/*
 * Wires the three buttons of the gift-pack pop-up: the get button only plays its click here, the
 * other two also close the panel.
 */
#include "rewards/shop/gift_pack_panel.h"

#include "core/events/event_manager.h"

void UIStoreGiftBags::OnFirstFrame() {
    _Get_Button->onClick.Add(*this, PlayClik);
    _MoreAndMore_button->onClick.Add(*this, [this] { SeeMore(); });
    _close_Button->onClick.Add(*this, [this] {
        PlayClik();
        Close();
    });
}

void UIStoreGiftBags::SeeMore() {
    PlayClik();
    Close();
    EventManager::Broadcast(UIButtonEvent::OpenStore);
}
