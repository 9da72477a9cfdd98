#pragma once

#include <functional>

#include "platform/ui/image.h"

/// The moment before a box opens: it flies to the middle of the hub, swells and rattles. Meanwhile this node lies in
/// front of everything and catches every tap.
class BoxFlight : public Component {
public:
    /// The seconds of the three stages.
    struct Pace {
        float fly, swell, rattle;
    };

    /// Lifts a copy of `source` from its place. `opened` runs when the copy is gone again.
    void Play(const Image& source, Pace pace, std::function<void()> opened);
    bool IsFlying() const { return GetNode().ActiveSelf(); }

    Ref<Image> box;
    Ref<CanvasGroup> _Mask;  ///< The shade behind the box.
};
