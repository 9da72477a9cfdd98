#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;

/// Pixels in memory: four bytes each (red, green, blue, opacity), top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), bytes(std::size_t{4} * columns * rows) {}

    /// A missing or damaged asset is a fatal error.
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
