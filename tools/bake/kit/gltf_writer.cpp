/*
 * Turns a model into one glTF document and saves it as a binary file. The skin is built first,
 * because welding vertices looks up joint slots; nodes and their meshes follow in model order, so
 * a node has the same index in both; clips come last. Vertex data, bind matrices and keys are
 * appended to one shared buffer, and the document refers to them by accessor index. Clips are
 * resampled to linear keys and thinned before they are stored. Positions, rotations and matrices
 * are mirrored on the way in, so new spatial data must be too.
 */
#include "bake/kit/gltf_writer.h"

#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace bake {
namespace {

// Must not exceed 256, as a joint's slot is stored in a byte.
constexpr std::size_t kMostJoints = 48;
constexpr float kKeysPerSecond = 30;
constexpr float kShortestKeyGap = 0.002f;
constexpr float kKeyTolerance = 2e-4f;

using JointSlots = std::array<std::uint8_t, 4>;

Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

Vec4 Mirrored(const Quat& rotation) {
    // Mirroring x keeps the turn about x and reverses those about y and z: a quarter turn about y,
    // (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707). The order x, y, z, w is the one glTF
    // stores.
    return glm::normalize(Vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

Mat4 Mirrored(const Mat4& matrix) {
    // The mirror is its own inverse, so one on each side expresses the same matrix in mirrored
    // coordinates.
    const Mat4 mirror = ComposeMatrix(Vec3(0), kNoRotation, {-1, 1, 1});
    return mirror * matrix * mirror;
}

// Undoes the sRGB curve, as glTF wants linear factors and vertex colours: 0.5 becomes about 0.214.
// Alpha is not on the curve and is only clamped.
Vec4 Linear(Color color) {
    const auto decode = [](float shown) {
        return Clamp01(shown <= 0.04045f ? shown / 12.92f : std::pow((shown + 0.055f) / 1.055f, 2.4f));
    };
    return {decode(color.r), decode(color.g), decode(color.b), Clamp01(color.a)};
}

template <int Count>
std::vector<double> Numbers(glm::vec<Count, float> vector) {
    std::vector<double> numbers;
    for (int i = 0; i < Count; ++i) numbers.push_back(vector[i]);
    return numbers;
}

/// One of the three things about a node that a clip can move.
struct Channel {
    const char* path;
    bool isRotation;
    // Gives four numbers for every channel, so that thinning and comparing need one routine; w is
    // 0 where only three count.
    Vec4 (*read)(const Transform&);
};

// Scale is not mirrored: factors along the axes have no direction to reverse.
constexpr std::array kChannels{
    Channel{"translation", false, [](const Transform& t) { return Vec4(Mirrored(t.position), 0); }},
    Channel{"rotation", true, [](const Transform& t) { return Mirrored(t.rotation); }},
    Channel{"scale", false, [](const Transform& t) { return Vec4(t.scale, 0); }},
};

struct LinearKey {
    float time;
    Vec4 value;
};

/// The track's own key times, with enough between them to follow its easing.
std::vector<float> SampleTimes(const Track& track, float duration) {
    std::vector<float> marks = track.KeyTimes();
    // Keys at or beyond the end give way to one exactly at `duration`, so the samples finish
    // there; the small margin avoids two keys almost on top of each other.
    std::erase_if(marks, [&](float time) { return time > duration - kShortestKeyGap; });
    marks.push_back(duration);
    std::vector<float> times{0};
    for (float mark : marks) {
        const float start = times.back();
        // Also passes over a key at time 0, which `times` already holds, and keeps the times
        // rising, which the divisions in `Thinned` rely on.
        if (mark - start < kShortestKeyGap) continue;
        // From 0 to a key at 0.5 s this makes 15 steps, 1/30 s apart, the last landing on the key
        // itself.
        const int steps = std::max(1, static_cast<int>(std::lround((mark - start) * kKeysPerSecond)));
        for (int step = 1; step < steps; ++step) times.push_back(Lerp(start, mark, static_cast<float>(step) / steps));
        times.push_back(mark);
    }
    return times;
}

/// Leaves out the keys that lie on the line between their neighbours.
std::vector<LinearKey> Thinned(const std::vector<LinearKey>& keys) {
    std::vector<LinearKey> kept{keys.front()};
    // Stretches a line from the anchor for as long as the keys under it stay within tolerance;
    // when one strays, the key before `end` is kept and becomes the new anchor. Values 0, 1, 2, 2,
    // 2 at equal intervals keep the 0, the first 2 and the last 2. `keys` must not be empty.
    for (auto anchor = keys.begin(), end = anchor + 1; end != keys.end(); ++end) {
        const bool straight = std::all_of(anchor, end, [&](const LinearKey& key) {
            const float t = (key.time - anchor->time) / (end->time - anchor->time);
            return glm::distance(Lerp(anchor->value, end->value, t), key.value) < kKeyTolerance;
        });
        if (straight) continue;
        anchor = end - 1;
        kept.push_back(*anchor);
    }
    if (keys.size() > 1) kept.push_back(keys.back());
    return kept;
}

std::vector<LinearKey> LinearKeys(const Model& model, const Clip& clip, int node, const Channel& channel) {
    const Track track = clip.tracks.contains(node) ? clip.tracks.at(node) : Track().Key(0, model.nodes[node].rest);
    std::vector<LinearKey> keys;
    Vec4 previous = channel.read(model.nodes[node].rest);
    for (float time : SampleTimes(track, clip.duration)) {
        const Vec4 value = channel.read(track.At(time));
        // q and -q are the same rotation, but blending numbers between them passes close to zero.
        // Each value takes the sign nearer the one before, starting from rest, so a still node
        // also compares equal to its rest in `AnyClipMoves`.
        previous = channel.isRotation && glm::dot(previous, value) < 0 ? -value : value;
        keys.push_back({time, previous});
    }
    return Thinned(keys);
}

bool AnyClipMoves(const Model& model, int node, const Channel& channel) {
    const Vec4 rest = channel.read(model.nodes[node].rest);
    return std::ranges::any_of(model.clips, [&](const Clip& clip) {
        return std::ranges::any_of(LinearKeys(model, clip, node, channel), [&](const LinearKey& key) {
            return glm::distance(key.value, rest) > kKeyTolerance;
        });
    });
}

tinygltf::Value ExtrasOf(const Clip& clip) {
    using tinygltf::Value;
    Value::Array events;
    for (const ClipEvent& event : clip.events) {
        events.emplace_back(Value::Object{{"time", Value(static_cast<double>(event.time))},
                                          {"function", Value(event.function)},
                                          {"argument", Value(event.argument)}});
    }
    Value::Object extras{{"loop", Value(clip.loop)}};
    if (!events.empty()) extras["events"] = Value(events);
    return Value(extras);
}

/// The area's least x and z, then its greatest.
tinygltf::Value ExtrasOf(const Rect& seenFrom) {
    using tinygltf::Value;
    Value::Array edges;
    // Negating x swaps its ends: -1 to 3 becomes -3 to 1. The rectangle's y holds z.
    for (double edge : {-seenFrom.max.x, seenFrom.min.y, -seenFrom.min.x, seenFrom.max.y}) edges.emplace_back(edge);
    return Value(Value::Object{{"seenFrom", Value(edges)}});
}

/// A mesh as glTF wants it: an array for each attribute, with equal vertices shared.
struct VertexArrays {
    std::vector<Vec3> positions, normals;
    std::vector<Vec4> colors, weights;
    std::vector<JointSlots> joints;
    std::vector<std::uint32_t> indices;
};

/// Turns one model into a glTF document.
class Document {
public:
    // Keeps a reference to `model`, which must outlive the document.
    explicit Document(const Model& model) : model_(model) {
        gltf_.asset.version = "2.0";
        gltf_.asset.generator = "Trevanok bake";
        gltf_.buffers.resize(1);
        gltf_.scenes.resize(1);
        gltf_.defaultScene = 0;
        AddSkin();
        for (const ModelNode& node : model.nodes) AddNode(node);
        AddClips();
        // glTF allows no buffer of zero length, so a model with no data has none.
        if (gltf_.bufferViews.empty()) gltf_.buffers.clear();
    }

    const tinygltf::Model& Gltf() const { return gltf_; }

private:
    // Appends the values to the shared buffer and gives them a view and an accessor of their own,
    // whose index it returns. `type` and `componentType` must describe T, as nothing checks them.
    // Elements stored here are multiples of 4 bytes, which keeps each offset aligned as glTF
    // requires; a smaller element would need padding.
    template <typename T>
    int AddAccessor(const std::vector<T>& values, int type, int target = 0,
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<unsigned char>& bytes = gltf_.buffers[0].data;
        tinygltf::BufferView& view = gltf_.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        bytes.resize(view.byteOffset + view.byteLength);
        std::memcpy(bytes.data() + view.byteOffset, values.data(), view.byteLength);

        tinygltf::Accessor& accessor = gltf_.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(gltf_.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = values.size();
        return static_cast<int>(gltf_.accessors.size()) - 1;
    }

    /// The joints are the nodes that vertices are bound to, and their ancestors.
    std::set<int> FindJoints() const {
        std::set<int> joints;
        // Stops at the first ancestor already in the set, since that one's own ancestors went in
        // with it. Both joints of a vertex count, whatever their weights, because `AddBinding`
        // looks both up.
        const auto addWithAncestors = [&](int node) {
            while (node != kNoParent && joints.insert(node).second) node = model_.nodes.at(node).parent;
        };
        for (const ModelNode& node : model_.nodes) {
            if (!node.skinned) continue;
            for (const Surface& surface : node.surfaces) {
                for (const Triangle& triangle : surface.mesh.triangles) {
                    for (const Vertex& vertex : triangle) std::ranges::for_each(vertex.joints, addWithAncestors);
                }
            }
        }
        return joints;
    }

    void AddSkin() {
        const std::set<int> joints = FindJoints();
        if (joints.empty()) return;
        if (joints.size() > kMostJoints) throw std::runtime_error("The skin has too many joints.");
        const Pose rest = model_.RestPose();
        tinygltf::Skin& skin = gltf_.skins.emplace_back();
        std::vector<Mat4> inverseBinds;
        for (int node : joints) {
            // The set is sorted, so slots follow node order; vertices store the slot, not the node
            // index.
            slotOfNode_[node] = static_cast<std::uint8_t>(skin.joints.size());
            skin.joints.push_back(node);
            // Takes a vertex from model space into the joint's own space at rest, so that the
            // joint's current transform can then carry it along.
            inverseBinds.push_back(Mirrored(glm::inverse(model_.InModel(node, rest).Matrix())));
            // glTF demands exactly 1 here, and the inversion may leave a rounding error.
            inverseBinds.back()[3][3] = 1;
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
    }

    // The parent must already have been added, as its child list is extended here.
    void AddNode(const ModelNode& source) {
        const int index = static_cast<int>(gltf_.nodes.size());
        tinygltf::Node node;
        node.name = source.name;
        if (source.rest.position != Vec3(0)) node.translation = Numbers(Mirrored(source.rest.position));
        if (source.rest.rotation != kNoRotation) node.rotation = Numbers(Mirrored(source.rest.rotation));
        if (source.rest.scale != Vec3(1)) node.scale = Numbers(source.rest.scale);
        if (!source.surfaces.empty()) {
            node.mesh = static_cast<int>(gltf_.meshes.size());
            node.skin = source.skinned ? 0 : -1;
            tinygltf::Mesh& mesh = gltf_.meshes.emplace_back();
            mesh.name = source.name;
            if (source.seenFrom) mesh.extras = ExtrasOf(*source.seenFrom);
            for (const Surface& surface : source.surfaces) mesh.primitives.push_back(AddDraw(surface, source.skinned));
        }
        gltf_.nodes.push_back(node);
        (source.parent == kNoParent ? gltf_.scenes[0].nodes : gltf_.nodes[source.parent].children).push_back(index);
    }

    /// glTF wants no joint named twice, and joint 0 wherever the weight is 0.
    void AddBinding(VertexArrays& arrays, const Vertex& vertex) const {
        const std::uint8_t first = slotOfNode_.at(vertex.joints[0]);
        const std::uint8_t second = slotOfNode_.at(vertex.joints[1]);
        const float share = vertex.secondWeight;
        // With slots 3 and 5, a share of 0.25 gives joints 3, 5, 0, 0 and weights 0.75, 0.25, 0,
        // 0; a share of 1 gives joint 5 alone with weight 1.
        const bool rigid = first == second || share <= 0 || share >= 1;
        arrays.joints.push_back(rigid ? JointSlots{share >= 1 ? second : first} : JointSlots{first, second});
        arrays.weights.push_back(rigid ? Vec4(1, 0, 0, 0) : Vec4(1 - share, share, 0, 0));
    }

    // Gives an index to each distinct combination of position, rounded normal, colour and binding;
    // the first vertex with a combination supplies the stored data. The arrays in use grow
    // together, so one index serves them all.
    VertexArrays Weld(const Surface& surface, bool skinned) const {
        // Normals are matched in steps of 1/200, so components of 0.500 and 0.501, both rounding
        // to 100, can share a vertex despite small errors in the cross product.
        constexpr float kNormalSteps = 200;
        VertexArrays arrays;
        std::map<std::array<float, 13>, std::uint32_t> known;
        for (const Triangle& triangle : surface.mesh.triangles) {
            const Vec3 normal = NormalOf(triangle);
            if (normal == Vec3(0)) continue;
            // Unlit faces look the same whichever way they face, so they share their corners.
            const Vec3 n = surface.material.lit ? glm::round(normal * kNormalSteps) : Vec3(0);
            // Mirroring x would leave the winding facing against the mirrored normal; swapping two
            // corners makes fronts run counter-clockwise, as glTF wants.
            for (const Vertex& vertex : {triangle[0], triangle[2], triangle[1]}) {
                const Vec3 p = vertex.position;
                const Color c = vertex.color;
                const Vec2 j{vertex.joints[0], vertex.joints[1]};
                const auto [entry, isNew] =
                    known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, j.x, j.y, vertex.secondWeight},
                                      static_cast<std::uint32_t>(arrays.positions.size()));
                arrays.indices.push_back(entry->second);
                if (!isNew) continue;
                arrays.positions.push_back(Mirrored(p));
                arrays.normals.push_back(Mirrored(normal));
                arrays.colors.push_back(Linear(c));
                if (skinned) AddBinding(arrays, vertex);
            }
        }
        return arrays;
    }

    int AddPositions(const std::vector<Vec3>& positions) {
        // glTF requires the bounds of positions. An empty list throws at `at(0)`.
        Bounds bounds{positions.at(0), positions.at(0)};
        for (Vec3 position : positions) bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
        const int accessor = AddAccessor(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
        gltf_.accessors[accessor].minValues = Numbers(bounds.min);
        gltf_.accessors[accessor].maxValues = Numbers(bounds.max);
        return accessor;
    }

    tinygltf::Primitive AddDraw(const Surface& surface, bool skinned) {
        constexpr int kVertices = TINYGLTF_TARGET_ARRAY_BUFFER;
        const VertexArrays arrays = Weld(surface, skinned);
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = AddMaterial(surface.material);
        primitive.indices = AddAccessor(arrays.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        primitive.attributes["POSITION"] = AddPositions(arrays.positions);
        primitive.attributes["NORMAL"] = AddAccessor(arrays.normals, TINYGLTF_TYPE_VEC3, kVertices);
        primitive.attributes["COLOR_0"] = AddAccessor(arrays.colors, TINYGLTF_TYPE_VEC4, kVertices);
        if (skinned) {
            primitive.attributes["JOINTS_0"] =
                AddAccessor(arrays.joints, TINYGLTF_TYPE_VEC4, kVertices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            primitive.attributes["WEIGHTS_0"] = AddAccessor(arrays.weights, TINYGLTF_TYPE_VEC4, kVertices);
        }
        return primitive;
    }

    int AddMaterial(const Material& source) {
        constexpr const char* kUnlit = "KHR_materials_unlit";
        // The name alone identifies a material: a later one with the same name gets the first
        // one's settings.
        const auto known = std::ranges::find(gltf_.materials, source.name, &tinygltf::Material::name);
        if (known != gltf_.materials.end()) return static_cast<int>(known - gltf_.materials.begin());
        tinygltf::Material& material = gltf_.materials.emplace_back();
        material.name = source.name;
        material.pbrMetallicRoughness.baseColorFactor = Numbers(Linear(source.tint));
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (source.blended) material.alphaMode = "BLEND";
        if (!source.fog) material.extras = tinygltf::Value(tinygltf::Value::Object{{"fog", tinygltf::Value(false)}});
        if (!source.lit) {
            material.extensions[kUnlit] = tinygltf::Value(tinygltf::Value::Object{});
            gltf_.extensionsUsed = {kUnlit};
        }
        return static_cast<int>(gltf_.materials.size()) - 1;
    }

    void AddClips() {
        for (const Clip& clip : model_.clips) {
            tinygltf::Animation& animation = gltf_.animations.emplace_back();
            animation.name = clip.name;
            animation.extras = ExtrasOf(clip);
        }
        // The animations exist before this loop because it goes node by node and writes to all of
        // them. If one of two clips turns node 3, the other gets rotation keys for it too, holding
        // rest if it has no track there.
        for (int node = 0; node < std::ssize(model_.nodes); ++node) {
            for (const Channel& channel : kChannels) {
                if (!AnyClipMoves(model_, node, channel)) continue;
                for (std::size_t clip = 0; clip < model_.clips.size(); ++clip) {
                    AddChannel(gltf_.animations[clip], node, channel,
                               LinearKeys(model_, model_.clips[clip], node, channel));
                }
            }
        }
    }

    void AddChannel(tinygltf::Animation& animation, int node, const Channel& channel,
                    const std::vector<LinearKey>& keys) {
        std::vector<float> times;
        std::vector<Vec4> values;
        for (const LinearKey& key : keys) {
            times.push_back(key.time);
            values.push_back(key.value);
        }
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
        // glTF requires bounds on key times; the times rise, so the ends are the extremes.
        gltf_.accessors[sampler.input].minValues = {times.front()};
        gltf_.accessors[sampler.input].maxValues = {times.back()};
        sampler.output = channel.isRotation
                             ? AddAccessor(values, TINYGLTF_TYPE_VEC4)
                             : AddAccessor(std::vector<Vec3>(values.begin(), values.end()), TINYGLTF_TYPE_VEC3);
        tinygltf::AnimationChannel& target = animation.channels.emplace_back();
        target.sampler = static_cast<int>(animation.samplers.size()) - 1;
        target.target_node = node;
        target.target_path = channel.path;
    }

    const Model& model_;
    tinygltf::Model gltf_;
    std::map<int, std::uint8_t> slotOfNode_;
};

}  // namespace

void WriteGlb(const Model& model, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const Document document(model);
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&document.Gltf(), file.string(), /*embedImages=*/true,
                                                   /*embedBuffers=*/true, /*prettyPrint=*/false,
                                                   /*writeBinary=*/true)) {
        throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
    }
}

}  // namespace bake
