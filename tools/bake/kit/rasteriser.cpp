/*
 * Draws triangles in software with a depth buffer. A triangle takes one light for its whole face,
 * moves into the camera's space, is cut at the near plane, projected and filled, with depth and
 * fog settled pixel by pixel. The sky goes in first without touching the depths, then opaque
 * surfaces, then see-through ones, which are tested against the depths but leave them as they are.
 * All this happens at the supersampled size and is averaged down at the end.
 */
#include "bake/kit/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake {
namespace {

/// A lit corner in the camera's space.
struct Corner {
    Vec3 position;
    Vec4 color;
};

/// The part of a triangle that lies beyond the near plane: no, three or four corners.
std::vector<Corner> ClipToNearPlane(const std::array<Corner, 3>& corners, float nearPlane) {
    std::vector<Corner> kept;
    for (int i = 0; i < 3; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % 3];
        if (from.position.z >= nearPlane) kept.push_back(from);
        if ((from.position.z >= nearPlane) == (to.position.z >= nearPlane)) continue;
        // The ends lie on different sides of the plane, so the divisor is not zero. With the plane
        // at 0.05, an edge from z -0.95 to 1.05 is cut at t = 1 / 2 = 0.5.
        const float t = (nearPlane - from.position.z) / (to.position.z - from.position.z);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

/// Twice the area of a triangle of pixels; positive when it runs clockwise.
double Area(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    // Pixel rows run downwards, which is why (0, 0), (1, 0), (0, 1) gives +1 and counts as
    // clockwise.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The colour and depth of a picture while it is drawn, at its supersampled size.
class Frame {
public:
    // Members are initialised in the order they are declared, and the later ones read `picture_`
    // and `centre_`, so that order matters. The focal length is in pixels: 1280 rows and 60
    // degrees give 640 / tan(30 degrees), about 1109.
    explicit Frame(const Shot& shot)
        : shot_(shot),
          picture_(shot.width * shot.supersampling, shot.height * shot.supersampling),
          depths_(picture_.Width() * picture_.Height(), std::numeric_limits<float>::max()),
          centre_(Vec2(picture_.Width(), picture_.Height()) / 2.0f),
          focalLength_(centre_.y / std::tan(glm::radians(shot.camera.fieldOfView) / 2)) {
        if (shot.sky) DrawSky(*shot.sky);
    }

    void Draw(const Surface& surface) {
        const Material& material = surface.material;
        const Quat toCamera = glm::inverse(shot_.camera.rotation);
        for (const Triangle& triangle : surface.mesh.triangles) {
            const Color light = material.lit ? shot_.lighting.On(NormalOf(triangle)) : kWhite;
            std::array<Corner, 3> corners;
            for (int i = 0; i < 3; ++i) {
                corners[i] = {toCamera * (triangle[i].position - shot_.camera.position),
                              glm::min((triangle[i].color * material.tint * light).Rgba(), 1.0f)};
            }
            const std::vector<Corner> kept = ClipToNearPlane(corners, shot_.camera.nearPlane);
            for (std::size_t i = 2; i < kept.size(); ++i) Fill({kept[0], kept[i - 1], kept[i]}, material);
        }
    }

    Picture Finish() const { return picture_.Reduced(shot_.supersampling); }

private:
    bool HasPerspective() const { return shot_.camera.orthographicHeight <= 0; }

    void DrawSky(const Sky& sky) {
        for (int y = 0; y < picture_.Height(); ++y) {
            for (int x = 0; x < picture_.Width(); ++x) {
                const Vec3 ray{x - centre_.x, centre_.y - y, focalLength_};
                picture_.At(x, y) = sky.Towards(shot_.camera.rotation * glm::normalize(ray));
            }
        }
    }

    Vec2 Project(Vec3 position) const {
        const float scale =
            HasPerspective() ? focalLength_ / position.z : picture_.Height() / shot_.camera.orthographicHeight;
        return centre_ + Vec2(position.x, -position.y) * scale;
    }

    void Fill(const std::array<Corner, 3>& corners, const Material& material) {
        const auto& [a, b, c] = corners;
        const Vec2 pa = Project(a.position);
        const Vec2 pb = Project(b.position);
        const Vec2 pc = Project(c.position);
        // Drops backs, and triangles seen edge-on, whose shares could not be scaled to add up to
        // 1.
        if (Area(pa, pb, pc) <= 0) return;
        const Vec2 size = centre_ * 2.0f;
        // The two clamps differ so that a triangle outside the picture leaves the loops empty: one
        // wholly to the left gets first 0 and last -1.
        const glm::ivec2 first = glm::clamp(glm::min(pa, glm::min(pb, pc)), Vec2(0), size);
        const glm::ivec2 last = glm::clamp(glm::max(pa, glm::max(pb, pc)), Vec2(-1), size - 1.0f);
        const Vec3 divisors = HasPerspective() ? Vec3(a.position.z, b.position.z, c.position.z) : Vec3(1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 pixel{x + 0.5f, y + 0.5f};
                Vec3 share{Area(pb, pc, pixel), Area(pc, pa, pixel), Area(pa, pb, pixel)};
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                // Shares measured on the screen are not those in space when there is perspective;
                // dividing by depth and rescaling corrects them. Halfway between corners at z 1
                // and 3, the shares 0.5 and 0.5 become 0.5 and 0.167, then 0.75 and 0.25, which is
                // z 1.5.
                share /= divisors;
                share /= share.x + share.y + share.z;
                Plot(x, y,
                     {a.position * share.x + b.position * share.y + c.position * share.z,
                      a.color * share.x + b.color * share.y + c.color * share.z},
                     material);
            }
        }
    }

    void Plot(int x, int y, const Corner& point, const Material& material) {
        float& depth = depths_[y * picture_.Width() + x];
        if (point.position.z >= depth) return;
        Color color{point.color.r, point.color.g, point.color.b};
        if (shot_.fog && material.fog) {
            const Fog& fog = *shot_.fog;
            // Uses the straight distance rather than z, so turning the camera does not change a
            // point's fog. From 40 to 200, a distance of 120 gives half.
            color = Lerp(color, fog.color, Clamp01((glm::length(point.position) - fog.start) / (fog.end - fog.start)));
        }
        if (material.blended) {
            picture_.At(x, y) = Over(color.WithAlpha(point.color.a), picture_.At(x, y));
        } else {
            picture_.At(x, y) = color;
            depth = point.position.z;
        }
    }

    // Only referred to, so the shot must outlive the frame.
    const Shot& shot_;
    Picture picture_;
    std::vector<float> depths_;
    Vec2 centre_;
    float focalLength_;
};

}  // namespace

Camera Camera::LookingAt(Vec3 from, Vec3 target, float fieldOfView) {
    return {from, LookRotation(target - from), fieldOfView};
}

Color Lighting::On(Vec3 normal) const {
    // A normal pointing up takes all of `skyLight`, a level one half of each, one pointing down
    // all of `groundLight`. The sun adds nothing to faces turned away from it. The sum may pass 1;
    // `Frame::Draw` caps the colour after multiplying.
    const Vec3 light = Lerp(groundLight, skyLight, normal.y * 0.5f + 0.5f).Rgb() +
                       sunColor.Rgb() * std::max(0.0f, glm::dot(normal, glm::normalize(toSun)));
    return {light.r, light.g, light.b};
}

Color Sky::Towards(Vec3 direction) const {
    constexpr float kZenithHeight = 0.55f;
    constexpr float kGroundDepth = 0.15f;
    // `direction` must have length 1. Its y of 0.275 is halfway from horizon to zenith, and from
    // 0.55 up the colour no longer changes.
    return direction.y >= 0 ? Lerp(horizon, zenith, Clamp01(direction.y / kZenithHeight))
                            : Lerp(horizon, ground, Clamp01(-direction.y / kGroundDepth));
}

Picture Render(const std::vector<Surface>& surfaces, const Shot& shot) {
    Frame frame(shot);
    // Within each pass the order of the list stands. Nothing is sorted by distance, so that order
    // decides how overlapping see-through surfaces mix.
    for (bool blended : {false, true}) {
        for (const Surface& surface : surfaces) {
            if (surface.material.blended == blended) frame.Draw(surface);
        }
    }
    return frame.Finish();
}

Picture Render(const Model& model, const Shot& shot) {
    return Render(model.Posed(model.RestPose()), shot);
}

Picture Render(const Model& model, const Clip& clip, float time, const Shot& shot) {
    return Render(model.Posed(model.PoseAt(clip, time)), shot);
}

}  // namespace bake
