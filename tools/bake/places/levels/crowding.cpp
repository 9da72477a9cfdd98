#include "bake/places/levels/crowding.h"

#include <algorithm>

#include "bake/places/levels/routes.h"
#include "bake/places/levels/survey.h"
#include "battle/enemies/enemy_rules.h"

namespace bake {
namespace {

using ClassEnum::MoveType;

constexpr float kStepSeconds = 1.0f / 30;
/// Nearer in height than this, two enemies are on one floor.
constexpr float kSameFloor = 1.5f;

/// Where an enemy is at each moment of its way in, and the stretch it dodges along once it is at its post.
class Track {
public:
    Track(const EnemyLayout& enemy, const Gaits& gaits) {
        float time = 0;
        Vec3 feet = enemy.position;
        keys_.emplace_back(time, feet);
        for (const EnemyPathPoint& point : enemy.path) {
            time += gaits.Seconds(glm::distance(feet, point.position), point.movetype);
            feet = point.position;
            keys_.emplace_back(time, feet);
        }
        const EnemyPathPoint& post = enemy.path.back();
        const Vec3 sidestep = Along(post.heading + 90) * post.eluderange * kDodgeShare;
        dodge_ = {post.position - sidestep, post.position + sidestep};
    }

    float Arrival() const { return keys_.back().first; }

    /// A point while it is on its way, the stretch of its dodges after.
    std::pair<Vec3, Vec3> At(float time) const {
        if (time >= Arrival()) return dodge_;
        const auto next = std::ranges::upper_bound(keys_, time, {}, &std::pair<float, Vec3>::first);
        const auto& [endTime, end] = *next;
        const auto& [startTime, start] = *(next - 1);
        const Vec3 feet = endTime > startTime ? Lerp(start, end, (time - startTime) / (endTime - startTime)) : end;
        return {feet, feet};
    }

private:
    std::vector<std::pair<float, Vec3>> keys_;
    std::pair<Vec3, Vec3> dodge_;
};

float Apart(Vec3 a, Vec3 b) {
    return std::abs(a.y - b.y) > kSameFloor ? INFINITY : glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

/// Between two stretches, looked at a few points along each.
float Apart(const std::pair<Vec3, Vec3>& a, const std::pair<Vec3, Vec3>& b) {
    constexpr int kSteps = 4;
    float least = INFINITY;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            least = std::min(
                least, Apart(Lerp(a.first, a.second, i / float(kSteps)), Lerp(b.first, b.second, j / float(kSteps))));
        }
    }
    return least;
}

}  // namespace

float Gaits::Seconds(float distance, MoveType move) const {
    switch (move) {
    case MoveType::Walk: return enemy_rules::MoveSecondsAt(distance, move, walk);
    case MoveType::Run: return enemy_rules::MoveSecondsAt(distance, move, run);
    case MoveType::Jump: return std::max(enemy_rules::MoveSecondsAt(distance, move, jump), jumpClip);
    default: return enemy_rules::MoveSecondsAt(distance, move, std::nullopt);
    }
}

float ClosestApproach(const EnemyLayout& enemy, const EnemyLayout& other, const Gaits& gaits) {
    const Track one(enemy, gaits), two(other, gaits);
    const float end = std::max(one.Arrival(), two.Arrival()) + kStepSeconds;
    float least = INFINITY;
    for (float time = 0; time <= end; time += kStepSeconds) least = std::min(least, Apart(one.At(time), two.At(time)));
    return least;
}

}  // namespace bake
