/*
 * Animates the light behind the cash as an endless routine that moves by one fixed step per frame.
 * The ripple grows and fades at the same rate, so at scale 1.5 it has lost half its opacity, and
 * just past scale 2 it starts over in white.
 */
#include "rewards/cash/cash_lights.h"

#include "platform/time/game_time.h"
#include "platform/ui/image.h"

namespace {

constexpr float kDegreesPerFrame = 30 * game_time::kFrameSeconds;
constexpr float kGrowthPerFrame = 0.6f * game_time::kFrameSeconds;
constexpr float kWidestRipple = 2;

}  // namespace

Routine AnimateCashLights(Ref<Node> rays, Ref<Node> counterRays, Ref<Node> ripple) {
    Color& rippleColor = ripple->Get<Image>()->color;
    while (true) {
        rays->Turn({0, 0, kDegreesPerFrame});
        counterRays->Turn({0, 0, -kDegreesPerFrame});
        ripple->SetLocalScale(ripple->LocalScale().x + kGrowthPerFrame);
        rippleColor.a -= kGrowthPerFrame;
        if (ripple->LocalScale().x > kWidestRipple) {
            ripple->SetLocalScale(1);
            rippleColor = kWhite;
        }
        co_await NextFrame{};
    }
}
