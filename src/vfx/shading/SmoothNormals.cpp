/*
 * Works out vertex normals from triangle geometry, in two ways that share one driver.
 * SolveFinestFirst builds a solver for one detail level after another, from fine to coarse. A
 * solver gathers its triangles in its constructor, and is then asked, vertex by vertex, whether it
 * touches one and what normal it gets. Welder blends corners that share a position within a crease
 * angle, while ByIndex keeps to the faces that use a vertex's index. Outline tangents are the
 * welder's normals under a wider, fixed rule.
 */
#include "vfx/shading/SmoothNormals.h"

#include "base/Noise.h"
#include "engine/render/Mesh.h"

#include <unordered_map>

namespace Tarnwick::VFX {
namespace {

constexpr float WeldEpsilon = 0.0001f;
// From here on the angle test is skipped. At 180 degrees the limit would be a cosine of -1, and
// rounding can put a dot product just below that.
constexpr float WeldEverythingDeg = 179.9f;
constexpr float BackToBackCosine = -0.5f;
// Wide enough for the right angles of a box to weld, so that its outline normals do not split at
// the edges.
constexpr float OutlineCreaseDeg = 135.0f;

using Triangle = std::span<const std::uint32_t, 3>;

/// Calls `visit(subMesh, triangle)` for each triangle of one detail level whose corners are all vertices of the mesh.
/// A sub-mesh with fewer levels has no triangles at the coarser ones.
void ForEachTriangle(const Engine::Mesh& mesh, std::size_t level, auto visit) {
    const auto vertexCount = static_cast<std::uint32_t>(mesh.VertexCount());
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        if (level >= mesh.Data().SubMeshes[static_cast<std::size_t>(subMesh)].Levels.size()) {
            continue;
        }
        const auto indices = mesh.SubMeshIndices(subMesh, static_cast<int>(level));
        // Stops before an incomplete triangle: 7 indices give two triangles, and the last index is
        // ignored.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Triangle triangle = indices.subspan(first).first<3>();
            // The solvers use these indices without a range check, so a triangle with a bad one
            // has to be dropped here.
            if (std::ranges::all_of(triangle, [vertexCount](std::uint32_t index) { return index < vertexCount; })) {
                visit(subMesh, triangle);
            }
        }
    }
}

std::size_t DetailLevelCount(const Engine::Mesh& mesh) {
    std::size_t levels = 0;
    for (const Engine::SubMesh& subMesh : mesh.Data().SubMeshes) {
        levels = std::max(levels, subMesh.Levels.size());
    }
    return levels;
}

/// Coarser detail levels may be built of vertices of their own, which no finer triangle reaches: each vertex takes its
/// normal from the finest level that uses it. The counts are of those vertices, and of the finest level's triangles.
template <typename LevelSolver, typename... Options>
SmoothNormals SolveFinestFirst(const Engine::Mesh& mesh, const Options&... options) {
    const auto vertexCount = static_cast<std::size_t>(mesh.VertexCount());
    SmoothNormals result{.Normals = std::vector<Vec3>(vertexCount)};
    std::vector<bool> isSolved(vertexCount);
    std::size_t unsolved = vertexCount;
    // Ends once every vertex has a normal, so a mesh whose finest level solves them all pays for
    // one solver.
    for (std::size_t level = 0; level < DetailLevelCount(mesh) && unsolved > 0; ++level) {
        LevelSolver solver(mesh, level, options...);
        if (level == 0) {
            result.Counts.DegenerateTriangles = solver.DegenerateTriangles();
        }
        for (std::uint32_t index = 0; index < vertexCount; ++index) {
            if (!isSolved[index] && solver.Touches(index)) {
                result.Normals[index] = solver.NormalOf(index, result.Counts);
                isSolved[index] = true;
                --unsolved;
            }
        }
    }
    for (std::size_t index = 0; index < vertexCount; ++index) {
        if (!isSolved[index]) {
            result.Normals[index] = Axis::Up;
            ++result.Counts.FallbackUpVertices;
        }
    }
    return result;
}

