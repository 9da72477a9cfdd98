#include "bake/places/scenery/chunks.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr int kSectors = 8;
/// The few triangles that are wider or farther out than this would swell a chunk's box, and get a chunk to themselves.
constexpr float kWidestTriangle = 7.5f;
constexpr float kTownRadius = 45;

const Material kNearMaterial{.name = "Scenery", .lit = false};
const Material kDistantMaterial{.name = "Skyline", .lit = false, .fog = false};

Vec3 Middle(const Triangle& triangle) {
    return (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0f;
}

bool IsOutlying(const Triangle& triangle) {
    const Bounds bounds = BoundsOf({triangle[0].position, triangle[1].position, triangle[2].position});
    const Vec3 out = glm::abs(bounds.Centre());
    return std::max(bounds.Size().x, bounds.Size().z) > kWidestTriangle || std::max(out.x, out.z) > kTownRadius;
}

/// Cuts the mesh across `axis` into slices with as many triangles each, keeping their order.
std::vector<Mesh> Slices(const Mesh& mesh, int axis, int count) {
    std::vector<float> positions;
    for (const Triangle& triangle : mesh.triangles) positions.push_back(Middle(triangle)[axis]);
    std::ranges::sort(positions);
    std::vector<Mesh> slices(count);
    for (const Triangle& triangle : mesh.triangles) {
        const auto rank = std::ranges::lower_bound(positions, Middle(triangle)[axis]) - positions.begin();
        slices[rank * count / positions.size()].triangles.push_back(triangle);
    }
    return slices;
}

void AddChunk(Model& model, const Mesh& mesh, const Material& material) {
    if (mesh.triangles.empty()) return;
    model.AddMesh(model.AddNode(fmt::format("{}{}", material.name, model.nodes.size())), mesh, material);
}

void AddSectors(Model& model, const Mesh& mesh, const Material& material) {
    std::vector<Mesh> sectors(kSectors);
    for (const Triangle& triangle : mesh.triangles) {
        const float turn = std::atan2(Middle(triangle).x, Middle(triangle).z) / (2 * kPi) + 1;
        sectors[static_cast<int>(turn * kSectors) % kSectors].triangles.push_back(triangle);
    }
    for (const Mesh& sector : sectors) AddChunk(model, sector, material);
}

}  // namespace

Model ChunkedModel(const LitScenery& scenery) {
    Mesh town;
    Mesh outskirts;
    for (const Triangle& triangle : scenery.near.triangles) {
        (IsOutlying(triangle) ? outskirts : town).triangles.push_back(triangle);
    }
    Model model;
    for (const Mesh& column : Slices(town, 0, kColumns)) {
        for (const Mesh& chunk : Slices(column, 2, kRows)) AddChunk(model, chunk, kNearMaterial);
    }
    AddChunk(model, outskirts, kNearMaterial);
    AddSectors(model, scenery.distant, kDistantMaterial);
    return model;
}

ViewMeter::ViewMeter(const Model& model) {
    for (const ModelNode& node : model.nodes) {
        for (const Surface& surface : node.surfaces) {
            chunks_.push_back({surface.mesh.Extent(), static_cast<int>(surface.mesh.triangles.size())});
        }
    }
}

ViewCost ViewMeter::From(Vec3 eye, float heading) const {
    const float halfHeight = std::tan(glm::radians(Camera{}.fieldOfView / 2));
    const float halfWidth = halfHeight * 9 / 16;
    const Vec3 inwards[] = {{1, 0, halfWidth}, {-1, 0, halfWidth}, {0, 1, halfHeight}, {0, -1, halfHeight}, kForward};
    const Quat rotation = FromEuler({0, heading, 0});
    ViewCost cost;
    for (const Chunk& chunk : chunks_) {
        const bool isInView = std::ranges::all_of(inwards, [&](Vec3 side) {
            const Vec3 normal = rotation * side;
            return glm::dot(chunk.bounds.Centre() - eye, normal) + glm::dot(chunk.bounds.Size(), glm::abs(normal)) / 2 >
                   0;
        });
        if (!isInView) continue;
        cost.triangles += chunk.triangles;
        ++cost.draws;
    }
    return cost;
}

}  // namespace bake
