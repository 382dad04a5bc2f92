#include "vfx/shading/SmoothNormals.h"

#include "base/Noise.h"
#include "engine/render/Mesh.h"

#include <unordered_map>

namespace Tarnwick::VFX {
namespace {

constexpr float WeldEpsilon = 0.0001f;
constexpr float WeldEverythingDeg = 179.9f;
constexpr float BackToBackCosine = -0.5f;
constexpr float OutlineCreaseDeg = 135.0f;

struct SpatialVertexKey {
    int SubMesh;
    int X;
    int Y;
    int Z;

    SpatialVertexKey(int subMesh, Vec3 position)
        : SubMesh(subMesh), X(Quantise(position.x)), Y(Quantise(position.y)), Z(Quantise(position.z)) {}

    static int Quantise(float coordinate) { return RoundToInt(coordinate * (1.0f / WeldEpsilon)); }
    bool operator==(const SpatialVertexKey&) const = default;

    struct Hash {
        std::size_t operator()(const SpatialVertexKey& key) const {
            return HashBits(HashCell(key.X, key.Y)) ^ HashCell(key.Z, key.SubMesh);
        }
    };
};

float SafeCornerAngle(Vec3 edgeA, Vec3 edgeB) {
    const float lengths = Length(edgeA) * Length(edgeB);
    return lengths < 1e-10f ? 0.01f : std::max(std::acos(Clamp(Dot(edgeA, edgeB) / lengths, -1.0f, 1.0f)), 0.0001f);
}

/// Gathers the corners of a mesh's triangles by position, then merges those that the rule lets share a normal.
class Welder {
public:
    Welder(const Engine::Mesh& mesh, WeldRule rule)
        : _positions(mesh.Data().Positions), _weldsEverything(rule.CreaseAngleDeg >= WeldEverythingDeg),
          _creaseCosine(std::cos(Radians(rule.CreaseAngleDeg))), _vertices(_positions.size()) {
        _corners.reserve(3 * static_cast<std::size_t>(mesh.TriangleCount()));
        _newestCornerAt.reserve(_positions.size());
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
            const auto indices = mesh.SubMeshIndices(subMesh);
            for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
                AddTriangle(indices.subspan(first).first<3>(), rule.RespectSubmeshBoundaries ? subMesh : 0);
            }
        }
        for (Vertex& vertex : _vertices) {
            const float length = Length(vertex.WeightedSum);
            vertex.OwnNormal = length > 1e-8f ? vertex.WeightedSum / length : Axis::Up;
        }
    }

    SmoothNormals Merge() {
        std::vector<Vec3> normals(_vertices.size());
        for (std::uint32_t index = 0; index < normals.size(); ++index) {
            normals[index] = MergedNormal(index);
        }
        return {std::move(normals), _counts};
    }

private:
    static constexpr int None = -1;

    struct Vertex {
        Vec3 WeightedSum{};
        Vec3 OwnNormal{};
        /// Of the first triangle that uses it.
        int SubMeshKey = None;
    };

    /// The corners at one key form a list through the pool.
    struct CornerNode {
        std::uint32_t VertexIndex;
        Vec3 FaceNormal;
        float Weight;
        int Next;
    };

    void AddTriangle(std::span<const std::uint32_t, 3> triangle, int subMeshKey) {
        const auto point = [&](std::size_t corner) { return _positions[triangle[corner % 3]]; };
        const Vec3 area = Cross(point(1) - point(0), point(2) - point(0));
        if (Length(area) < 1e-10f) {
            ++_counts.DegenerateTriangles;
            return;
        }
        const Vec3 faceNormal = area / Length(area);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const float weight = SafeCornerAngle(point(corner + 1) - point(corner), point(corner + 2) - point(corner));
            Vertex& vertex = _vertices[triangle[corner]];
            vertex.WeightedSum += faceNormal * weight;
            if (vertex.SubMeshKey == None) {
                vertex.SubMeshKey = subMeshKey;
            }
            int& newest = _newestCornerAt.try_emplace({subMeshKey, point(corner)}, None).first->second;
            _corners.push_back({triangle[corner], faceNormal, weight, newest});
            newest = static_cast<int>(_corners.size()) - 1;
        }
    }

    Vec3 MergedNormal(std::uint32_t index) {
        const Vertex& vertex = _vertices[index];
        if (vertex.SubMeshKey == None) {
            ++_counts.FallbackUpVertices;
            return Axis::Up;
        }

        Vec3 sum = vertex.WeightedSum;
        bool welded = false;
        bool keptHardEdge = false;
        for (int at = _newestCornerAt.at({vertex.SubMeshKey, _positions[index]}); at != None; at = _corners[at].Next) {
            const CornerNode& corner = _corners[at];
            if (corner.VertexIndex == index) {
                continue;
            }
            const float agreement = std::min(Dot(vertex.OwnNormal, corner.FaceNormal),
                                             Dot(vertex.OwnNormal, _vertices[corner.VertexIndex].OwnNormal));
            if (_weldsEverything || agreement >= _creaseCosine) {
                sum += corner.FaceNormal * corner.Weight;
                welded = true;
            } else {
                keptHardEdge = true;
                _counts.BackToBackRejectedPairs += agreement < BackToBackCosine ? 1 : 0;
            }
        }
        _counts.WeldedSeamVertices += welded ? 1 : 0;
        _counts.PreservedHardEdgeVertices += keptHardEdge ? 1 : 0;

        if (const float length = Length(sum); length > 1e-6f && std::isfinite(length)) {
            return sum / length;
        }
        ++_counts.FallbackUpVertices;
        return vertex.OwnNormal;
    }

    std::span<const Vec3> _positions;
    bool _weldsEverything;
    float _creaseCosine;
    std::vector<Vertex> _vertices;
    std::vector<CornerNode> _corners;
    std::unordered_map<SpatialVertexKey, int, SpatialVertexKey::Hash> _newestCornerAt;
    WeldCounts _counts;
};

} // namespace

SmoothNormals ComputeCreaseAngleWeightedNormals(const Engine::Mesh& mesh, WeldRule rule) {
    return Welder(mesh, rule).Merge();
}

std::vector<Vec4> ComputeSmoothOutlineTangents(const Engine::Mesh& mesh) {
    std::vector<Vec4> tangents;
    tangents.reserve(mesh.Data().Positions.size());
    const WeldRule rule{.CreaseAngleDeg = OutlineCreaseDeg, .RespectSubmeshBoundaries = false};
    for (const Vec3 normal : ComputeCreaseAngleWeightedNormals(mesh, rule).Normals) {
        tangents.emplace_back(normal, 1.0f);
    }
    return tangents;
}

} // namespace Tarnwick::VFX
