#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Advertises a gift pack. The purchase itself is a store client's business, and arrives at `PurchaserManager`.
class UIStoreGiftBags : public UiBasic {
public:
    /// Closes, and has the hub switch to its shop.
    void SeeMore();

    Ref<Button> _Get_Button, _close_Button, _MoreAndMore_button;

private:
    void OnFirstFrame() override;
};
