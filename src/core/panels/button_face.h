#pragma once

#include "platform/ui/image.h"

/// The plate of a button, which can turn grey to say that it has nothing to give. Taps still arrive, so that the panel
/// can say why; `Button::interactable` stops them.
class ButtonFace : public Component {
public:
    ButtonFace(Image& plate, const Sprite* grey) : plate_(plate), coloured_(plate.sprite), grey_(grey) {}

    bool IsGrey() const { return plate_->sprite == grey_; }
    void SetGrey(bool grey) { plate_->sprite = grey ? grey_ : coloured_; }

private:
    Ref<Image> plate_;
    const Sprite* coloured_;
    const Sprite* grey_;
};
