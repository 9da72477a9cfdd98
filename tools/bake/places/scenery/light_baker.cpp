#include "bake/places/scenery/light_baker.h"

#include <algorithm>

namespace bake {
namespace {

/// A piece is halved while it is longer than `kLongestPiece`, and down to `kShortestPiece` while the light in its
/// middle differs by more than `kLightTolerance` from what its corners would give.
constexpr float kLongestPiece = 13;
constexpr float kShortestPiece = 2.6f;
constexpr float kLightTolerance = 0.05f;
/// The ground fills half the view, and shows the seams between pieces of different sizes.
constexpr float kGroundTolerance = 0.02f;
/// Beyond this distance from the middle of the place, nobody is near enough to see coarse light.
constexpr float kOutskirts = 52;

/// A smaller piece is shaded evenly by the share of it that is in shadow.
constexpr float kSmallestShadowedWall = 1.2f;
constexpr float kSmallestShadowedGround = 0.1f;
constexpr int kShadowLayers = 10;

constexpr float kSightSpacing = 0.7f;
/// Smaller faces are taken to hide nothing, since the eye may be between two viewpoints.
constexpr float kSmallestObstacle = 3;
/// What never fills more of a zone's views than this, in steradians, is left out, and so appears at the zone's edge:
/// some 16 pixels of a solid, 30 of paint on a wall, and 80 of what lies on the ground, which is seen as a thin line.
constexpr float kSmallestSolid = 6e-6f;
constexpr float kSmallestWallPaint = 1.1e-5f;
constexpr float kSmallestGroundPaint = 3e-5f;
constexpr float kSmallestContactShade = 5e-4f;

float SmallestPaint(Vec3 normal) {
    return normal.y > 0.9f ? kSmallestGroundPaint : kSmallestWallPaint;
}

/// The light at the corners of a piece of a face.
struct Piece {
    Polygon corners;
    std::vector<Vec3> shade;

    /// As the piece's triangles will show it.
    Vec3 ShadeAt(Vec3 point) const {
        for (std::size_t i = 2;; ++i) {
            const float first = AreaOf({point, corners[i - 1], corners[i]});
            const float second = AreaOf({corners[0], point, corners[i]});
            const float third = AreaOf({corners[0], corners[i - 1], point});
            const float sum = first + second + third;
            if (i + 1 == corners.size() || sum < AreaOf({corners[0], corners[i - 1], corners[i]}) * 1.001f) {
                return (shade[0] * first + shade[i - 1] * second + shade[i] * third) / std::max(sum, 1e-9f);
            }
        }
    }
};

Vec3 LongestEdge(const Polygon& polygon) {
    Vec3 longest = polygon.front() - polygon.back();
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        const Vec3 edge = polygon[i] - polygon[i - 1];
        if (glm::length(edge) > glm::length(longest)) longest = edge;
    }
    return longest;
}

bool IsOversized(const Polygon& piece) {
    const float distance = glm::length(CentreOf(piece));
    return glm::length(LongestEdge(piece)) > (distance > kOutskirts ? distance / 2 : kLongestPiece);
}

float ShadowedShare(const Polygon& piece, const std::vector<Polygon>& shadows, Vec3 normal) {
    constexpr float kSpacing = 0.3f;
    if (shadows.empty()) return 0;
    const std::vector<Vec3> samples = SamplePoints(piece, std::max(kSpacing, glm::length(LongestEdge(piece)) / 40));
    const auto shadowed = std::ranges::count_if(samples, [&](Vec3 point) {
        return std::ranges::any_of(shadows, [&](const Polygon& shadow) { return Contains(shadow, point, normal); });
    });
    return static_cast<float>(shadowed) / samples.size();
}

void AddFan(Mesh& mesh, const Polygon& corners, const std::function<Vec3(Vec3)>& colorAt) {
    std::vector<Vertex> vertices;
    for (const Vec3& corner : corners) {
        const Vec3 color = glm::clamp(colorAt(corner), 0.0f, 1.0f);
        vertices.push_back({corner, {color.r, color.g, color.b}});
    }
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        const Triangle triangle{vertices[0], vertices[i - 1], vertices[i]};
        if (NormalOf(triangle) != Vec3(0)) mesh.triangles.push_back(triangle);
    }
}

}  // namespace

/// The work for one set of viewpoints.
class LightBaker::Pass {
public:
    Pass(const LightBaker& baker, const std::vector<Vec3>& viewpoints)
        : viewpoints_(viewpoints), obstacles_(baker.obstacles_), light_(baker.light_), shadows_(baker.shadows_) {}

    void Bake(const Face& face) {
        if (!face.distant) return BakePiece(face.corners, face);
        if (!IsSeen(face.corners, face.normal, 0)) return;
        AddFan(lit.distant, face.corners, [&](Vec3 corner) { return light_.ThroughHaze(corner, face); });
    }

    void Bake(const ContactShade& shade) {
        if (IsSeen(shade.outline, kUp, kSmallestContactShade)) lit.contactShade.Add(shade.mesh);
    }

