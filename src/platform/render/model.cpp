/*
 * Converts binary glTF files into models and keeps them by name. LoadModel answers from the map
 * or, on a miss, has ReadModel parse the file and run a Converter over it. Nodes, meshes and skins
 * keep the file's order, because they refer to each other by index. The data is checked during
 * conversion, so that code using a finished model can follow those indices without checking them
 * again.
 */
#include "platform/render/model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "platform/storage/files.h"

// glTF is right-handed, so everything is mirrored in x on its way in. Seen through a left-handed camera the model then
// looks as it was made, and its front faces still run anticlockwise.

namespace {

// Throws the same type as the `at` calls do, so that both kinds of failure end in ReadModel's
// handler.
void Require(bool sound) {
    if (!sound) throw std::out_of_range("damaged glTF");
}

// Takes a Vec4 so that an element from Read can be passed as it is; w is dropped.
Vec3 MirroredVector(Vec4 vector) {
    return {-vector.x, vector.y, vector.z};
}

// The input has w last, while Quat takes it first. Mirroring in x reverses turns about y and z but
// keeps those about x, so only y and z change sign.
Quat MirroredRotation(Vec4 xyzw) {
    return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z};
}

// The mirror is its own inverse: the right one takes a mirrored point back to the file's space,
// and the left one mirrors the result.
Mat4 MirroredMatrix(const Mat4& matrix) {
    const Mat4 mirror = ComposeMatrix({}, kNoRotation, {-1, 1, 1});
    return mirror * matrix * mirror;
}

// Applies the sRGB curve, so that a linear 0.5 becomes about 0.735. Alpha is no light intensity
// and passes through unchanged.
Color FromLinear(Vec4 linear) {
    const auto encode = [](float value) {
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

// Numbers that are not given keep the fallback's value: an empty scale stays at 1, and a
// translation of three numbers leaves w alone. Numbers past the fourth are ignored.
Vec4 VectorOf(const std::vector<double>& numbers, Vec4 fallback) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i) fallback[i] = numbers[i];
    return fallback;
}

