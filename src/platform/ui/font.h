#pragma once

#include <cstdint>
#include <vector>

/// The game's one typeface, with a second behind it for the characters it lacks.
namespace font {

/// Coverage from 0 to 255, top row first.
struct Bitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< Of its top left corner, from the letter's origin, with y up.
    std::vector<std::uint8_t> pixels;
};

/// Whether either typeface has a letter for `code`.
bool Holds(char32_t code);
/// In ems.
float Advance(char32_t code);
/// The letter at `size` pixels to the em, grown by `outline` pixels all round.
Bitmap Rasterise(char32_t code, float size, float outline);

}  // namespace font
