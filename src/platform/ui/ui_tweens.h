/*
 * Shorthands that pass Field an object, one of its members, a goal and a duration.
 */
#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace tween {

inline Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

inline Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

// Covers alpha too, so it drives the same color.a as Fade on this graphic.
inline Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Field(graphic, graphic.color, color, seconds);
}

inline Tween Fill(Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

}  // namespace tween
