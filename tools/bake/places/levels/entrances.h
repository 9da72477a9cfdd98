#pragma once

#include <functional>
#include <optional>

#include "bake/places/dice.h"
#include "bake/places/levels/crowding.h"
#include "bake/places/levels/survey.h"

namespace bake {

/// Finds an enemy a hiding place, and a way from there to its post: running, walking, leaping out or jumping down.
class EntranceFinder {
public:
    /// `wave` holds the enemies whose hiding places are taken.
    EntranceFinder(const Stop& stop, const EnemyWave& wave, const Survey& survey, const Gaits& gaits, Dice& dice)
        : stop_(stop), wave_(wave), survey_(survey), gaits_(gaits), dice_(dice) {}

    /// The enemy ends on one knee when the post's move type is `squat`.
    std::optional<EnemyLayout> To(const EnemyPathPoint& post);

private:
    using Path = std::vector<EnemyPathPoint>;

    std::optional<EnemyLayout> OnFoot(const Path& ending);
    std::optional<EnemyLayout> FromAbove(const Path& ending);
    /// The way over the edge of a roof that lies in `direction` from `landing`; empty when there is none.
    Path OverTheEdge(Vec3 landing, Vec3 direction) const;
    /// A hiding place with a straight run to the start of `path`.
    std::optional<EnemyLayout> HideBefore(const Path& path, float runSoFar);
    void VaryGait(EnemyLayout& enemy);
    bool IsGoodLair(Vec3 feet) const;
    /// Keeps out of the way of the others in the wave, all of them setting out at once.
    bool KeepsApart(const EnemyLayout& enemy) const;
    /// Calls `arrive` with the points that can be run to in a straight line, nearest first, until it returns true.
    bool RunOutFrom(Vec3 origin, float farthest, float stride, const std::function<bool(Vec3, float)>& arrive);

    const Stop& stop_;
    const EnemyWave& wave_;
    const Survey& survey_;
    const Gaits& gaits_;
    Dice& dice_;
};

}  // namespace bake