struct SpatialVertexKey {
    int SubMesh;
    int X;
    int Y;
    int Z;

    SpatialVertexKey(int subMesh, Vec3 position)
        : SubMesh(subMesh), X(Quantise(position.x)), Y(Quantise(position.y)), Z(Quantise(position.z)) {}

    // Rounds to a grid of 0.0001 units: 0.50001 and 0.50004 both give 5000 and meet, while 0.50004
    // and 0.50006 give 5000 and 5001 and stay apart. Coordinates must keep within about 214,000
    // units for the result to fit an int.
    static int Quantise(float coordinate) { return RoundToInt(coordinate * (1.0f / WeldEpsilon)); }
    bool operator==(const SpatialVertexKey&) const = default;

    struct Hash {
        std::size_t operator()(const SpatialVertexKey& key) const {
            // The extra mix sets the halves apart: without it, X 3 and Y 0 with Z 3 and sub-mesh 0
            // would cancel to zero.
            return HashBits(HashCell(key.X, key.Y)) ^ HashCell(key.Z, key.SubMesh);
        }
    };
};

// The angle in radians serves as a weight, so a flat face counts the same however it is cut: two
// corners of 45 degrees add up to one of 90, about 1.571. The cosine is clamped because rounding
// can carry it past 1, where acos gives NaN, and the floors keep the weight above zero.
float SafeCornerAngle(Vec3 edgeA, Vec3 edgeB) {
    const float lengths = Length(edgeA) * Length(edgeB);
    return lengths < 1e-10f ? 0.01f : std::max(std::acos(Clamp(Dot(edgeA, edgeB) / lengths, -1.0f, 1.0f)), 0.0001f);
}

/// Gathers the corners of one detail level's triangles by position, then merges those that the rule lets share a
/// normal.
class Welder {
public:
    Welder(const Engine::Mesh& mesh, std::size_t level, WeldRule rule)
        : _positions(mesh.Data().Positions), _weldsEverything(rule.CreaseAngleDeg >= WeldEverythingDeg),
          _creaseCosine(std::cos(Radians(rule.CreaseAngleDeg))), _vertices(_positions.size()) {
        _corners.reserve(3 * static_cast<std::size_t>(mesh.TriangleCount()));
        _newestCornerAt.reserve(_positions.size());
        ForEachTriangle(mesh, level, [&](int subMesh, Triangle triangle) {
            AddTriangle(triangle, rule.RespectSubmeshBoundaries ? subMesh : 0);
        });
        // Needs all triangles in place, as NormalOf compares the own normals of different
        // vertices.
        for (Vertex& vertex : _vertices) {
            const float length = Length(vertex.WeightedSum);
            vertex.OwnNormal = length > 1e-8f ? vertex.WeightedSum / length : Axis::Up;
        }
    }

    int DegenerateTriangles() const { return _degenerateTriangles; }
    bool Touches(std::uint32_t index) const { return _vertices[index].SubMeshKey != None; }

