/*
 * Gathers the primitives of one glTF mesh into shared vertex and index arrays, converting from
 * glTF's handedness, colour space and texture origin on the way. `MeshReader` takes the primitives
 * one by one, adds their vertices unless an earlier primitive used the same accessors, then adds
 * one index range per detail level. Each attribute array is either empty or runs parallel to the
 * positions, and `Finish` completes those that stop short before it hands the data over.
 */
#include "engine/assets/gltf/GltfMesh.h"

#include "engine/assets/gltf/GltfDocument.h"

#include <map>
#include <numeric>

namespace Tarnwick::Engine::Gltf {
namespace {

constexpr std::size_t MostDetailLevels = 8;

/// Accessors by attribute name.
using Attributes = std::map<std::string, int>;

Color ToColor(Vec4 linear) {
    return {LinearToSrgb(linear.r), LinearToSrgb(linear.g), LinearToSrgb(linear.b), linear.a};
}

// Negative weights count as zero, and the rest are scaled to a sum of 1: (2,1,1,0) becomes
// (0.5,0.25,0.25,0). A vertex without any weight follows its first joint entirely, which avoids a
// division by zero.
Vec4 NormaliseWeights(Vec4 weights) {
    weights = glm::max(weights, 0.0f);
    const float sum = weights.x + weights.y + weights.z + weights.w;
    return sum > 0.0f ? weights / sum : Vec4(1.0f, 0.0f, 0.0f, 0.0f);
}

class MeshReader {
public:
    MeshReader(GltfDocument& document, std::vector<Mat4> bindPoses) : _document(document) {
        _data.BindPoses = std::move(bindPoses);
    }

    void AddPrimitive(const tinygltf::Primitive& primitive) {
        // Primitives with the very same accessors share one run of vertices and differ only in
        // their indices.
        const auto [known, isNew] = _vertexRuns.try_emplace(primitive.attributes);
        if (isNew) {
            known->second = AddVertices(primitive.attributes);
        }
        const IndexRange vertices = known->second;

        SubMesh slot{.Levels = {AddTriangles(ReadIndices(primitive.indices, vertices), primitive.mode)}};
        const tinygltf::Value levels = Extra(primitive.extras, "DetailLevels");
        // Level 0 is the primitive itself, so with these there are at most `MostDetailLevels` in
        // all. A value that is not an array has length 0.
        Require(levels.ArrayLen() < MostDetailLevels, "a primitive has too many detail levels");
        for (int level = 0; level < static_cast<int>(levels.ArrayLen()); ++level) {
            // An entry that is negative or not an integer gives an empty level, so that the levels
            // after it keep their numbers.
            const int accessor = levels.Get(level).IsInt() ? levels.Get(level).GetNumberAsInt() : -1;
            slot.Levels.push_back(accessor < 0 ? IndexRange{}
                                               : AddTriangles(ReadIndices(accessor, vertices), primitive.mode));
        }
        _data.SubMeshes.push_back(std::move(slot));
    }

    MeshData Finish() && {
        // An attribute that only some primitives have is filled in for the rest.
        Pad(_data.Normals, Axis::Up);
        Pad(_data.Tangents, Vec4(0.0f));
        Pad(_data.Uvs, Vec2(0.0f));
        Pad(_data.Colors, Colors::White);
        Pad(_data.Extras, Vec4(0.0f));
        return std::move(_data);
    }

private:
    IndexRange AddVertices(const Attributes& attributes) {
        const auto positions = attributes.find("POSITION");
        Require(positions != attributes.end(), "a primitive has no positions");
        // Set before anything is added, as `Append` lines up the other attributes with it.
        // Positions go in first because `Append` checks lengths against them.
        _firstNewVertex = _data.Positions.size();
        for (const Vec3 position : _document.ReadVectors<3>(positions->second)) {
            _data.Positions.push_back(Mirror(position));
        }
        Append<3>(attributes, "NORMAL", _data.Normals, Axis::Up, Mirror);
        // Mirroring reverses cross products, so w, the sign of the bitangent, flips along with x.
        Append<4>(attributes, "TANGENT", _data.Tangents, Vec4(0.0f),
                  [](Vec4 it) { return Vec4(Mirror(Vec3(it)), -it.w); });
        // glTF measures v from the top of the image; 0.25 becomes 0.75.
        Append<2>(attributes, "TEXCOORD_0", _data.Uvs, Vec2(0.0f), [](Vec2 uv) { return Vec2(uv.x, 1.0f - uv.y); });
        Append<4>(attributes, "_SURFACE", _data.Extras, Vec4(0.0f), std::identity());
        AddColors(attributes);
        if (!_data.BindPoses.empty()) {
            AddSkin(attributes);
        }
        return {static_cast<std::uint32_t>(_firstNewVertex),
                static_cast<std::uint32_t>(_data.Positions.size() - _firstNewVertex)};
    }

    void AddColors(const Attributes& attributes) {
        const auto colors = attributes.find("COLOR_0");
        // Colours may have three or four components, but `ReadVectors` insists on an exact number,
        // so it is looked up first.
        if (colors != attributes.end() && _document.ComponentsPerElement(colors->second) == 3) {
            Append<3>(attributes, "COLOR_0", _data.Colors, Colors::White,
                      [](Vec3 rgb) { return ToColor(Vec4(rgb, 1.0f)); });
        } else {
            Append<4>(attributes, "COLOR_0", _data.Colors, Colors::White, ToColor);
        }
    }

