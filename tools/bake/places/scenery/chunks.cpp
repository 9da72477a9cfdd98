#include "bake/places/scenery/chunks.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "bake/places/scenery/light_baker.h"

namespace bake {
namespace {

/// In both x and z. They lie where no stop does, since a camera exactly on an edge draws both zones.
constexpr float kZoneEdges[] = {-1000, -12.37f, 12.37f, 1000};
/// Viewpoints this far outside a zone count too, so that nothing is missing at its edge.
constexpr float kZoneMargin = 1.5f;

constexpr std::size_t kNearChunks = 19;
constexpr std::size_t kDistantChunks = 2;
constexpr std::size_t kContactChunks = 2;

const Material kNearMaterial{.name = "Scenery", .lit = false};
const Material kContactMaterial{.name = "ContactShade", .lit = false, .blended = true};
const Material kDistantMaterial{.name = "Skyline", .lit = false, .fog = false};

/// Something that a chunk's triangles can be ordered by, to be cut in two.
using Measure = float (*)(const Bounds&);

float Girth(const Bounds& box) {
    return box.Size().x + box.Size().z;
}

/// Position, and also size: a few big triangles swell the box of many small ones.
constexpr Measure kMeasures[] = {[](const Bounds& box) { return box.min.x; },
                                 [](const Bounds& box) { return box.max.x; },
                                 [](const Bounds& box) { return box.min.z; },
                                 [](const Bounds& box) { return box.max.z; },
                                 Girth,
                                 [](const Bounds& box) {
                                     return std::max({-box.min.x, -box.min.z, box.max.x, box.max.z});
                                 }};

Bounds BoxOf(const Triangle& triangle) {
    return BoundsOf({triangle[0].position, triangle[1].position, triangle[2].position});
}

/// Grows with the range of headings at which someone near `eye` has the box in view.
float Exposure(const Bounds& box, Vec3 eye) {
    constexpr float kWander = 14;
    const Vec3 offset = box.Centre() - eye;
    return Girth(box) / (std::hypot(offset.x, offset.z) + kWander + Girth(box) / 8);
}

/// For each count of the first `boxes`, a measure of the triangles that they would add to a view as one chunk.
std::vector<float> RunningCosts(const std::vector<Bounds>& boxes, Vec3 eye) {
    std::vector<float> costs{0};
    Bounds all = boxes.front();
    for (const Bounds& box : boxes) {
        all = Joined(all, box);
        costs.push_back(costs.size() * Exposure(all, eye));
    }
    return costs;
}

/// A chunk, and the best way to cut it in two.
struct Part {
    Part(Mesh whole, Vec3 eye) : mesh(std::move(whole)) {
        std::vector<Bounds> boxes;
        std::ranges::transform(mesh.triangles, std::back_inserter(boxes), BoxOf);
        for (const Measure candidate : kMeasures) {
            std::ranges::sort(boxes, {}, candidate);
            const std::vector<float> below = RunningCosts(boxes, eye);
            const std::vector<float> above = RunningCosts({boxes.rbegin(), boxes.rend()}, eye);
            for (std::size_t cut = 1; cut < boxes.size(); ++cut) {
                const float gain = below.back() - below[cut] - above[boxes.size() - cut];
                if (gain <= saving || candidate(boxes[cut - 1]) == candidate(boxes[cut])) continue;
                saving = gain;
                measure = candidate;
                threshold = candidate(boxes[cut]);
            }
        }
    }

    Mesh mesh;
    float saving = -1;
    Measure measure = nullptr;
    float threshold = 0;
};

/// Cuts the mesh again and again where that saves the most. The triangles of a chunk keep their order.
void AddChunks(Model& model, const Mesh& mesh, std::size_t count, const Material& material, const Rect& zone,
               Vec3 eye) {
    std::vector<Part> parts{Part(mesh, eye)};
    while (parts.size() < count) {
        Part& best = *std::ranges::max_element(parts, {}, &Part::saving);
        Mesh below;
        Mesh above;
        for (const Triangle& triangle : best.mesh.triangles) {
            (best.measure(BoxOf(triangle)) < best.threshold ? below : above).triangles.push_back(triangle);
        }
        best = Part(std::move(below), eye);
        parts.emplace_back(std::move(above), eye);
    }
    for (const Part& part : parts) {
        const int node = model.AddNode(fmt::format("{}{}", material.name, model.nodes.size()));
        model.AddMesh(node, part.mesh, material);
        model.nodes[node].seenFrom = zone;
    }
}

void AddZone(Model& model, const Rect& zone, const LightBaker& baker, std::vector<Vec3> viewpoints) {
    const Rect surroundings{zone.min - kZoneMargin, zone.max + kZoneMargin};
    std::erase_if(viewpoints, [&](Vec3 eye) { return !surroundings.Contains({eye.x, eye.z}); });
    if (viewpoints.empty()) return;
    const LitScenery lit = baker.SeenFrom(viewpoints);
    const Vec3 middle = BoundsOf(viewpoints).Centre();
    AddChunks(model, lit.near, kNearChunks, kNearMaterial, zone, middle);
    AddChunks(model, lit.contactShade, kContactChunks, kContactMaterial, zone, middle);
    AddChunks(model, lit.distant, kDistantChunks, kDistantMaterial, zone, middle);
}

}  // namespace

Model ZonedModel(const Scenery& scenery, const Place& place, const std::vector<Vec3>& viewpoints) {
    const LightBaker baker(scenery, place);
    Model model;
    for (std::size_t x = 1; x < std::size(kZoneEdges); ++x) {
        for (std::size_t z = 1; z < std::size(kZoneEdges); ++z) {
            AddZone(model, {{kZoneEdges[x - 1], kZoneEdges[z - 1]}, {kZoneEdges[x], kZoneEdges[z]}}, baker, viewpoints);
        }
    }
    return model;
}

std::vector<Surface> SurfacesSeenFrom(const Model& model, Vec3 eye) {
    std::vector<Surface> surfaces;
    for (const ModelNode& node : model.nodes) {
        if (node.seenFrom->Contains({eye.x, eye.z})) std::ranges::copy(node.surfaces, std::back_inserter(surfaces));
    }
    return surfaces;
}

ViewMeter::ViewMeter(const Model& model) {
    for (const ModelNode& node : model.nodes) {
        for (const Surface& surface : node.surfaces) {
            chunks_.push_back({*node.seenFrom, surface.mesh.Extent(), static_cast<int>(surface.mesh.triangles.size())});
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
        if (!chunk.zone.Contains({eye.x, eye.z})) continue;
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
