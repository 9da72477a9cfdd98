/*
 * Names the colours that the kit shares, as compile-time constants for surfaces, accents and text,
 * so that a change here reaches each use of the name.
 */
#pragma once

#include "platform/math.h"

namespace kit {

// Also the outline of labels and the default colour of Fade.
inline constexpr Color kBackdrop = Color::Hex(0x0E141C);
// Doubles as the lettering colour of kInk, so a lighter plate also means lighter ink.
inline constexpr Color kPlate = Color::Hex(0x1E2A38);
inline constexpr Color kEdge = Color::Hex(0x4A6076);

inline constexpr Color kAmber = Color::Hex(0xFFC83D);
inline constexpr Color kOrange = Color::Hex(0xF07818);
inline constexpr Color kGreen = Color::Hex(0x5FBB32);
inline constexpr Color kBlue = Color::Hex(0x2F9BE8);
inline constexpr Color kRed = Color::Hex(0xE5403A);
inline constexpr Color kViolet = Color::Hex(0xAD63F5);

inline constexpr Color kGold = Color::Hex(0xFFD24A);
inline constexpr Color kDiamond = Color::Hex(0x5BD8FF);
inline constexpr Color kGain = Color::Hex(0x9BE85A);  ///< Bonuses and cash, in text on a dark plate.
inline constexpr Color kText = Color::Hex(0xF4F7FA);
inline constexpr Color kQuietText = Color::Hex(0x9FB2C4);

}  // namespace kit
