#pragma once

#include "playtest/driver.h"

/// What a sensible player does with his earnings. Each starts on the hub's home page and ends there.
namespace spending {

/// Buys levels for the gun whose fragments promise the most, and then takes up the one that is strongest now.
void ImproveGun(Driver& driver);
/// Spends the rest of the gold, always on the talent that is cheapest for its worth.
void TrainTalents(Driver& driver);
/// Merges the items of each kind into one, and wears the five that give the most power.
void SortEquipment(Driver& driver);

}  // namespace spending
