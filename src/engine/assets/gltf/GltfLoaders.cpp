/*
 * Turns the bytes of a .glb file into a `Model` or a lone `Mesh`, and registers both loaders for
 * that extension. `ModelReader` works in two passes: it first walks the node tree from the roots,
 * noting where each node lands in the model, and then reads meshes, skins and clips with the help
 * of that finished map. Meshes and material slots are cached in the reader, so the nodes of one
 * file share them. A file that breaks a rule throws, and no partial model is returned.
 */
#include "engine/assets/gltf/GltfLoaders.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/gltf/GltfClip.h"
#include "engine/assets/gltf/GltfDocument.h"
#include "engine/assets/gltf/GltfMaterial.h"
#include "engine/assets/gltf/GltfMesh.h"

#include <set>

namespace Tarnwick::Engine {
namespace Gltf {
namespace {

/// Scene code walks hierarchies by recursion.
constexpr int DeepestNode = 200;
constexpr std::size_t MostBones = 1024;
constexpr int NumbersInMatrix = 16;

// Empty means that the file did not give the property, so `absent` comes back untouched. Any other
// length than `N` throws before the loop could write past the vector.
template <int N>
Vector<N> ToVector(const std::vector<double>& numbers, Vector<N> absent) {
    Require(numbers.empty() || numbers.size() == N, "a node's pose is malformed");
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        absent[static_cast<int>(index)] = static_cast<float>(numbers[index]);
    }
    return absent;
}

// A mirrored matrix has a negative determinant, which no rotation can express, so the flip goes
// into the scale. It goes into x because the rotation is built from the z and y axes alone:
// columns (-2,0,0), (0,1,0), (0,0,1) give the scale (-2,1,1).
BonePose Decompose(const Mat4& matrix) {
    const Mat3 axes(matrix);
    const float handedness = glm::determinant(axes) < 0.0f ? -1.0f : 1.0f;
    return {.Position = Vec3(matrix[3]),
            .Rotation = LookRotation(Normalize(axes[2]), Normalize(axes[1])),
            .Scale = {Length(axes[0]) * handedness, Length(axes[1]), Length(axes[2])}};
}

// The file stores a rotation with w last, while `Quat` takes it first. A matrix, when there is
// one, replaces all three separate parts.
BonePose ReadPose(const tinygltf::Node& node) {
    const Vec4 turn = MirrorRotation(ToVector(node.rotation, Vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    BonePose pose{.Position = Mirror(ToVector(node.translation, Vec3(0.0f))),
                  .Rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
                  .Scale = ToVector(node.scale, Vec3(1.0f))};
    if (!node.matrix.empty()) {
        Require(node.matrix.size() == NumbersInMatrix, "a node's matrix is malformed");
        pose = Decompose(MirrorMatrix(node.matrix));
    }
    // Checked last so that it covers a pose from a matrix too: a bad number in one of the axes
    // shows up in that axis's length, and so in the scale.
    Require(IsFinite(pose.Position) && IsFinite(turn) && IsFinite(pose.Scale), "a node's pose is not finite");
    return pose;
}

// Only an explicit `false` counts. A missing member or one of another type, such as the number 0,
// leaves the feature on.
bool IsSwitchedOff(const tinygltf::Value& extras, const std::string& name) {
    const tinygltf::Value value = Extra(extras, name);
    return value.IsBool() && !value.Get<bool>();
}

class ModelReader {
public:
    explicit ModelReader(const AssetFile& file) : _document(file.Bytes), _assets(file.Store) {}

    Model Read() && {
        for (const int root : RootNodes()) {
            AddNode(root, std::nullopt, 0);
        }
        // Only now does every bone have its place.
        for (const auto& [index, place] : _places) {
            const tinygltf::Node& source = At(_document.Root().nodes, index, "node");
            if (source.mesh != -1) {
                // The reference into `Nodes` holds because no node is added any more.
                AddMesh(source, _model.Nodes[place]);
            }
        }
        _model.Clips = std::make_shared<const std::vector<AnimationClip>>(ReadClips(_document, _places));
        return std::move(_model);
    }

private:
    /// Those of the default scene, or in a file without scenes every node that has no parent.
    std::vector<int> RootNodes() const {
        const tinygltf::Model& root = _document.Root();
        if (!root.scenes.empty()) {
            // `defaultScene` is -1 when the file names none, and the first scene is then taken.
            return At(root.scenes, std::max(0, root.defaultScene), "scene").nodes;
        }
        std::set<int> children;
        for (const tinygltf::Node& node : root.nodes) {
            children.insert(node.children.begin(), node.children.end());
        }
        std::vector<int> roots;
        for (int index = 0; index < std::ssize(root.nodes); ++index) {
            if (!children.contains(index)) {
                roots.push_back(index);
            }
        }
        return roots;
    }

    void AddNode(int index, std::optional<std::size_t> parent, int depth) {
        const tinygltf::Node& source = At(_document.Root().nodes, index, "node");
        const std::size_t place = _model.Nodes.size();
        // Fails for a node that already has a place, be it through a second parent, a repeated
        // root or a cycle. It must come before the children are visited, since it is what ends the
        // recursion on a cycle.
        Require(_places.emplace(index, place).second, "its nodes do not form a tree");
        Require(depth < DeepestNode, "its nodes are nested too deeply");
        _model.Nodes.push_back({.Name = source.name,
                                .Parent = parent,
                                .Pose = ReadPose(source),
                                .CastsShadows = !IsSwitchedOff(source.extras, "CastShadows"),
                                .ReceivesShadows = !IsSwitchedOff(source.extras, "ReceiveShadows")});
        // Children follow their parent, so a parent's place is always lower than its child's.
        for (const int child : source.children) {
            AddNode(child, place, depth + 1);
        }
    }

    void AddMesh(const tinygltf::Node& source, ModelNode& node) {
        const tinygltf::Skin* skin = source.skin != -1 ? &At(_document.Root().skins, source.skin, "skin") : nullptr;
        if (skin != nullptr) {
            // Set for each node, even when the mesh itself comes from the cache.
            node.Bones = FindBones(*skin);
        }
        std::shared_ptr<const Mesh>& mesh = _meshes[{source.mesh, source.skin}];
        if (!mesh) {
            mesh = ReadMesh(_document, source.mesh, skin != nullptr ? ReadBindPoses(*skin) : std::vector<Mat4>());
        }
        node.Geometry = mesh;
        for (const tinygltf::Primitive& primitive : At(_document.Root().meshes, source.mesh, "mesh").primitives) {
            // A null `Surface` marks a slot just made by the lookup. One slot is added per
            // primitive, in the same order as `MeshReader` adds sub-meshes, so the two lists match
            // by index.
            ModelSlot& slot = _materials[primitive.material];
            if (!slot.Surface) {
                slot = ReadMaterial(_document, primitive.material, _assets);
            }
            node.Slots.push_back(slot);
        }
    }

    // Bone i is the place of joint i, and the joint indices in the vertices count into this same
    // list. A joint outside the scene that was read has no place and throws.
    std::vector<std::size_t> FindBones(const tinygltf::Skin& skin) const {
        Require(!skin.joints.empty() && skin.joints.size() <= MostBones, "a skin has no joints, or far too many");
        std::vector<std::size_t> bones;
        for (const int joint : skin.joints) {
            Require(_places.contains(joint), "a joint is not a node of the scene");
            bones.push_back(_places.at(joint));
        }
        return bones;
    }

    // In the order of the joints, and identity where the skin gives no matrices. Surplus matrices
    // are ignored: three joints need 48 numbers, and the last of them starts at number 32.
    std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) {
        std::vector<Mat4> poses(skin.joints.size(), Mat4(1.0f));
        if (skin.inverseBindMatrices != -1) {
            const std::vector<double> numbers = _document.ReadNumbers(skin.inverseBindMatrices, NumbersInMatrix);
            Require(numbers.size() >= poses.size() * NumbersInMatrix, "a skin has fewer bind poses than joints");
            for (std::size_t bone = 0; bone < poses.size(); ++bone) {
                poses[bone] = MirrorMatrix(std::span(numbers).subspan(bone * NumbersInMatrix, NumbersInMatrix));
            }
        }
        return poses;
    }

    GltfDocument _document;
    AssetStore& _assets;
    Model _model;
    // From a node's index in the file to its index in `_model.Nodes`.
    NodePlaces _places;
    /// By mesh and skin, since the bind poses are part of our mesh.
    std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> _meshes;
    std::map<int, ModelSlot> _materials;
};

std::shared_ptr<Model> LoadModel(const AssetFile& file) {
    return std::make_shared<Model>(ModelReader(file).Read());
}

// Takes the first mesh only, as it is stored: no node's pose is applied, and without bind poses
// its skin is dropped. The asset's name replaces the one in the file.
std::shared_ptr<Mesh> LoadMesh(const AssetFile& file) {
    GltfDocument document(file.Bytes);
    std::shared_ptr<Mesh> mesh = ReadMesh(document, 0);
    mesh->SetName(file.Name());
    return mesh;
}

} // namespace
} // namespace Gltf

void AddGltfLoaders(AssetStore& assets) {
    assets.AddLoader<Model>(".glb", Gltf::LoadModel);
    assets.AddLoader<Mesh>(".glb", Gltf::LoadMesh);
}

} // namespace Tarnwick::Engine
