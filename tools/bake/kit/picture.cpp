/*
 * Loads, saves and combines pictures of straight-alpha float pixels, meeting SDL's 8-bit surfaces
 * only on the way in and out. Averaging and layering go through premultiplied colour and back, so
 * the colour of a transparent pixel carries no weight. Outlines and contact sheets are built by
 * laying one picture over another. Failed SDL calls become exceptions.
 */
#include "bake/kit/picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace bake {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Call it straight on the result of an SDL call, since SDL_GetError keeps only the latest message.
// A null surface throws with the file's name; any other is freed when its owner goes out of scope.
OwnedSurface Own(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

// Rows are `pitch` bytes apart, which may be more than width * 4 because SDL can pad them.
std::uint8_t* BytesAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
}

/// SDL2_image starts its PNG support on first use, which is not safe from several threads at once.
void StartPngSupport() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
}

Vec4 Premultiplied(Color color) {
    return {color.Rgb() * color.a, color.a};
}

Color Straight(Vec4 premultiplied) {
    // No colour can be divided out of zero opacity, so such a pixel becomes black.
    if (premultiplied.a <= 0) return kBlack.WithAlpha(0);
    const Vec3 rgb = Vec3(premultiplied) / premultiplied.a;
    return {rgb.r, rgb.g, rgb.b, premultiplied.a};
}

}  // namespace

Picture::Picture(int width, int height, Color fill) : width_(width), height_(height), pixels_(width * height, fill) {}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    StartPngSupport();
    const OwnedSurface stored = Own(IMG_Load(file.c_str()), file);
    // A PNG may load as palette, grey or RGB; RGBA32 puts the bytes in the order red, green, blue,
    // alpha on every machine.
    const OwnedSurface surface = Own(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    Picture picture(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const std::uint8_t* bytes = BytesAt(*surface, x, y);
            picture.At(x, y) = Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        }
    }
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    StartPngSupport();
    const OwnedSurface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32), file);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec4 rgba = At(x, y).Rgba();
            std::uint8_t* bytes = BytesAt(*surface, x, y);
            // Clamped first, as a float outside the byte's range has no defined conversion. Adding
            // 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
            for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(Clamp01(rgba[i]) * 255 + 0.5f);
        }
    }
    std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

void Picture::Draw(const Picture& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            // Pixels that land outside are dropped, so `left` and `top` may be negative.
            if (Contains(left + x, top + y)) At(left + x, top + y) = Over(other.At(x, y), At(left + x, top + y));
        }
    }
}

Picture Picture::Reduced(int factor) const {
    // Integer division drops leftover columns and rows: 5 pixels by a factor of 2 give 2.
    Picture reduced(width_ / factor, height_ / factor);
    for (int y = 0; y < reduced.height_; ++y) {
        for (int x = 0; x < reduced.width_; ++x) {
            Vec4 sum{0};
            for (int i = 0; i < factor * factor; ++i) {
                sum += Premultiplied(At(x * factor + i % factor, y * factor + i / factor));
            }
            reduced.At(x, y) = Straight(sum / static_cast<float>(factor * factor));
        }
    }
    return reduced;
}

Picture Picture::Outlined(float radius, Color color) const {
    const int reach = static_cast<int>(std::ceil(radius));
    Picture outlined(width_, height_, color.WithAlpha(0));
    const auto stamp = [&](int x, int y, float opacity) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (!Contains(x + dx, y + dy)) continue;
                float& alpha = outlined.At(x + dx, y + dy).a;
                // The line fades over its last pixel: with radius 1.5 round an opaque pixel,
                // distance 1 gives full opacity and distance 2 gives 0.5. Taking the maximum keeps
                // neighbouring stamps from adding up.
                alpha = std::max(alpha, color.a * Clamp01(radius + opacity - glm::length(Vec2(dx, dy))));
            }
        }
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a > 0) stamp(x, y, At(x, y).a);
        }
    }
    outlined.Draw(*this);
    return outlined;
}

Color Over(Color top, Color bottom) {
    return Straight(Premultiplied(top) + Premultiplied(bottom) * (1 - top.a));
}

Picture ContactSheet(const std::vector<Picture>& pictures, int columns, Color background) {
    constexpr int kGap = 4;
    int cellWidth = 0;
    int cellHeight = 0;
    for (const Picture& picture : pictures) {
        cellWidth = std::max(cellWidth, picture.Width() + kGap);
        cellHeight = std::max(cellHeight, picture.Height() + kGap);
    }
    const int count = static_cast<int>(pictures.size());
    // Rounded up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows. `columns` must be at least 1.
    const int rows = (count + columns - 1) / columns;
    Picture sheet(columns * cellWidth + kGap, rows * cellHeight + kGap, background);
    for (int i = 0; i < count; ++i) {
        sheet.Draw(pictures[i], i % columns * cellWidth + kGap, i / columns * cellHeight + kGap);
    }
    return sheet;
}

}  // namespace bake
