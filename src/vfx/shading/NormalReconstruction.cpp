/*
 * Measures a mesh's normals and builds a copy of the mesh whose normals are made anew from its
 * triangles. AuditMesh and NeedsNormalReconstruction only read, and share one test of what makes a
 * normal usable. BuildNormalMesh audits the source, copies its data, lets WriteNormals pick a
 * solver by the recipe's mode, adds outline tangents if asked for, and wraps the result in a new
 * mesh. The source stays as it was, and the figures gathered on the way come back with the copy.
 */
#include "vfx/shading/NormalReconstruction.h"

#include "engine/platform/PlatformFacts.h"
#include "engine/render/Mesh.h"

#include <fmt/core.h>

#include <cassert>
#include <chrono>

namespace Tarnwick::VFX {
namespace {

using Mode = GlbNormalReconstructionMode;

// The squared limit stands for a length of 0.01, so a normal need not be of unit length to count.
// NaN and infinite components fail the finite test.
bool IsUsable(Vec3 normal) {
    return std::isfinite(LengthSquared(normal)) && LengthSquared(normal) > 0.0001f;
}

int CountValidNormals(const Engine::MeshData& data) {
    return static_cast<int>(std::ranges::count_if(data.Normals, IsUsable));
}

bool HasNormalForEachVertex(const Engine::MeshData& data) {
    return !data.Normals.empty() && data.Normals.size() == data.Positions.size();
}

// Off gets here only when the source lacks a normal for each vertex, and then takes the
// crease-angle path. The blind weld asks for 180 degrees, which the welder treats as no limit at
// all.
SmoothNormals NormalsFor(const Engine::Mesh& source, const NormalRecipe& recipe) {
    switch (recipe.Mode) {
    case Mode::NaiveRecalculateNormals: return ComputePerIndexNormals(source);
    case Mode::BlindPositionWeld:
        return ComputeCreaseAngleWeightedNormals(source, {.CreaseAngleDeg = 180.0f, .RespectSubmeshBoundaries = false});
    case Mode::Off:
    case Mode::CreaseAngleWeighted: break;
    }
    return ComputeCreaseAngleWeightedNormals(
        source, {Clamp(recipe.Weld.CreaseAngleDeg, 0.0f, 180.0f), recipe.Weld.RespectSubmeshBoundaries});
}

/// Off keeps the source's normals, unless it has none to keep.
WeldCounts WriteNormals(const Engine::Mesh& source, const NormalRecipe& recipe, Engine::MeshData& copy) {
    // The copy still holds the source's own normals here, so testing it tests the source. Keeping
    // them leaves all weld counts at zero.
    if (recipe.Mode == Mode::Off && HasNormalForEachVertex(copy)) {
        return {};
    }
    SmoothNormals rebuilt = NormalsFor(source, recipe);
    copy.Normals = std::move(rebuilt.Normals);
    return rebuilt.Counts;
}

std::string RebuiltName(const Engine::Mesh& source, const NormalRecipe& recipe) {
    return fmt::format("{}_5A_{}_{}{}", source.Name(), EnumNames(recipe.Mode)[static_cast<std::size_t>(recipe.Mode)],
                       RoundToInt(recipe.Weld.CreaseAngleDeg), recipe.IncludeOutlineTangents ? "_Ink" : "");
}

void MeasureOutput(const Engine::Mesh& built, NormalBuildStats& stats) {
    for (const Vec3 normal : built.Data().Normals) {
        const float squaredLength = LengthSquared(normal);
        // Written as a negated range so that NaN, which fails both comparisons, is counted as bad.
        // Lengths from about 0.99 to 1.01 pass.
        if (!(squaredLength > 0.98f && squaredLength < 1.02f)) {
            ++stats.outputZeroOrNanCount;
            continue;
        }
        const float length = std::sqrt(squaredLength);
        // The minimum starts at zero, so the first good normal has to replace it; no later length
        // could be smaller.
        stats.minNormalLength = stats.outputValidNormalCount == 0 ? length : std::min(stats.minNormalLength, length);
        stats.maxNormalLength = std::max(stats.maxNormalLength, length);
        ++stats.outputValidNormalCount;
    }
    stats.clonedMeshRuntimeBytes = static_cast<std::int64_t>(built.ByteSize());
    stats.normalStreamExactBytes = built.VertexCount() * static_cast<std::int64_t>(sizeof(Vec3));
}

} // namespace

bool NeedsNormalReconstruction(const Engine::Mesh& mesh) {
    // Readability is tested first because the rest looks into the vertex data. The half is rounded
    // down: of 101 vertices, 49 usable normals call for a rebuild and 50 do not.
    return mesh.IsReadable() && mesh.VertexCount() > 0 &&
           (!HasNormalForEachVertex(mesh.Data()) || CountValidNormals(mesh.Data()) < mesh.VertexCount() / 2);
}

MeshNormalAuditInfo AuditMesh(const Engine::Mesh& mesh) {
    // Without readable data the triangle count and all normal figures stay at zero, which here
    // means unknown rather than none.
    if (!mesh.IsReadable()) {
        return {
            .meshName = mesh.Name(),
            .vertexCount = mesh.VertexCount(),
            .subMeshCount = mesh.SubMeshCount(),
            .isReadable = false,
            .runtimeMemoryBytes = static_cast<std::int64_t>(mesh.ByteSize()),
        };
    }
    const Engine::MeshData& data = mesh.Data();
    const int normals = static_cast<int>(data.Normals.size());
    const int validNormals = CountValidNormals(data);
    return {
        .meshName = mesh.Name(),
        .vertexCount = mesh.VertexCount(),
        .triangleCount = mesh.TriangleCount(),
        .subMeshCount = mesh.SubMeshCount(),
        .isReadable = true,
        .hasNormalAttribute = normals > 0,
        .hasTangentAttribute = !data.Tangents.empty(),
        .normalArrayLength = normals,
        .validNormalCount = validNormals,
        .zeroNormalCount = normals - validNormals,
        .uv0Count = static_cast<int>(data.Uvs.size()),
        .boneWeightCount = static_cast<int>(data.Weights.size()),
        .bindposeCount = static_cast<int>(data.BindPoses.size()),
        .runtimeMemoryBytes = static_cast<std::int64_t>(mesh.ByteSize()),
    };
}

RebuiltMesh BuildNormalMesh(const Engine::Mesh& source, const NormalRecipe& recipe) {
    assert(source.IsReadable());
    const auto heapBefore = static_cast<std::int64_t>(Engine::HeapBytesInUse());
    const auto started = std::chrono::steady_clock::now();

    const MeshNormalAuditInfo audit = AuditMesh(source);
    Engine::MeshData copy = source.Data();
    const WeldCounts counts = WriteNormals(source, recipe, copy);
    // The outline pass welds by a rule of its own and its counts are dropped, so the statistics
    // describe the shading normals alone.
    if (recipe.IncludeOutlineTangents) {
        copy.Tangents = ComputeSmoothOutlineTangents(source);
    }
    auto rebuilt = std::make_shared<Engine::Mesh>(std::move(copy), RebuiltName(source, recipe));
    // Nothing reads the copy once it is drawn: the source stays readable for any rebuild that follows.
    rebuilt->SetReleasedAfterUpload(true);
    std::shared_ptr<const Engine::Mesh> built = std::move(rebuilt);

    // The clock stops before the output is measured, so the build time leaves that scan out.
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    NormalBuildStats stats{
        .meshName = audit.meshName,
        .mode = recipe.Mode,
        .creaseAngleDeg = recipe.Weld.CreaseAngleDeg,
        .vertexCount = audit.vertexCount,
        .triangleCount = audit.triangleCount,
        .subMeshCount = audit.subMeshCount,
        .sourceHadNormalAttribute = audit.hasNormalAttribute,
        .sourceValidNormalCount = audit.validNormalCount,
        .weldedSeamVertices = counts.WeldedSeamVertices,
        .preservedHardEdgeVertices = counts.PreservedHardEdgeVertices,
        .backToBackRejectedPairs = counts.BackToBackRejectedPairs,
        .degenerateTriangles = counts.DegenerateTriangles,
        .fallbackUpVertices = counts.FallbackUpVertices,
        .sourceMeshRuntimeBytes = audit.runtimeMemoryBytes,
        .managedAllocDeltaBytes =
            std::max<std::int64_t>(static_cast<std::int64_t>(Engine::HeapBytesInUse()) - heapBefore, 0),
        .buildTimeMs = elapsed.count(),
    };
    MeasureOutput(*built, stats);
    return {std::move(built), std::move(stats)};
}

} // namespace Tarnwick::VFX
