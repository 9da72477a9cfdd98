/*
 * Holds the colours that props share, as compile-time constants with one definition across all
 * sources that include them. Props shade or mix these where they use them, so changing a base
 * colour also shifts the darker and lighter tones derived from it.
 */
#pragma once

#include "platform/math.h"

// The materials that are the same in every place.

namespace bake::palette {

inline constexpr Color kWood = Color::Hex(0xCC9858);
inline constexpr Color kDarkWood = Color::Hex(0x855C38);
inline constexpr Color kBurlap = Color::Hex(0xC2A878);
inline constexpr Color kSteel = Color::Hex(0x8793A0);
inline constexpr Color kDarkSteel = Color::Hex(0x454E5A);
inline constexpr Color kRubber = Color::Hex(0x2A2C31);
inline constexpr Color kConcrete = Color::Hex(0xB9B7B0);
inline constexpr Color kGlass = Color::Hex(0x35546B);
inline constexpr Color kGloom = Color::Hex(0x3A3034);
inline constexpr Color kSafetyYellow = Color::Hex(0xF2BC2E);
inline constexpr Color kOffWhite = Color::Hex(0xEFECE2);
inline constexpr Color kOlive = Color::Hex(0x74804E);
inline constexpr Color kLamplight = Color::Hex(0xFFDE94);

}  // namespace bake::palette