// The values are already out of 255. Adding a half makes the cut to whole numbers round to the
// nearest: 63.75 becomes 64.
std::array<std::uint8_t, 4> Bytes(Vec4 values) {
    const glm::u8vec4 bytes{glm::clamp(values + 0.5f, 0.0f, 255.0f)};
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

const tinygltf::Value& Member(const tinygltf::Value& object, const char* key) {
    // Static because a reference to it is returned. It lets callers ask for a member of extras
    // that are absent without testing first.
    static const tinygltf::Value kAbsent;
    return object.IsObject() ? object.Get(key) : kAbsent;
}

class Converter {
public:
    explicit Converter(const tinygltf::Model& file) : file_(file) {}

    Model Convert() const {
        Model model;
        // The default scene is -1 when the file names none, and the first is then taken. A file
        // with no scenes fails in `at`.
        model.roots = file_.scenes.at(std::max(file_.defaultScene, 0)).nodes;
        model.meshes.reserve(file_.meshes.size());
        for (const auto& mesh : file_.meshes) model.meshes.push_back(ConvertMesh(mesh));
        for (const auto& skin : file_.skins) model.skins.push_back(ConvertSkin(skin));
        for (const auto& node : file_.nodes) model.nodes.push_back(ConvertNode(node));
        for (const auto& animation : file_.animations) model.clips.push_back(ConvertClip(animation));
        // Has to pass before the model is handed out, since AttachModel follows the children
        // recursively.
        RequireTree(model);
        return model;
    }

private:
    template <typename T>
    static float Number(const unsigned char* bytes, bool normalised) {
        T value;
        // Copied byte by byte, because an element need not be aligned for its type within the
        // buffer.
        std::memcpy(&value, bytes, sizeof value);
        return normalised ? static_cast<float>(value) / std::numeric_limits<T>::max() : value;
    }

    /// An accessor's elements, padded to four numbers with (0, 0, 0, 1). A matrix gives its four columns.
    std::vector<Vec4> Read(int index) const {
        // An absent index is -1, which `at` sees as a huge number and refuses. An accessor without
        // a buffer view therefore counts as damage.
        const tinygltf::Accessor& accessor = file_.accessors.at(index);
        const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
        const auto& data = file_.buffers.at(view.buffer).data;
        const int stride = accessor.ByteStride(view);
        const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // A count of zero is refused before count - 1 could wrap. The last element needs only its
        // own numbers and not a full stride: three elements of 12 bytes at a stride of 16 need 2 *
        // 16 + 12 = 44 bytes.
        Require(stride > 0 && accessor.count > 0 && accessor.count <= data.size() && start <= data.size() &&
                start + (accessor.count - 1) * stride + numbers * width <= data.size());

        const auto read = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? Number<float>
                          : width == 4                                            ? Number<std::uint32_t>
                          : width == 2                                            ? Number<std::uint16_t>
                                                                                  : Number<std::uint8_t>;
        // Up to four numbers fit one column, as (3 + 3) / 4 = 1, and a matrix of 16 takes (16 + 3)
        // / 4 = 4. Its number 6 then goes to column 1, row 2.
        const std::size_t columns = (numbers + 3) / 4;
        std::vector<Vec4> values(accessor.count * columns, {0, 0, 0, 1});
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int i = 0; i < numbers; ++i) {
                const float value = read(&data[start + element * stride + i * width], accessor.normalized);
                // A NaN compares false with everything, so the later check that key times are
                // sorted would not notice it.
                Require(std::isfinite(value));
                values[element * columns + i / 4][i % 4] = value;
            }
        }
        return values;
    }

    // An attribute that is absent becomes `count` copies of the fallback. One that is present must
    // have exactly `count` elements, because AddVertices reads all attributes with the same index.
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                                    Vec4 fallback) const {
        const auto found = primitive.attributes.find(name);
        auto values = found == primitive.attributes.end() ? std::vector(count, fallback) : Read(found->second);
        Require(values.size() == count);
        return values;
    }

    // Joins the primitives into one vertex list and one index list, with a part for each. Indices
    // count from the start of their own primitive, so they are moved up by the vertices already
    // there: after 24 vertices, index 3 becomes 27.
    Mesh ConvertMesh(const tinygltf::Mesh& source) const {
        Mesh mesh;
        for (const auto& primitive : source.primitives) {
            const std::size_t firstVertex = mesh.vertices.size();
            const int firstIndex = static_cast<int>(mesh.indices.size());
            AddVertices(mesh, primitive);
            // Without indices the vertices are used in the order in which they stand.
            if (primitive.indices < 0) {
                for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i) mesh.indices.push_back(i);
            } else {
                for (const Vec4& index : Read(primitive.indices)) {
                    // Checked before the cast, as converting a negative float to an unsigned
                    // integer is undefined.
                    Require(index.x >= 0 && firstVertex + index.x < mesh.vertices.size());
                    mesh.indices.push_back(firstVertex + static_cast<std::uint32_t>(index.x));
                }
            }
            const int indexCount = static_cast<int>(mesh.indices.size()) - firstIndex;
            mesh.parts.push_back({firstIndex, indexCount, ConvertMaterial(primitive.material)});
        }
        // Starts from a real vertex, so that the bounds do not take in the origin by accident. A
        // mesh without primitives has no vertex and fails here.
        mesh.bounds = {mesh.vertices.at(0).position, mesh.vertices.at(0).position};
        for (const MeshVertex& vertex : mesh.vertices) {
            mesh.bounds = {glm::min(mesh.bounds.min, vertex.position), glm::max(mesh.bounds.max, vertex.position)};
        }
        // The file gives least x, least z, greatest x, greatest z. Mirroring swaps the two x edges
        // as well as their signs: (2, 1, 6, 5) becomes x from -6 to -2 and z from 1 to 5.
        if (const tinygltf::Value& area = Member(source.extras, "seenFrom"); area.ArrayLen() == 4) {
            const auto edge = [&](int index) { return static_cast<float>(area.Get(index).GetNumberAsDouble()); };
            mesh.seenFrom = Rect{{-edge(2), edge(1)}, {-edge(0), edge(3)}};
        }
        return mesh;
    }

    /// The positions, each within the bounds that their accessor declares, as every file must: a flipped byte that
    /// throws one vertex far off is damage, not a shape.
    std::vector<Vec4> ReadPositions(const tinygltf::Primitive& primitive) const {
        const int index = primitive.attributes.at("POSITION");
        const tinygltf::Accessor& accessor = file_.accessors.at(index);
        const std::vector<double>&least = accessor.minValues, &most = accessor.maxValues;
        Require(least.size() == 3 && most.size() == 3);
        auto positions = Read(index);
        for (const Vec4& position : positions) {
            // Compared before mirroring, because the declared bounds are in the file's own space.
            for (int axis = 0; axis < 3; ++axis) Require(position[axis] >= least[axis] && position[axis] <= most[axis]);
        }
        return positions;
    }

    void AddVertices(Mesh& mesh, const tinygltf::Primitive& primitive) const {
        const auto positions = ReadPositions(primitive);
        const auto normals = ReadAttribute(primitive, "NORMAL", positions.size(), {kUp, 0});
        const auto colors = ReadAttribute(primitive, "COLOR_0", positions.size(), Vec4(1));
        const auto joints = ReadAttribute(primitive, "JOINTS_0", positions.size(), Vec4(0));
        const auto weights = ReadAttribute(primitive, "WEIGHTS_0", positions.size(), {1, 0, 0, 0});
        mesh.vertices.reserve(mesh.vertices.size() + positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // Only the first two joints are kept. The limit also guarantees that their numbers fit
            // a byte.
            Require(joints[i].x < kMaxJoints && joints[i].y < kMaxJoints);
            // The two weights are scaled to add up to one: 0.6 and 0.2 give the second joint 0.2 /
            // 0.8 = 0.25, stored as 64. The floor avoids dividing by zero when both are zero, and
            // the first joint then takes all.
            const float secondShare = weights[i].y / std::max(weights[i].x + weights[i].y, 1e-6f);
            mesh.vertices.push_back({MirroredVector(positions[i]), MirroredVector(normals[i]),
                                     Bytes(FromLinear(colors[i]).Rgba() * 255.0f),
                                     Bytes({joints[i].x, joints[i].y, secondShare * 255, 0})});
        }
    }

    Material ConvertMaterial(int index) const {
        // A primitive with no material has -1 and gets the default one.
        if (index < 0) return {};
        const tinygltf::Material& source = file_.materials.at(index);
        // Fog stays on unless the extras hold a boolean that is false.
        const tinygltf::Value& fog = Member(source.extras, "fog");
        return {.name = source.name,
                .tint = FromLinear(VectorOf(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))),
                .lit = !source.extensions.contains("KHR_materials_unlit"),
                .fog = !fog.IsBool() || fog.Get<bool>(),
                .blended = source.alphaMode == "BLEND"};
    }

    Model::Skin ConvertSkin(const tinygltf::Skin& source) const {
        Model::Skin skin{.joints = source.joints};
        const std::vector<Vec4> columns = Read(source.inverseBindMatrices);
        // Read gives four columns for each matrix, so 2 joints need exactly 8.
        Require(!skin.joints.empty() && skin.joints.size() <= kMaxJoints && columns.size() == 4 * skin.joints.size());
        // A negative joint turns into a huge number in the cast and is refused too. AttachModel
        // uses these indices unchecked.
        for (const int joint : skin.joints) Require(static_cast<std::size_t>(joint) < file_.nodes.size());
        for (std::size_t i = 0; i < columns.size(); i += 4) {
            skin.inverseBinds.push_back(MirroredMatrix({columns[i], columns[i + 1], columns[i + 2], columns[i + 3]}));
        }
        return skin;
    }

    Model::Part ConvertNode(const tinygltf::Node& source) const {
        // -1 means none and is allowed. The signed sizes matter, because against an unsigned one
        // -1 would compare as huge.
        Require(source.mesh >= Model::kNone && source.mesh < std::ssize(file_.meshes) && source.skin >= Model::kNone &&
                source.skin < std::ssize(file_.skins));
        return {.name = source.name,
                .position = MirroredVector(VectorOf(source.translation, Vec4(0))),
                .rotation = MirroredRotation(VectorOf(source.rotation, {0, 0, 0, 1})),
                .scale = VectorOf(source.scale, Vec4(1)),
                .children = source.children,
                .mesh = source.mesh,
                .skin = source.skin};
    }

    Clip ConvertClip(const tinygltf::Animation& source) const {
        const tinygltf::Value& loop = Member(source.extras, "loop");
        Clip clip{.name = source.name, .loop = loop.IsBool() && loop.Get<bool>()};
        for (const auto& channel : source.channels) {
            const std::string& node = file_.nodes.at(channel.target_node).name;
            // Channels that move the same node share a track, found by the node's name. The
            // reference is taken afresh for each channel, since adding a track may move the others
            // in memory.
            const auto known = std::ranges::find(clip.tracks, node, &Clip::Track::node);
            Clip::Track& track = known != clip.tracks.end() ? *known : clip.tracks.emplace_back(Clip::Track{node});
            const auto readKeys = [&](auto& keys, auto convert) {
                const tinygltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
                for (const Vec4& time : Read(sampler.input)) keys.times.push_back(time.x);
                for (const Vec4& value : Read(sampler.output)) keys.values.push_back(convert(value));
                // Each time needs exactly one value, so cubic spline samplers, which store three
                // for each key, are refused as damaged. `back` has an element to return, because
                // Read accepts no empty accessor.
                Require(keys.times.size() == keys.values.size() && std::ranges::is_sorted(keys.times));
                // The clip lasts as long as its longest channel.
                clip.length = std::max(clip.length, keys.times.back());
            };
            if (channel.target_path == "translation") readKeys(track.position, MirroredVector);
            if (channel.target_path == "rotation") readKeys(track.rotation, MirroredRotation);
            if (channel.target_path == "scale") readKeys(track.scale, [](Vec4 scale) { return Vec3(scale); });
        }
        const tinygltf::Value& events = Member(source.extras, "events");
        // Without an event list the length is 0 and nothing is added.
        for (std::size_t i = 0; i < events.ArrayLen(); ++i) {
            const tinygltf::Value& event = events.Get(static_cast<int>(i));
            clip.events.push_back({static_cast<float>(Member(event, "time").GetNumberAsDouble()),
                                   Member(event, "function").Get<std::string>(),
                                   Member(event, "argument").Get<std::string>()});
        }
        return clip;
    }

    /// No node may be reached twice, or building the model would never end.
    static void RequireTree(const Model& model) {
        // Counts how often each node is named as a root or child; a second time makes 2 and fails,
        // and `at` refuses indices out of range. A ring that hangs from no root passes, but
        // building starts at the roots and never comes to it.
        std::vector<int> parents(model.nodes.size());
        for (const int root : model.roots) Require(++parents.at(root) == 1);
        for (const Model::Part& node : model.nodes) {
            for (const int child : node.children) Require(++parents.at(child) == 1);
        }
    }

    // Borrowed: the parsed file must outlive the converter, as it does in ReadModel.
    const tinygltf::Model& file_;
};

