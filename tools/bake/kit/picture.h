#pragma once

#include <filesystem>
#include <vector>

#include "platform/math.h"

namespace bake {

/// RGBA pixels, not premultiplied, with (0, 0) at the top left.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = kClear);

    /// These throw when they fail. Saving makes the folder if need be.
    static Picture LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Color& At(int x, int y) { return pixels_[y * width_ + x]; }
    Color At(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Lays `other` over this picture with its top left corner at (`left`, `top`).
    void Draw(const Picture& other, int left = 0, int top = 0);
    /// Each square of `factor` by `factor` pixels averaged into one.
    Picture Reduced(int factor) const;
    /// With a line of `radius` pixels round everything that is not transparent.
    Picture Outlined(float radius, Color color) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

/// `top` laid over `bottom`.
Color Over(Color top, Color bottom);

/// The pictures in a grid, row by row.
Picture ContactSheet(const std::vector<Picture>& pictures, int columns, Color background = Color::Hex(0x4A6076));

}  // namespace bake
