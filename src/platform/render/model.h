#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/math.h"
#include "platform/render/material.h"

inline constexpr int kMaxJoints = 48;

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    /// Two joints, and the second one's share out of 255.
    std::array<std::uint8_t, 4> skin{};
};

struct Mesh {
    /// The triangles of one material: one draw.
    struct Part {
        int firstIndex = 0;
        int indexCount = 0;
        Material material;
    };

    static inline long count = 0;
    /// Tells the renderer this mesh from one that was once at the same address.
    long serial = ++count;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;
    /// When set, the mesh is drawn only for a camera over this area of x and z, measured from its node. Scenery has
    /// meshes for each stretch of the player's way, which hold only what can be seen from there.
    std::optional<Rect> seenFrom;
};

/// A glTF file, converted to the game's space. It stays loaded unless it is a scene's own (see `scenes::Register`).
struct Model {
    static constexpr int kNone = -1;

    struct Part {
        std::string name;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::vector<int> children;
        int mesh = kNone;
        int skin = kNone;
    };
    struct Skin {
        std::vector<int> joints;
        std::vector<Mat4> inverseBinds;
    };

    /// Nothing when there is no such clip.
    const Clip* FindClip(std::string_view name) const;

    std::vector<Part> nodes;
    std::vector<int> roots;
    std::vector<Mesh> meshes;
    std::vector<Skin> skins;
    std::vector<Clip> clips;
};

/// Reads "models/<name>.glb" on first use. A missing or damaged file is a fatal error.
const Model& LoadModel(std::string_view name);
/// Nothing may refer to the model any more.
void UnloadModel(std::string_view name);
bool ModelExists(std::string_view name);
