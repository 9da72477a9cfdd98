#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Surface;

/// No picture of the game is wider or taller. A damaged header can claim far more, and decoding it would take
/// gigabytes.
inline constexpr int kLargestPicture = 4096;

struct PictureSize {
    int width = 0, height = 0;
};

/// The size in a PNG file's header, read without decoding the pixels. Nothing when the file is not a PNG, or when
/// either side is under 1 or over kLargestPicture: every picture of the game, drawn or only measured, meets this one
/// rule.
std::optional<PictureSize> PngSize(std::string_view file);

/// Pixels in memory: four bytes each (red, green, blue, opacity), top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), bytes(std::size_t{4} * columns * rows) {}

    /// A missing or damaged asset is a fatal error, and so is one whose header PngSize refuses.
    static Bitmap LoadPng(const std::filesystem::path& asset);
    void SavePng(const std::filesystem::path& file) const;

    /// An SDL surface over these pixels, which it borrows: the bitmap must outlive it. Empty when SDL cannot make one.
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    Surface AsSurface() const;

    std::uint8_t* At(int x, int y) { return &bytes[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* At(int x, int y) const { return const_cast<Bitmap&>(*this).At(x, y); }

    /// Each pixel the mean of four.
    Bitmap Halved() const;
    void PremultiplyAlpha();

    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};
