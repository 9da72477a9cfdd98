#pragma once

#include <array>

#include "hub/equipment/item_rules.h"

namespace equipment {

/// A step of the equipment screen's tutorial: the one drag that it allows.
struct Lesson {
    Place from, to;
};

/// Two merges in a new player's bag, and then both results are put on.
inline constexpr std::array<Lesson, 4> kLessons{{
    {{.number = 1}, {.number = 2}},
    {{.number = 3}, {.number = 4}},
    {{.number = 2}, {.equipped = true, .number = 2}},
    {{.number = 4}, {.equipped = true, .number = 4}},
}};

/// Null once the tutorial is over, and when the player's items do not allow its step.
const Lesson* CurrentLesson(const PlayerInfo& player);

}  // namespace equipment
