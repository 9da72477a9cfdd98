#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/render/gl/program.h"

/// A rectangle of pixels, from the bottom left, as GL counts them.
struct PixelRect {
    glm::ivec2 min{0}, max{0};

    glm::ivec2 Size() const { return max - min; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
};

/// Where the world, and the models on canvases, are drawn at one sample a pixel before they are smoothed into the
/// window. Several samples a pixel would smooth edges too, but on a software rasteriser they cost as much again as
/// the whole picture. Finding edges afterwards costs a few exact reads a pixel; the window's stencil then marks the
/// pixels on edges, and only those pay for smoothing.
class SmoothedTarget {
public:
    SmoothedTarget() = default;
    SmoothedTarget(const SmoothedTarget&) = delete;
    SmoothedTarget& operator=(const SmoothedTarget&) = delete;
    ~SmoothedTarget();

    /// Sends what is drawn from now on here. It is as large as the window, and keeps its pixels while its size stays.
    void Bind(glm::ivec2 windowSize);
    /// The rectangle, into the same place of the window's framebuffer: with the edges of what was drawn smoothed, and
    /// laid over what is there by its opacity. It leaves the viewport at the rectangle, and the scissor test off.
    void Compose(const PixelRect& rect);

private:
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
    std::optional<Program> copy_, smooth_;
};
