#pragma once

#include <string_view>

#include "platform/scene/component.h"

/// Where a completed purchase enters the game. The game has no store client of its own, and checks no receipt.
class PurchaserManager : public Component {
public:
    static inline Ref<PurchaserManager> instance;

    /// Grants the product with that code; an unknown one grants nothing.
    void PurchaserEvent(std::string_view code);

private:
    void OnFirstFrame() override { instance = this; }
};
