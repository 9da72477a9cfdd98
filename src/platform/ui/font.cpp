/*
 * Measures and draws single letters with FreeType, from a main typeface and a fallback for what
 * that one lacks. The public functions go through one shared Typefaces object, which opens a face
 * when it is first needed and keeps it. FaceFor picks the face for a character, so Holds, Advance
 * and Rasterise agree on it. Loading a letter overwrites the face's single glyph slot, so results
 * are read or copied out before the next load.
 */
#include "platform/ui/font.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "platform/storage/files.h"

namespace font {
namespace {

/// The fallback has no bold face, so its strokes are thickened by this many ems to match.
constexpr float kFallbackWeight = 0.028f;

// FreeType's 26.6 format counts 64ths of a pixel: 1.5 becomes 96. Smaller fractions are cut off.
FT_F26Dot6 Fixed(float pixels) {
    return static_cast<FT_F26Dot6>(pixels * 64);
}

class Typefaces {
public:
    Typefaces() {
        FT_Init_FreeType(&library_);
        FT_Stroker_New(library_, &stroker_);
    }
    ~Typefaces() {
        // The stroker goes before the library it was made from. FT_Done_FreeType also closes the
        // open faces.
        FT_Stroker_Done(stroker_);
        FT_Done_FreeType(library_);
    }

    bool Holds(char32_t code) { return FT_Get_Char_Index(FaceFor(code), code) != 0; }

    float Advance(char32_t code) {
        if (const auto known = advances_.find(code); known != advances_.end()) return known->second;
        const FT_Face face = FaceFor(code);
        // Unscaled font units divided by the em give a width for any size: 1100 units of 2000 is
        // 0.55. A letter that fails to load is remembered as 0.
        const bool failed = FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0;
        return advances_[code] = failed ? 0 : static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }

    Bitmap Rasterise(char32_t code, float size, float outline) {
        const FT_Face face = FaceFor(code);
        FT_Glyph glyph = nullptr;
        // At 72 dots per inch a point is a pixel, so `size` is in pixels. Embedded bitmaps are
        // refused because the steps below need an outline.
        if (FT_Set_Char_Size(face, 0, Fixed(size), 72, 72) ||
            FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
            return {};
        }
        if (face == fallback_) {
            // At 50 pixels this is 1.4 pixels, or 89 units. Emboldening grows the outline to the
            // right and up, so it is moved back by half to stay centred.
            const FT_Pos weight = Fixed(size * kFallbackWeight);
            FT_Outline_Embolden(&face->glyph->outline, weight);
            FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
        }
        if (FT_Get_Glyph(face->glyph, &glyph)) return {};
        if (outline > 0) {
            FT_Stroker_Set(stroker_, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Takes the outer border alone, which when filled is the letter grown by `outline`,
            // and replaces the glyph with it.
            FT_Glyph_StrokeBorder(&glyph, stroker_, false, true);
        }
        // On success this swaps the glyph for its bitmap and frees the old one; on failure the old
        // one stays. Either way one FT_Done_Glyph below is right.
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
        const Bitmap bitmap = failed ? Bitmap{} : Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        FT_Done_Glyph(glyph);
        return bitmap;
    }

private:
    static Bitmap Copy(const FT_BitmapGlyphRec& glyph) {
        const FT_Bitmap& source = glyph.bitmap;
        Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
        for (int y = 0; y < bitmap.height; ++y) {
            // Rows in the source may be padded, so they are `pitch` bytes apart; the copy is
            // packed to `width`.
            const std::uint8_t* row = source.buffer + y * source.pitch;
            bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
        }
        return bitmap;
    }

    FT_Face FaceFor(char32_t code) {
        // The fallback opens at the first character that the main face lacks. One that neither has
        // also gets the fallback, with glyph index 0.
        return FT_Get_Char_Index(Open(main_, "fonts/main.ttf", kLatin), code)
                   ? main_
                   : Open(fallback_, "fonts/fallback.ttc", kChinese);
    }

    /// A face opens only when it can draw every one of `needed`: a damaged file may open and then have no letters.
    FT_Face Open(FT_Face& face, const char* asset, std::u32string_view needed) {
        if (face) return face;
        // ThrowDamagedAsset must not return here, as the checks below use the face.
        if (FT_New_Face(library_, files::PlainAsset(asset).c_str(), 0, &face)) files::ThrowDamagedAsset(asset);
        // A glyph cut off by the end of the file loads as an empty one.
        const auto draws = [&](char32_t code) {
            return FT_Get_Char_Index(face, code) != 0 && FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0 &&
                   face->glyph->outline.n_points > 0;
        };
        if (!std::ranges::all_of(needed, draws)) {
            // Cleared as well as closed, or the next call would return the dead face.
            FT_Done_Face(std::exchange(face, nullptr));
            files::ThrowDamagedAsset(asset);
        }
        return face;
    }

    // Both lists are tests of the files, not limits on what can be drawn. A character added here
    // that its file cannot draw stops that face from opening.
    static constexpr std::u32string_view kLatin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::u32string_view kChinese = U"开始游戏金币枪敌人";

    FT_Library library_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    FT_Face main_ = nullptr, fallback_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
};

Typefaces& Shared() {
    static Typefaces typefaces;
    return typefaces;
}

}  // namespace

bool Holds(char32_t code) {
    return Shared().Holds(code);
}

float Advance(char32_t code) {
    return Shared().Advance(code);
}

Bitmap Rasterise(char32_t code, float size, float outline) {
    return Shared().Rasterise(code, size, outline);
}

}  // namespace font
