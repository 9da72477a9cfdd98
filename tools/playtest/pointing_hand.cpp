/*
 * Turns an animated hand into the gesture it demonstrates. Follow waits until Find sees a hand,
 * has Watch record its fingertip frame by frame, and reads a tap or a drag from the recorded path.
 * Watching steps the game, so the gesture comes only after the full watch.
 */
#include "playtest/pointing_hand.h"

#include <algorithm>

#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "playtest/screen.h"

namespace pointing_hand {
namespace {

constexpr std::string_view kSprite = "icons/hand";
/// Longer than any hand's round.
constexpr std::size_t kWatchedFrames = 120;
constexpr float kShortestDrag = 120;

Vec2 FingertipOf(const Node& hand) {
    return Canvas::WorldToScreen(hand.Position());
}

/// Where the fingertip is in each frame; cut short when the hand goes away.
std::vector<Vec2> Watch(Driver& driver) {
    const Ref<Node> hand = Find();
    std::vector<Vec2> path;
    // Looking again in each frame ends the watch when the hand is covered or another takes its
    // place.
    while (path.size() < kWatchedFrames && hand && hand == Find()) {
        // Whole pixels make the frames of a resting hand equal, which the count of repeated points
        // in Follow depends on.
        path.push_back(glm::round(FingertipOf(*hand)));
        driver.Step();
    }
    return path;
}

}  // namespace

bool IsPointingHand(const Node& node) {
    const Image* image = node.Get<Image>();
    return image && image->sprite && image->sprite->path == kSprite && node.Pivot() != Vec2(0.5f);
}

Node* Find() {
    const std::vector<Node*> nodes = screen::VisibleNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!IsPointingHand(**node)) continue;
        // Searches only the nodes that come after the hand in hierarchy order. A hit on the hand
        // itself, on an earlier node or on nothing is not found there, and the hand counts as
        // uncovered.
        const bool covered = std::find(nodes.rbegin(), node, pointers::HitTest(FingertipOf(**node))) != node;
        if (!covered) return *node;
    }
    return nullptr;
}

void Follow(Driver& driver) {
    std::vector<Vec2> path;
    // A path that was cut short is dropped and the watch begins again, since part of a round could
    // mistake a drag for a tap.
    while (path.size() < kWatchedFrames) {
        if (!driver.WaitUntil(Find)) throw PlayFailure("no hand points at anything");
        path = Watch(driver);
    }
    // A hand lingers where it presses.
    const Vec2 press = std::ranges::max(path, {}, [&](Vec2 point) { return std::ranges::count(path, point); });
    const Vec2 farthest = std::ranges::max(path, {}, [&](Vec2 point) { return glm::distance(point, press); });
    if (glm::distance(press, farthest) < kShortestDrag) {
        driver.Tap(press);
    } else {
        driver.Drag(press, farthest);
    }
}

}  // namespace pointing_hand