    /// Only for a vertex that it touches.
    Vec3 NormalOf(std::uint32_t index, WeldCounts& counts) const {
        const Vertex& vertex = _vertices[index];
        Vec3 sum = vertex.WeightedSum;
        bool welded = false;
        bool keptHardEdge = false;
        // The key exists for a touched vertex, because AddTriangle listed its first corner under
        // this same sub-mesh key.
        for (int at = _newestCornerAt.at({vertex.SubMeshKey, _positions[index]}); at != None; at = _corners[at].Next) {
            const CornerNode& corner = _corners[at];
            // Its own corners are already in the weighted sum.
            if (corner.VertexIndex == index) {
                continue;
            }
            // The neighbour's face and the neighbour's own normal must both agree, and the worse
            // decides. With a crease of 60 degrees the limit is 0.5: a face at 45 degrees (0.707)
            // whose vertex normal stands at 70 (0.342) is kept apart.
            const float agreement = std::min(Dot(vertex.OwnNormal, corner.FaceNormal),
                                             Dot(vertex.OwnNormal, _vertices[corner.VertexIndex].OwnNormal));
            if (_weldsEverything || agreement >= _creaseCosine) {
                sum += corner.FaceNormal * corner.Weight;
                welded = true;
            } else {
                keptHardEdge = true;
                counts.BackToBackRejectedPairs += agreement < BackToBackCosine ? 1 : 0;
            }
        }
        counts.WeldedSeamVertices += welded ? 1 : 0;
        counts.PreservedHardEdgeVertices += keptHardEdge ? 1 : 0;

        // Opposite faces can cancel out in the sum; the vertex then keeps its own normal, and
        // still counts as a fallback.
        if (const float length = Length(sum); length > 1e-6f && std::isfinite(length)) {
            return sum / length;
        }
        ++counts.FallbackUpVertices;
        return vertex.OwnNormal;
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

    void AddTriangle(Triangle triangle, int subMeshKey) {
        const auto point = [&](std::size_t corner) { return _positions[triangle[corner % 3]]; };
        const Vec3 area = Cross(point(1) - point(0), point(2) - point(0));
        // Leaves before any vertex is marked, so one that has only such triangles stays untouched
        // and may be solved at a coarser level.
        if (Length(area) < 1e-10f) {
            ++_degenerateTriangles;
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
            // Each new corner points to the one before it: if corners 0 and 7 share a key, the
            // list reads 7, 0, None. Links are indices, so they hold when the pool grows.
            int& newest = _newestCornerAt.try_emplace({subMeshKey, point(corner)}, None).first->second;
            _corners.push_back({triangle[corner], faceNormal, weight, newest});
            newest = static_cast<int>(_corners.size()) - 1;
        }
    }

    std::span<const Vec3> _positions;
    bool _weldsEverything;
    float _creaseCosine;
    std::vector<Vertex> _vertices;
    std::vector<CornerNode> _corners;
    std::unordered_map<SpatialVertexKey, int, SpatialVertexKey::Hash> _newestCornerAt;
    int _degenerateTriangles = 0;
};

/// Each vertex on its own, from the area-weighted faces that use its index: every split vertex keeps its seam.
class ByIndex {
public:
    ByIndex(const Engine::Mesh& mesh, std::size_t level)
        : _sums(static_cast<std::size_t>(mesh.VertexCount())), _isTouched(_sums.size()) {
        const std::span<const Vec3> positions = mesh.Data().Positions;
        ForEachTriangle(mesh, level, [&](int /*subMesh*/, Triangle triangle) {
            const Vec3 first = positions[triangle[0]];
            // Its length is twice the triangle's area, so larger faces pull harder. A triangle
            // without area adds nothing, but still marks its vertices as touched.
            const Vec3 weighted = Cross(positions[triangle[1]] - first, positions[triangle[2]] - first);
            for (const std::uint32_t index : triangle) {
                _sums[index] += weighted;
                _isTouched[index] = true;
            }
        });
    }

    static int DegenerateTriangles() { return 0; }
    bool Touches(std::uint32_t index) const { return _isTouched[index]; }

    Vec3 NormalOf(std::uint32_t index, WeldCounts& counts) const {
        // Not Normalize: the sum over a few tiny triangles is far below its cut-off, and still a direction.
        const float length = Length(_sums[index]);
        const Vec3 normal = length > 0.0f ? _sums[index] / length : Vec3{};
        if (const float squared = LengthSquared(normal); std::isfinite(squared) && squared > 0.000001f) {
            return normal;
        }
        ++counts.FallbackUpVertices;
        return Axis::Up;
    }

private:
    std::vector<Vec3> _sums;
    std::vector<bool> _isTouched;
};

} // namespace

SmoothNormals ComputeCreaseAngleWeightedNormals(const Engine::Mesh& mesh, WeldRule rule) {
    return SolveFinestFirst<Welder>(mesh, rule);
}

SmoothNormals ComputePerIndexNormals(const Engine::Mesh& mesh) {
    return SolveFinestFirst<ByIndex>(mesh);
}

// Gives one tangent for each vertex, in vertex order. With the smooth normal stored here, the
// shading normals can keep their hard edges.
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