// A map's elements stay where they are while others come and go, so the references that LoadModel
// returns remain valid until their own model is unloaded.
std::map<std::string, Model, std::less<>> loaded;

files::Path AssetOf(std::string_view name) {
    return fmt::format("models/{}.glb", name);
}

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::Model file;
    std::string error, warning;
    Require(tinygltf::TinyGLTF().LoadBinaryFromMemory(
        &file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    return file;
}

// The handler covers both parsing and conversion, and adds what the inner checks do not know:
// which asset is damaged.
Model ReadModel(const files::Path& asset) try {
    const tinygltf::Model file = Parse(files::ReadAsset(asset));
    return Converter(file).Convert();
} catch (const std::out_of_range&) {
    files::ThrowDamagedAsset(asset);
}

}  // namespace

// With several clips of one name the first is found. The pointer leads into clips, so it lasts no
// longer than the model.
const Clip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const Model& LoadModel(std::string_view name) {
    const auto found = loaded.find(name);
    // The file is read before anything is added, so a failed read leaves no entry behind.
    return (found != loaded.end() ? found : loaded.emplace(name, ReadModel(AssetOf(name))).first)->second;
}

void UnloadModel(std::string_view name) {
    // A name that is not loaded is ignored. After this, LoadModel reads the file again.
    loaded.erase(std::string(name));
}

bool ModelExists(std::string_view name) {
    // Looks only for the file, without reading it, so a damaged one exists too.
    return files::AssetExists(AssetOf(name));
}
