#pragma once

#include "base/Record.h"
#include "vfx/shading/SmoothNormals.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick::VFX {

enum class GlbNormalReconstructionMode : std::uint8_t {
    Off,                     ///< keeps the source's normals
    CreaseAngleWeighted,     ///< welds across seams within the crease angle
    NaiveRecalculateNormals, ///< by vertex index alone, so every seam shows
    BlindPositionWeld,       ///< welds across every seam and sub-mesh
};

constexpr auto EnumNames(GlbNormalReconstructionMode) {
    return std::array{"Off", "CreaseAngleWeighted", "NaiveRecalculateNormals", "BlindPositionWeld"};
}

struct NormalRecipe {
    GlbNormalReconstructionMode Mode = GlbNormalReconstructionMode::CreaseAngleWeighted;
    WeldRule Weld;
    bool IncludeOutlineTangents = false;
};

/// The field names are the keys of the benchmark's reports.
struct MeshNormalAuditInfo {
    std::string meshName;
    int vertexCount = 0;
    int triangleCount = 0;
    int subMeshCount = 0;
    bool isReadable = false;
    bool hasNormalAttribute = false;
    bool hasTangentAttribute = false;
    int normalArrayLength = 0;
    int validNormalCount = 0;
    int zeroNormalCount = 0;
    int uv0Count = 0;
    int boneWeightCount = 0;
    int bindposeCount = 0;
    std::int64_t runtimeMemoryBytes = 0;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, meshName, vertexCount, triangleCount, subMeshCount, isReadable, hasNormalAttribute,
                        hasTangentAttribute, normalArrayLength, validNormalCount, zeroNormalCount, uv0Count,
                        boneWeightCount, bindposeCount, runtimeMemoryBytes);
    }
};

/// What one build did and cost. The field names are the keys of the benchmark's reports.
struct NormalBuildStats {
    std::string meshName;
    GlbNormalReconstructionMode mode = GlbNormalReconstructionMode::Off;
    float creaseAngleDeg = 0.0f; ///< as asked for, unclamped
    int vertexCount = 0;
    int triangleCount = 0;
    int subMeshCount = 0;
    bool sourceHadNormalAttribute = false;
    int sourceValidNormalCount = 0;
    int outputValidNormalCount = 0;
    int outputZeroOrNanCount = 0;
    float minNormalLength = 0.0f;
    float maxNormalLength = 0.0f;
    int weldedSeamVertices = 0;
    int preservedHardEdgeVertices = 0;
    int backToBackRejectedPairs = 0;
    int degenerateTriangles = 0;
    int fallbackUpVertices = 0;
    std::int64_t sourceMeshRuntimeBytes = 0;
    std::int64_t clonedMeshRuntimeBytes = 0;
    std::int64_t normalStreamExactBytes = 0;
    std::int64_t managedAllocDeltaBytes = 0;
    double buildTimeMs = 0.0;
    bool cacheHit = false;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, meshName, mode, creaseAngleDeg, vertexCount, triangleCount, subMeshCount,
                        sourceHadNormalAttribute, sourceValidNormalCount, outputValidNormalCount, outputZeroOrNanCount,
                        minNormalLength, maxNormalLength, weldedSeamVertices, preservedHardEdgeVertices,
                        backToBackRejectedPairs, degenerateTriangles, fallbackUpVertices, sourceMeshRuntimeBytes,
                        clonedMeshRuntimeBytes, normalStreamExactBytes, managedAllocDeltaBytes, buildTimeMs, cacheHit);
    }
};

struct RebuiltMesh {
    std::shared_ptr<const Engine::Mesh> Mesh;
    NormalBuildStats Stats;
};

/// True when the mesh has vertices but no normals, or fewer than half of them are usable.
bool NeedsNormalReconstruction(const Engine::Mesh& mesh);
MeshNormalAuditInfo AuditMesh(const Engine::Mesh& mesh);

/// A copy of `source`, detail levels and skin included, with the normals and tangents that the recipe asks for.
/// The source must be readable; the copy lets go of its vertices once it is uploaded.
RebuiltMesh BuildNormalMesh(const Engine::Mesh& source, const NormalRecipe& recipe);

} // namespace Tarnwick::VFX
