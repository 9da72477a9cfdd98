#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/class_enum.h"
#include "platform/math.h"

// What the level bundles and the places' light files hold. The bake writes them and the game reads them.
// Every position is at the feet, in world coordinates. A heading is a turn about y in degrees; 0 looks along z.

/// How far the player's eye is above a point of the path.
inline constexpr float kEyeHeight = 1.7f;
/// How far a drone hovers above the feet of the enemy that it replaces.
inline constexpr float kDroneHoverHeight = 2.5f;

/// One point of an enemy's way in.
struct EnemyPathPoint {
    Vec3 position{0};
    float heading = 0;               ///< At the last point it faces the stop, so dodges go across the player's view.
    ClassEnum::MoveType movetype{};  ///< How the enemy gets here.
    float eluderange = 0;            ///< Width of the dodge; only the last point's counts.
};

/// Where an enemy waits out of sight, and the way to where it fights.
struct EnemyLayout {
    Vec3 position{0};
    float heading = 0;
    std::vector<EnemyPathPoint> path;
};

/// The enemies that fight the player at one stop.
struct EnemyWave {
    std::vector<EnemyLayout> enemies;
};

/// The waves of a level in the order of its stops: the first is wave number 1.
struct WaveLayout {
    std::string place;  ///< The battle scene's name.
    std::vector<EnemyWave> waves;
};

/// One point of the player's walk.
struct PlayerPathPoint {
    Vec3 position{0};
    float heading = 0;
    ClassEnum::PlayerRunType PlayerRunType{};
    bool ActiveWave = false;  ///< A stop.
};

/// The player's walk through a level. The player starts at the first point, which is never a stop.
struct PlayerPath {
    std::vector<PlayerPathPoint> points;
};

/// The sky, fog and light of a place. Its scenery has this light baked in; figures must be lit with it to match.
struct PlaceLook {
    Color skyTop, skyHorizon, skyGround;
    Color fogColor;
    float fogStart = 0, fogEnd = 1;
    Vec3 toSun = kUp;  ///< From the ground towards the sun, of length 1.
    Color sunColor, skyLight, groundLight;
};

/// From asset name ("Wave7") to layout.
using WaveBundle = std::map<std::string, WaveLayout>;
/// From asset name ("Player7") to path.
using PlayerBundle = std::map<std::string, PlayerPath>;

/// What keeps a level from being played to its end, in a few words for the player.
struct LevelFault {
    /// Which file is at fault: the waves, the player's path, or either, when each is sound alone but they disagree.
    enum File { Waves, Path, Either } file = Waves;
    std::string what;
};

/// The readers throw a `std::exception` when the text is not what the matching writer makes: a number it never
/// writes, such as a way of moving that has no name or a fog that ends before it starts, is refused too.
namespace layouts {

WaveBundle ReadWaveBundle(std::string_view json);
PlayerBundle ReadPlayerBundle(std::string_view json);
/// From the text of "places/<scene name>.json".
PlaceLook ReadPlaceLook(std::string_view json);

/// A level needs a walk of at least two points, each apart from the one before, with a stop for each of its waves,
/// at least one wave, an enemy in each wave, no two enemies of a wave at one post, and each enemy's post within reach
/// of its wave's stop. A stop after the last wave is allowed: it ends the level.
std::optional<LevelFault> FaultOf(const WaveLayout& waves, const PlayerPath& path);

std::string ToJson(const WaveBundle& bundle);
std::string ToJson(const PlayerBundle& bundle);
std::string ToJson(const PlaceLook& look);

}  // namespace layouts
