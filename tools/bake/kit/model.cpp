/*
 * Builds a tree of named nodes with meshes, and works out where its parts are in a given pose. A
 * node is known by its index, which poses and tracks share and which stays valid here because
 * nodes are only appended. Rest transforms are relative to the parent and are composed up to the
 * root whenever a place in the model is needed. A clip and a time yield a pose, and a pose yields
 * meshes in model space.
 */
#include "bake/kit/model.h"

#include <stdexcept>

#include <fmt/format.h>

namespace bake {
namespace {

void Skin(Mesh& mesh, const std::vector<Mat4>& fromRest) {
    for (Triangle& triangle : mesh.triangles) {
        for (Vertex& vertex : triangle) {
            vertex.position = Lerp(TransformPoint(fromRest[vertex.joints[0]], vertex.position),
                                   TransformPoint(fromRest[vertex.joints[1]], vertex.position), vertex.secondWeight);
        }
    }
}

}  // namespace

int Model::AddNode(std::string name, int parent, const Transform& rest) {
    nodes.push_back({std::move(name), parent, rest});
    return static_cast<int>(nodes.size()) - 1;
}

int Model::AddNodeAt(std::string name, int parent, const Transform& inModel) {
    // Solves parent * rest = inModel for rest: under an unturned, unscaled parent at x = 2, a node
    // wanted at x = 5 rests at x = 3. The parent has to be in the model already.
    return AddNode(std::move(name), parent, InModel(parent, RestPose()).Inverse() * inModel);
}

void Model::AddMesh(int node, const Mesh& mesh, const Material& material) {
    if (mesh.triangles.empty()) return;
    std::vector<Surface>& surfaces = nodes.at(node).surfaces;
    // Surfaces merge by material name and keep the first one's settings, so meshes added here give
    // a node one surface for each name.
    const auto same = std::ranges::find(surfaces, material.name, [](const Surface& s) { return s.material.name; });
    if (same == surfaces.end()) {
        surfaces.push_back({mesh, material});
    } else {
        same->mesh.Add(mesh);
    }
}

void Model::AddSkinnedMesh(const std::string& name, const Mesh& mesh, const Material& material) {
    // An ordinary node of the same name isn't reused.
    const auto known = std::ranges::find_if(nodes, [&](const ModelNode& n) { return n.skinned && n.name == name; });
    const int node = known == nodes.end() ? AddNode(name) : static_cast<int>(known - nodes.begin());
    nodes[node].skinned = true;
    AddMesh(node, mesh, material);
}

int Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &ModelNode::name);
    if (found == nodes.end()) throw std::runtime_error(fmt::format("The model has no node \"{}\".", name));
    return static_cast<int>(found - nodes.begin());
}

const Clip& Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) throw std::runtime_error(fmt::format("The model has no clip \"{}\".", name));
    return *found;
}

Pose Model::RestPose() const {
    Pose pose;
    for (const ModelNode& node : nodes) pose.push_back(node.rest);
    return pose;
}

Pose Model::PoseAt(const Clip& clip, float time) const {
    Pose pose = RestPose();
    // `loop` plays no part here: a time past the last key holds that key and doesn't wrap.
    for (const auto& [node, track] : clip.tracks) pose.at(node) = track.At(time);
    return pose;
}

Transform Model::InModel(int node, const Pose& pose) const {
    return node == kNoParent ? Transform{} : InModel(nodes[node].parent, pose) * pose[node];
}

std::vector<Surface> Model::Posed(const Pose& pose) const {
    const Pose rest = RestPose();
    std::vector<Mat4> fromRest;
    for (int node = 0; node < std::ssize(nodes); ++node) {
        // Undoes the rest placement, then applies the posed one, so in the rest pose it is the
        // identity, rounding aside.
        fromRest.push_back(InModel(node, pose).Matrix() * glm::inverse(InModel(node, rest).Matrix()));
    }
    std::vector<Surface> posed;
    for (int node = 0; node < std::ssize(nodes); ++node) {
        for (Surface surface : nodes[node].surfaces) {
            if (nodes[node].skinned) {
                // Skinned vertices are already in model space, so their node's own transform isn't
                // applied; the others are in their node's space.
                Skin(surface.mesh, fromRest);
            } else {
                surface.mesh.Apply(InModel(node, pose).Matrix());
            }
            posed.push_back(std::move(surface));
        }
    }
    return posed;
}

int Model::TriangleCount() const {
    std::size_t count = 0;
    for (const ModelNode& node : nodes) {
        for (const Surface& surface : node.surfaces) count += surface.mesh.triangles.size();
    }
    return static_cast<int>(count);
}

Model ModelOf(std::string name, const Mesh& mesh, const Material& material) {
    Model model;
    model.AddMesh(model.AddNode(std::move(name)), mesh, material);
    return model;
}

}  // namespace bake
