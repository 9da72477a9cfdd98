#pragma once

/// Levels come in sections of eleven. Both count from 1.
namespace sections {

inline constexpr int kLevelsPerSection = 11;
/// Where the progress counters stop.
inline constexpr int kLastLevel = 500;
/// Levels up to this one have a layout of their own; later ones borrow one of these.
inline constexpr int kLayoutCount = 55;

constexpr int SectionOf(int level) {
    return (level + kLevelsPerSection - 1) / kLevelsPerSection;
}

constexpr int LastLevelOf(int section) {
    return section * kLevelsPerSection;
}

constexpr int FirstLevelOf(int section) {
    return LastLevelOf(section - 1) + 1;
}

constexpr bool EndsSection(int level) {
    return level % kLevelsPerSection == 0;
}

/// `wave` is the next level of the normal mode.
constexpr bool IsHardOpen(int section, int wave) {
    return wave >= LastLevelOf(section) - 5;
}

constexpr bool IsHeroOpen(int section, int wave) {
    return wave >= LastLevelOf(section);
}

/// Whether the tables hold the level and the rest of its section, which the hub shows with it.
bool IsLevel(int level);
/// The number of the layout that a level is played with.
int LayoutOf(int level);

}  // namespace sections
