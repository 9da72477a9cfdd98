#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/rules/card_type_data.h"

struct BoxData;
struct PlayerInfo;

/// What comes out of a box.
namespace cards {

/// The shop counts its boxes up to this; the next gun drawn is then of the top grade.
inline constexpr int kBoxesForTopGrade = 6;

/// With every amount times `rate`.
std::vector<CardTypeData> DrawBox(const BoxData& box, int rate, PlayerInfo& player);
std::vector<CardTypeData> DrawAirdrop();

/// A gun's grade, from 1 to 4. A guarantee that is due is used up.
int DrawGrade(PlayerInfo& player);
/// The ids of the guns of a grade that a card may hold. Those given away at fixed levels count only once owned.
std::vector<int> FilterGun(int grade, const PlayerInfo& player);

bool Holds(std::span<const CardTypeData> cards, ClassEnum::AwaredType kind);
/// The id of the highest-graded gun on the cards that the player does not own yet.
std::optional<int> BestNewGun(std::span<const CardTypeData> cards, const PlayerInfo& player);

}  // namespace cards
