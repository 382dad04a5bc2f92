/*
 * Turns models into the bytes of a binary glTF file. Both encoders fill one GlbFile from the
 * leaves up: accessors first, then the meshes, skins and nodes that refer to them by index, and
 * last the root nodes handed to Encode. FlipX and Exported carry the data into glTF's axes, and
 * AddIndices reverses the triangles to match. In a rigged model the skeleton must be written
 * before any other node, because child lists and animation channels use bone numbers as node
 * indices.
 */
#include "bake/studio/gltf/Gltf.h"

#include "bake/studio/Model.h"
#include "bake/studio/gltf/GlbFile.h"
#include "base/Color.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <array>

namespace Tarnwick::Bake {

namespace {

using Component = GlbFile::Component;
using Target = GlbFile::Target;

// Indexed by the value of ClipWrap, so the order has to match that enum's.
constexpr std::array WrapNames{"Once", "Loop", "Hold"};

/// glTF is right-handed: every position, direction and rotation is mirrored in x on its way out.
Vec4 Exported(Quat rotation) {
    // Mirroring in x keeps a turn about x and reverses those about y and z. The result is in
    // glTF's order: x, y, z, w.
    return glm::normalize(Vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

template <typename Range, typename Convert>
auto Column(const Range& rows, Convert convert) {
    std::vector<decltype(convert(rows.front()))> column;
    std::ranges::transform(rows, std::back_inserter(column), convert);
    return column;
}

/// Rounded so that they still sum to exactly one.
glm::u8vec4 PackedWeights(const Vertex& vertex) {
    glm::u8vec4 weights = glm::packUnorm<std::uint8_t>(vertex.Weights);
    // x takes what the others leave of 255. Weights of 0.5 and 0.5 would both round to 128 and sum
    // to 256; here y stays 128 and x becomes 127.
    weights.x = static_cast<std::uint8_t>(255 - weights.y - weights.z - weights.w);
    return weights;
}

Json Node(const std::string& name, Vec3 position, Quat rotation, Vec3 scale) {
    return Json::Object{{"name", name},
                        {"translation", JsonOf(FlipX(position))},
                        {"rotation", JsonOf(Exported(rotation))},
                        {"scale", JsonOf(scale)}};
}

// Writes meshes and their materials, and remembers both so that a repeat gives back the earlier
// index. Meshes are told apart by address, so they must stay in place while the writer is in use.
class MeshWriter {
public:
    explicit MeshWriter(GlbFile& file) : _file(file) {}

    std::size_t Add(const std::string& name, const Mesh& mesh, bool skinned) {
        // For a known mesh the name and the skinned flag are ignored: the first call decided both.
        if (const auto known = _meshes.find(&mesh); known != _meshes.end()) {
            return known->second;
        }
        const Json attributes = AddAttributes(mesh, skinned);
        Json primitives;
        for (const MeshSlot& slot : mesh.Slots) {
            Json& primitive = primitives.Add(Json::Object{{"attributes", attributes},
                                                          {"indices", AddIndices(slot.Levels.front(), mesh)},
                                                          {"material", AddMaterial(slot.Material)}});
            Json coarser;
            for (std::size_t level = 1; level < slot.Levels.size(); ++level) {
                // An empty level is kept as -1 so that positions still match: entry 0 is level 1,
                // entry 1 is level 2. A slot with a single level gets no list at all.
                coarser.Add(slot.Levels[level].empty() ? Json(-1) : Json(AddIndices(slot.Levels[level], mesh)));
            }
            if (coarser.IsArray()) {
                primitive.Set("extras", {}).Set("DetailLevels", coarser);
            }
        }
        return _meshes[&mesh] = _file.Add("meshes", Json::Object{{"name", name}, {"primitives", primitives}});
    }

private:
    Json AddAttributes(const Mesh& mesh, bool skinned) {
        Json attributes;
        const auto add = [&](const char* name, GlbFile::Layout layout, auto convert) {
            layout.For = Target::Vertices;
            attributes.Set(name, _file.AddAccessor(Column(mesh.Vertices, convert), layout));
        };
        const Bounds box = mesh.Box();
        // Mirroring swaps the ends of the x range as well as their signs: 1 to 3 becomes -3 to -1.
        const Vec3 low(-box.Max.x, box.Min.y, box.Min.z);
        const Vec3 high(-box.Min.x, box.Max.y, box.Max.z);
        add("POSITION", {.Type = "VEC3", .Min = JsonOf(low), .Max = JsonOf(high)},
            [](const Vertex& vertex) { return FlipX(vertex.Position); });
        add("NORMAL", {.Type = "VEC3"},
            [](const Vertex& vertex) { return FlipX(NormalizeOr(vertex.Normal, Axis::Up)); });
        add("COLOR_0", {.Type = "VEC4", .Holds = Component::Short, .Normalized = true}, [](const Vertex& vertex) {
            return glm::packUnorm<std::uint16_t>(ToLinear({vertex.Albedo.r, vertex.Albedo.g, vertex.Albedo.b}));
        });
        // glTF keeps the leading underscore for an application's own attributes. Ink is stored
        // inverted: none is 255, full is 0.
        add("_SURFACE", {.Type = "VEC4", .Holds = Component::Byte, .Normalized = true}, [](const Vertex& vertex) {
            return glm::packUnorm<std::uint8_t>(Vec4(vertex.Glow, vertex.Gloss, 1.0f - vertex.Ink, vertex.Faceting));
        });
        if (std::ranges::any_of(mesh.Vertices, [](const Vertex& vertex) { return vertex.Uv != Vec2(0.0f); })) {
            add("TEXCOORD_0", {.Type = "VEC2"},
                [](const Vertex& vertex) { return Vec2(vertex.Uv.x, 1.0f - vertex.Uv.y); });
        }
        if (skinned) {
            add("JOINTS_0", {.Type = "VEC4", .Holds = Component::Byte},
                [](const Vertex& vertex) { return vertex.Bones; });
            add("WEIGHTS_0", {.Type = "VEC4", .Holds = Component::Byte, .Normalized = true}, PackedWeights);
        }
        return attributes;
    }

    // Takes the indices by value, so that reversing them leaves the mesh as it was. Their count
    // has to be a multiple of three.
    std::size_t AddIndices(Indices indices, const Mesh& mesh) {
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            // Mirroring turns a triangle inside out; swapping two corners, 0 1 2 to 0 2 1, turns
            // it back.
            std::swap(indices[first + 1], indices[first + 2]);
        }
        // glTF forbids 65535 as a 16-bit index, since it can mean a primitive restart. A mesh of
        // 65,534 vertices still gets short indices, up to 65533; one more vertex switches to 32
        // bits.
        if (mesh.Vertices.size() >= 0xFFFF) {
            return _file.AddAccessor(indices, {.Type = "SCALAR", .Holds = Component::Int, .For = Target::Indices});
        }
        return _file.AddAccessor(Column(indices, [](std::uint32_t index) { return static_cast<std::uint16_t>(index); }),
                                 {.Type = "SCALAR", .Holds = Component::Short, .For = Target::Indices});
    }

    std::size_t AddMaterial(const std::string& path) {
        const auto [entry, isNew] = _materials.try_emplace(path);
        if (isNew) {
            Json material;
            // The part after the last slash. Without a slash, npos plus one wraps to 0 and keeps
            // the whole path.
            material.Set("name", path.substr(path.rfind('/') + 1));
            material.Set("pbrMetallicRoughness", {}).Set("metallicFactor", 0);
            material.Set("extras", {}).Set("Material", path);
            entry->second = _file.Add("materials", material);
        }
        return entry->second;
    }

    GlbFile& _file;
    std::map<const Mesh*, std::size_t> _meshes;
    std::map<std::string, std::size_t> _materials;
};

Json::Array AddScenery(GlbFile& file, MeshWriter& meshes, const std::vector<SceneryNode>& objects) {
    Json::Array indices;
    for (const SceneryNode& object : objects) {
        Json node = Node(object.Name, object.Position, object.Rotation, object.Scale);
        if (object.Body != nullptr) {
            node.Set("mesh", meshes.Add(object.Name, *object.Body, false));
        }
        if (!object.CastShadows) {
            node.Set("extras", {}).Set("CastShadows", false);
        }
        if (!object.Children.empty()) {
            node.Set("children", AddScenery(file, meshes, object.Children));
        }
        // Added after its children, because their indices have to be known when the node is
        // written.
        indices.emplace_back(file.Add("nodes", node));
    }
    return indices;
}

/// Restates a joint from the model's axes in its own and its parent's.
JointState InOwnAxes(const Skeleton& rig, Bone bone, const JointState& state) {
    // The left side of a joint's rotation, like its position, is measured in the parent's axes,
    // and the right side in the bone's own; hence one inverse in front and one turn behind.
    const Quat own = Euler(rig[bone].Axes);
    const Quat parent = bone == Skeleton::Root ? NoRotation : Euler(rig[rig[bone].Parent].Axes);
    const Mat3 axes = glm::mat3_cast(own);
    // Squared axis components share the stretch out among the bone's own axes. If Axes is a turn
    // of 45 degrees about z, a scale of 2 along x becomes 1.5 on both own x and own y. The shear
    // is dropped, as a node's scale cannot hold it.
    const Vec3 stretch = (state.Scale - 1.0f) * glm::matrixCompMult(axes, axes);
    return {Inverse(parent) * state.Position, Inverse(parent) * state.Rotation * own, stretch + 1.0f};
}

/// Bones become the first nodes, so a bone's number is also its node's.
std::size_t AddSkeleton(GlbFile& file, const Skeleton& rig) {
    const Frame rest = Solve(rig, Pose());
    Json::Array joints;
    std::vector<Mat4> inverseBinds;
    for (Bone bone = 0; bone < rig.Count(); ++bone) {
        const JointState state = InOwnAxes(rig, bone, rest[bone]);
        Json node = Node(rig[bone].Name, state.Position, state.Rotation, state.Scale);
        Json children;
        // Starting at bone + 1 relies on parents having lower numbers than their children.
        for (Bone child = bone + 1; child < rig.Count(); ++child) {
            if (rig[child].Parent == bone) {
                children.Add(child);
            }
        }
        if (children.IsArray()) {
            node.Set("children", children);
        }
        joints.emplace_back(file.Add("nodes", node));

        const Vec4 axes = Exported(Euler(rig[bone].Axes));
        const Quat undo = Inverse(Quat(axes.w, Vec3(axes)));
        // Undoes the rest placement, a bone at its pivot turned by its Axes. The offset is turned
        // as well, because the matrix applies its rotation before its translation.
        inverseBinds.push_back(ComposeMatrix(undo * -FlipX(rig[bone].Pivot), undo, Vec3(1.0f)));
    }
    return file.Add("skins", Json::Object{{"joints", joints},
                                          {"skeleton", Skeleton::Root},
                                          {"inverseBindMatrices", file.AddAccessor(inverseBinds, {.Type = "MAT4"})}});
}

void AddAnimation(GlbFile& file, const Skeleton& rig, const Take& take) {
    std::vector<float> times;
    for (std::size_t index = 0; index < take.Frames.size(); ++index) {
        // Frame 15 of 31 in a one-second take is at 0.5. A take needs two frames or more, which
        // Record gives for a clip of positive length.
        times.push_back(take.Seconds * static_cast<float>(index) / static_cast<float>(take.Frames.size() - 1));
    }
    const std::size_t input =
        file.AddAccessor(times, {.Type = "SCALAR", .Min = Json::Array{0.0f}, .Max = Json::Array{times.back()}});

    const Frame rest = Solve(rig, Pose());
    Json::Array channels;
    Json::Array samplers;
    for (Bone bone = 0; bone < rig.Count(); ++bone) {
        const auto addTrack = [&](const char* path, const char* type, auto pick) {
            const auto valueIn = [&](const Frame& frame) { return pick(InOwnAxes(rig, bone, frame[bone])); };
            auto values = Column(take.Frames, valueIn);
            const auto isAtRest = [still = valueIn(rest)](auto value) { return Distance(value, still) < 1e-4f; };
            // A track that stays this close to rest is left out, and the node keeps the rest value
            // that AddSkeleton gave it.
            if (std::ranges::all_of(values, isAtRest)) {
                return;
            }
            const Json target = Json::Object{{"node", bone}, {"path", path}};
            // The size is the index of the sampler about to be appended, so the channel has to
            // come first.
            channels.emplace_back(Json::Object{{"sampler", samplers.size()}, {"target", target}});
            samplers.emplace_back(Json::Object{{"input", input}, {"output", file.AddAccessor(values, {.Type = type})}});
        };
        addTrack("translation", "VEC3", [](const JointState& state) { return FlipX(state.Position); });
        addTrack("rotation", "VEC4", [](const JointState& state) { return Exported(state.Rotation); });
        addTrack("scale", "VEC3", [](const JointState& state) { return state.Scale; });
    }

    Json animation = Json::Object{{"name", take.Name}, {"channels", channels}, {"samplers", samplers}};
    animation.Set("extras", {}).Set("Wrap", WrapNames.at(static_cast<std::size_t>(take.Wrap)));
    file.Add("animations", animation);
}

} // namespace

std::string EncodeGlb(const std::vector<SceneryNode>& roots) {
    GlbFile file;
    MeshWriter meshes(file);
    return file.Encode(AddScenery(file, meshes, roots));
}

std::string EncodeGlb(const Model& model) {
    GlbFile file;
    const std::size_t skin = AddSkeleton(file, model.Rig);
    const std::size_t mesh = MeshWriter(file).Add(model.Name, model.Body, true);
    // The mesh's node stands beside the skeleton, not under it: glTF places a skinned mesh by its
    // joints and ignores the node's own transform.
    const std::size_t body =
        file.Add("nodes", Json::Object{{"name", model.Name + "_Mesh"}, {"mesh", mesh}, {"skin", skin}});
    for (const Take& take : model.Takes) {
        AddAnimation(file, model.Rig, take);
    }
    return file.Encode({Skeleton::Root, body});
}

} // namespace Tarnwick::Bake