    LitScenery lit;

private:
    bool IsSeen(const Polygon& corners, Vec3 normal, float smallest) const {
        const Vec3 centre = CentreOf(corners);
        const float area = AreaOf(corners);
        const float spacing = std::max(kSightSpacing, glm::length(LongestEdge(corners)) / 16);
        const std::vector<Vec3> samples = SamplePoints(Moved(corners, normal * LayerGap(normal) / 4.0f), spacing);
        return std::ranges::any_of(viewpoints_, [&](Vec3 eye) {
            const float distance = glm::distance(eye, centre);
            const float apparentSize = area * glm::dot(eye - centre, normal) / (distance * distance * distance);
            return apparentSize > smallest &&
                   std::ranges::any_of(samples, [&](Vec3 point) { return !obstacles_.Blocks(point, eye); });
        });
    }

    bool IsTooCoarse(const Piece& piece, const Face& face) const {
        const Vec3 centre = CentreOf(piece.corners);
        const float length = glm::length(LongestEdge(piece.corners));
        if (face.glows || length < kShortestPiece || AreaOf(piece.corners) < kShortestPiece) return false;
        if (glm::length(centre) > kOutskirts) return false;
        const float tolerance = face.floor ? kGroundTolerance : kLightTolerance;
        const Vec3 error = glm::abs(light_.InShade(centre, face) - piece.ShadeAt(centre));
        return std::max({error.r, error.g, error.b}) > tolerance;
    }

    void BakePiece(const Polygon& corners, const Face& face) {
        if (corners.empty()) return;
        // Sight is tested at too few points of a piece to be trusted until it is down to size.
        if (IsOversized(corners)) return BakeHalves(corners, face);
        if (!IsSeen(corners, face.normal, face.paint && !face.glows ? SmallestPaint(face.normal) : kSmallestSolid))
            return;
        Piece piece{corners};
        for (const Vec3& corner : corners) piece.shade.push_back(light_.InShade(corner, face));
        if (IsTooCoarse(piece, face)) return BakeHalves(corners, face);
        AddPiece(piece, face);
    }

    void BakeHalves(const Polygon& corners, const Face& face) {
        for (const float side : {-1.0f, 1.0f}) {
            BakePiece(ConvexHull(Clipped(corners, CentreOf(corners), LongestEdge(corners) * side), face.normal), face);
        }
    }

    void AddPiece(const Piece& piece, const Face& face) {
        constexpr float kFaintestSun = 0.015f;
        const bool isSunlit = glm::length(light_.FromSun(piece.corners[0], face)) > kFaintestSun;
        const auto shadows = isSunlit ? shadows_.On(piece.corners, face) : std::vector<Polygon>{};
        const float shadowed = ShadowedShare(piece.corners, shadows, face.normal);
        const float smallest = face.paint && face.normal.y > 0.9f ? kSmallestShadowedGround : kSmallestShadowedWall;
        const bool isEven = shadowed == 1 || AreaOf(piece.corners) < smallest;
        const float sun = isEven ? 1 - shadowed : 1;
        AddFan(lit.near, piece.corners, [&](Vec3 at) { return piece.ShadeAt(at) + light_.FromSun(at, face) * sun; });

        if (!isEven) AddShadows(piece, shadows, face.normal);
    }

    /// Each lies a hair above the last, so that those that overlap do not flicker.
    void AddShadows(const Piece& piece, const std::vector<Polygon>& shadows, Vec3 normal) {
        int layer = 0;
        for (const Polygon& shadow : shadows) {
            if (!IsSeen(shadow, normal, SmallestPaint(normal))) continue;

            const Vec3 lift = normal * LayerGap(normal) * (0.3f + 0.5f * (layer++ % kShadowLayers) / kShadowLayers);
            AddFan(lit.near, Moved(shadow, lift), [&](Vec3 at) { return piece.ShadeAt(at - lift); });
        }
    }

    const std::vector<Vec3>& viewpoints_;
    const FaceTree& obstacles_;
    const Light& light_;
    const Shadows& shadows_;
};

LightBaker::LightBaker(const Scenery& scenery, const Place& place)
    : faces_(scenery.faces),
      obstacles_(scenery.faces,
                 [](const Face& face) { return !face.distant && AreaOf(face.corners) > kSmallestObstacle; }),
      light_(scenery, place),
      shadows_(scenery, place.look.toSun),
      contactShades_(ContactShades(scenery)) {}

LitScenery LightBaker::SeenFrom(const std::vector<Vec3>& viewpoints) const {
    Pass pass(*this, viewpoints);
    // The game draws a chunk's triangles in order: paint goes first, so that what it hides is never shaded.
    for (const bool paint : {true, false}) {
        for (const Face& face : faces_) {
            if (face.paint == paint) pass.Bake(face);
        }
    }
    for (const ContactShade& shade : contactShades_) pass.Bake(shade);
    return std::move(pass.lit);
}

}  // namespace bake
