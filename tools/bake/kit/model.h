#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/kit/clip.h"
#include "bake/kit/mesh.h"

namespace bake {

/// How a mesh is drawn. Materials of one name are one material.
struct Material {
    std::string name = "Lit";
    Color tint = kWhite;
    bool lit = true;  ///< Off for what glows and for scenery whose light is baked into its colours.
    bool fog = true;
    bool blended = false;  ///< See-through, by the opacity of tint and vertices.
};

/// One draw.
struct Surface {
    Mesh mesh;
    Material material;
};

inline constexpr int kNoParent = -1;

/// A named place in a model, and what is drawn there.
struct ModelNode {
    std::string name;
    int parent = kNoParent;
    Transform rest;
    std::vector<Surface> surfaces;
    bool skinned = false;
    /// When set, the game draws the node's surfaces only for a camera over this area of x and z.
    std::optional<Rect> seenFrom;
};

/// A tree of nodes with their meshes and clips. Nodes are known by their index; a parent comes before its children.
struct Model {
    std::vector<ModelNode> nodes;
    std::vector<Clip> clips;

    int AddNode(std::string name, int parent = kNoParent, const Transform& rest = {});
    /// A node that is placed in the model's space, whatever its parent.
    int AddNodeAt(std::string name, int parent, const Transform& inModel);
    /// A rigid mesh, in the space of `node`. Meshes of one node and material are merged into one draw.
    void AddMesh(int node, const Mesh& mesh, const Material& material = {});
    /// A mesh bound to nodes (see `Mesh::Bind`), given in the model's space with every node at rest. It goes on a
    /// top-level node called `name`. All joints, 48 at most, must descend from one top-level node.
    void AddSkinnedMesh(const std::string& name, const Mesh& mesh, const Material& material = {});

    /// These throw when there is none of that name.
    int FindNode(std::string_view name) const;
    const Clip& FindClip(std::string_view name) const;

    Pose RestPose() const;
    Pose PoseAt(const Clip& clip, float time) const;
    /// Where `node` is in the model's space.
    Transform InModel(int node, const Pose& pose) const;
    /// Everything that is drawn, in the model's space.
    std::vector<Surface> Posed(const Pose& pose) const;
    int TriangleCount() const;
};

/// A model that is one rigid mesh on one node.
Model ModelOf(std::string name, const Mesh& mesh, const Material& material = {});

}  // namespace bake
