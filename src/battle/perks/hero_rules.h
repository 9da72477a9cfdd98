#pragma once

#include <vector>

#include "core/tables/run_records.h"

namespace hero {

/// A level's place in its chain, from 1 to 11.
int ChainPosition(int level);
bool OffersPerk(int chainPosition);
/// `count` different perks at random. The gold perk can be had only once in a run.
std::vector<SkillType> DrawPerks(int count, bool hasGoldPerk);
/// What the HUD counts for the kills so far.
int GoldFor(const ClassEnum::GameData& tally, bool hasGoldPerk);

}  // namespace hero
