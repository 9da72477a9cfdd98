/*
 * Turns the finger's lead over its trailing point into a view turn, capped in size and held back
 * at the view's limits.
 */
#include "battle/player/aim_rules.h"

#include <algorithm>

namespace aim_rules {
namespace {

constexpr float kLongestLead = 60;
constexpr float kLeadPerPitch = 120;
constexpr float kLeadPerYaw = 160;
constexpr float kPitchLimit = 30;
constexpr float kYawLimit = 40;

// Past a limit, just the turn back towards rest gets through.
float Limited(float turn, float angle, float limit) {
    const float fromRest = DeltaAngle(0, angle);
    if (fromRest >= limit) return std::clamp(turn, -limit, 0.0f);
    if (fromRest < -limit) return std::clamp(turn, 0.0f, limit);
    return turn;
}

}  // namespace

// The integer division makes the steps: 0 to 9 give 4, 10 to 19 give 6, and 20 gives 8.
float SpeedFor(int sensitivity) {
    return static_cast<float>(sensitivity / 10 * 2 + 4);
}

// At speed 4, a lead of 60 each way turns the view by -2 pitch and 1.5 yaw.
Vec2 TurnFor(Vec2 lead, float speed, Vec3 angles) {
    lead = glm::clamp(lead, -kLongestLead, kLongestLead);
    return {Limited(-lead.y / kLeadPerPitch * speed, angles.x, kPitchLimit),
            Limited(lead.x / kLeadPerYaw * speed, angles.y, kYawLimit)};
}

}  // namespace aim_rules