    void AddSkin(const Attributes& attributes) {
        // Skinning is all or nothing for a mesh: with bind poses every primitive must bring both
        // attributes. That is why `Finish` has no need to pad them.
        Require(attributes.contains("JOINTS_0") && attributes.contains("WEIGHTS_0"),
                "a skinned primitive has no weights");
        const auto boneCount = static_cast<float>(_data.BindPoses.size());
        Append<4>(attributes, "WEIGHTS_0", _data.Weights, Vec4(0.0f), NormaliseWeights);
        Append<4>(attributes, "JOINTS_0", _data.Joints, JointIndices{}, [boneCount](Vec4 joints) {
            JointIndices indices{};
            for (int slot = 0; slot < 4; ++slot) {
                // Checked before the cast to 16 bits, and for slots of zero weight too. With three
                // bones, 2 passes and 3 throws.
                Require(joints[slot] >= 0.0f && joints[slot] < boneCount, "a joint index is out of range");
                indices[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(joints[slot]);
            }
            return indices;
        });
    }

    /// Reads the attribute, if there is one, for the vertices that were added last.
    template <int N, class Value, class Convert>
    void Append(const Attributes& attributes, const char* name, std::vector<Value>& values, Value absent,
                Convert convert) {
        const auto accessor = attributes.find(name);
        if (accessor == attributes.end()) {
            return;
        }
        // Fills the gap left by earlier primitives that lacked this attribute. If they brought 100
        // vertices and no normals, 100 default normals go in here, and the new ones start at 100
        // like their positions.
        values.resize(_firstNewVertex, absent);
        for (const Vector<N> value : _document.ReadVectors<N>(accessor->second)) {
            values.push_back(convert(value));
        }
        Require(values.size() == _data.Positions.size(), "a primitive's attributes differ in length");
    }

    template <class Value>
    void Pad(std::vector<Value>& values, Value absent) const {
        // An attribute that no primitive has stays empty.
        if (!values.empty()) {
            values.resize(_data.Positions.size(), absent);
        }
    }

    /// Without an accessor, the vertices in order.
    std::vector<std::uint32_t> ReadIndices(int accessor, IndexRange vertices) {
        std::vector<std::uint32_t> indices;
        if (accessor < 0) {
            // Counted before the list is allocated: primitives that share vertices can each ask
            // for such a list without the file holding any more data.
            _document.CountAsRead(vertices.Count);
            indices.resize(vertices.Count);
            std::iota(indices.begin(), indices.end(), vertices.First);
            return indices;
        }
        for (const double index : _document.ReadNumbers(accessor, 1)) {
            // The file counts from the primitive's own first vertex, the mesh from the start of
            // the shared arrays: index 5 in a run that starts at 100 becomes 105. The upper bound
            // keeps a primitive from reaching into another one's run.
            Require(index >= 0.0 && index < vertices.Count, "a vertex index is out of range");
            indices.push_back(vertices.First + static_cast<std::uint32_t>(index));
        }
        return indices;
    }

    /// Points and lines give an empty range, so that the slots after them keep their numbers.
    IndexRange AddTriangles(const std::vector<std::uint32_t>& corners, int mode) {
        const std::size_t first = _data.Indices.size();
        // The mirror has turned every triangle over, so each is wound the other way.
        const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
            _data.Indices.insert(_data.Indices.end(), {corners[a], corners[c], corners[b]});
        };
        // Leftover corners are ignored: seven corners make two separate triangles. In a strip or
        // fan each corner after the second completes one, so five make three.
        for (std::size_t at = 0; at + 2 < corners.size(); at += mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
            if (mode == TINYGLTF_MODE_TRIANGLES) {
                add(at, at + 1, at + 2);
            } else if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
                // Every second triangle of a strip is wound the other way, so its last two corners
                // are swapped back. At 1 this passes (1,3,2), which `add` stores as (1,2,3); at 0
                // it passes (0,1,2), stored as (0,2,1).
                add(at, at + 1 + at % 2, at + 2 - at % 2);
            } else if (mode == TINYGLTF_MODE_TRIANGLE_FAN) {
                add(0, at + 1, at + 2);
            }
        }
        return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(_data.Indices.size() - first)};
    }

    GltfDocument& _document;
    MeshData _data;
    /// Where the vertices of each set of accessors went, for the primitives that share them.
    std::map<Attributes, IndexRange> _vertexRuns;
    // Where the run being added begins; `AddVertices` sets it and `Append` relies on it.
    std::size_t _firstNewVertex = 0;
};

} // namespace

// Whether `bindPoses` is empty decides for the whole mesh if joints and weights are read.
std::shared_ptr<Mesh> ReadMesh(GltfDocument& document, int mesh, std::vector<Mat4> bindPoses) {
    const tinygltf::Mesh& source = At(document.Root().meshes, mesh, "mesh");
    Require(!source.primitives.empty(), "a mesh has no primitives");
    MeshReader reader(document, std::move(bindPoses));
    for (const tinygltf::Primitive& primitive : source.primitives) {
        reader.AddPrimitive(primitive);
    }
    auto read = std::make_shared<Mesh>(std::move(reader).Finish(), source.name);
    // The file can give it again: once uploaded, main memory need not. A skin is the exception: its posed
    // shape is measured to frame it and to rebuild its normals, and skins are few and small beside the scenery.
    read->SetReleasedAfterUpload(read->BonesPerVertex() == 0);
    return read;
}

} // namespace Tarnwick::Engine::Gltf
