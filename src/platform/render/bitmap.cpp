/*
 * Turns PNG files into tightly packed RGBA pixels and back, with SDL_image as the codec, and does
 * the arithmetic that shrinks pictures and multiplies in their opacity. Loading checks the header
 * through PngSize before SDL decodes anything, then copies the decoded rows into a Bitmap. Saving
 * lends the pixels to SDL as a surface, encodes them into a string and hands that to files::Write.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/error.h"
#include "platform/storage/files.h"

namespace {

using OwnSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

}  // namespace

std::optional<PictureSize> PngSize(std::string_view file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // A PNG opens with 8 bytes of signature, then its first chunk: 4 bytes of length, 4 of name at
    // offset 12, then the data, which in IHDR starts with width and height.
    constexpr std::size_t kHeaderChunkName = 12, kWidthOffset = 16, kHeightOffset = 20, kHeaderSize = 24;
    // The size test comes first, so that the reads at fixed offsets below stay inside the file.
    if (file.size() < kHeaderSize || !file.starts_with(kSignature) || file.substr(kHeaderChunkName, 4) != "IHDR")
        return std::nullopt;
    const auto numberAt = [&](std::size_t offset) {
        std::uint32_t number = 0;
        // The most significant byte comes first: 00 00 04 38 gives 1080. Reading as unsigned char
        // keeps bytes from 0x80 up from turning negative.
        for (const unsigned char byte : file.substr(offset, 4)) number = number << 8 | byte;
        return number;
    };
    // Tested while still unsigned, so that a side too large for int is refused and not cast to a
    // negative number.
    const auto sane = [](std::uint32_t side) { return side >= 1 && side <= kLargestPicture; };
    const std::uint32_t width = numberAt(kWidthOffset), height = numberAt(kHeightOffset);
    if (!sane(width) || !sane(height)) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& asset) {
    const std::string file = files::ReadAsset(asset);
    if (!PngSize(file)) files::ThrowDamagedAsset(asset);
    // The stream reads straight out of `file`, which must live until decoding is done. `true`
    // makes SDL close the stream, also when decoding fails.
    OwnSurface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true, "PNG"));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion reads the old surface before reset frees it. If it fails, the surface
        // becomes empty and the check below catches that too.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        SDL_TLSCleanup();  // SDL keeps its error for this thread, which it does not know will end.
        files::ThrowDamagedAsset(asset);
    }

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Copied row by row, because SDL may pad its rows: `pitch` can be more than 4 * width,
        // while Bitmap has no gaps.
        std::copy_n(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, 4 * bitmap.width,
                    bitmap.At(0, y));
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Made in memory, so that the file is written as every other is: whole or not at all, through no link.
    std::string png;
    SDL_RWops* const out = SDL_AllocRW();
    if (out) {
        out->hidden.unknown.data1 = &png;
        // Only ever written to, at its end.
        out->size = [](SDL_RWops* self) {
            return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        };
        // Answers where the stream stands, which is its end. A real move is refused with -1, since
        // bytes can only be appended.
        out->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
            const auto end = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
            const bool stays = offset == 0 && whence != RW_SEEK_SET;
            return stays ? end : -1;
        };
        out->read = [](SDL_RWops*, void*, std::size_t, std::size_t) { return std::size_t{0}; };
        out->write = [](SDL_RWops* self, const void* bytes, std::size_t size, std::size_t count) {
            static_cast<std::string*>(self->hidden.unknown.data1)
                ->append(static_cast<const char*>(bytes), size * count);
            return count;
        };
        out->close = [](SDL_RWops* self) {
            SDL_FreeRW(self);
            return 0;
        };
    }
    const Surface surface = AsSurface();
    const bool made = out && surface && IMG_SavePNG_RW(surface.get(), out, true) == 0;
    // The encoder closes `out` itself, but without a surface it is not called, and the stream has
    // to be freed here.
    if (!made && out && !surface) SDL_FreeRW(out);
    if (!made || !files::Write(file, png)) {
        throw FatalError(fmt::format("Cannot write the picture {}. Check its folder.", file.string()));
    }
}

Bitmap::Surface Bitmap::AsSurface() const {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height, 32, 4 * width,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    // Byte offset of the right-hand neighbour. A picture one pixel wide has none, so its column is
    // averaged with itself; the std::min below does the same for a single row. An odd last column
    // or row of a larger picture is dropped.
    const int right = width > 1 ? 4 : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(0, 2 * y);
        const std::uint8_t* lower = At(0, std::min(2 * y + 1, height - 1));
        std::uint8_t* out = half.At(0, y);
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, out += 4) {
            // Adding 2 rounds to the nearest: 1, 2, 2, 2 sum to 7 and give 2, where plain division
            // would give 1.
            for (int i = 0; i < 4; ++i) out[i] = (upper[i] + upper[i + right] + lower[i] + lower[i + right] + 2) / 4;
        }
    }
    return half;
}

// Scales the colours in place, rounding down: 200 at opacity 128 becomes 100. A second call would
// darken the picture again, to 50.
void Bitmap::PremultiplyAlpha() {
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t i = pixel; i < pixel + 3; ++i) bytes[i] = bytes[i] * alpha / 255;
    }
}
