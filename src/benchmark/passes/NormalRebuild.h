#pragma once

#include "vfx/shading/NormalReconstruction.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Rebuilding the normals of imported models in a mode of the command line's choosing, and what it cost: shared by
// the plain benchmark and the two Stage 5A passes.
namespace Tarnwick::Engine {
class MeshRenderer;
class Scene;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {
class GlbGeometricNormalBuilder;
}

namespace Tarnwick::Game {

class ArenaSet;
class BenchmarkRun;
struct PerfReport;

/// How to rebuild: the builder's mode and the angle beyond which faces keep a hard edge.
struct Stage5aMode {
    VFX::GlbNormalReconstructionMode Mode = VFX::GlbNormalReconstructionMode::Off;
    float CreaseAngleDeg = 60.0f;

    bool IsOff() const { return Mode == VFX::GlbNormalReconstructionMode::Off; }
    /// Sub-meshes always keep their seams.
    VFX::WeldRule Weld() const { return {.CreaseAngleDeg = CreaseAngleDeg, .RespectSubmeshBoundaries = true}; }
};

/// The mode that a word names, in any case: "off", "crease60", "naive" and so on. Nothing for an empty or unknown
/// word; the passes then take the default, which is off.
std::optional<Stage5aMode> TryResolveStage5aMode(std::string_view word);

/// What a rebuild did. The field names are the keys of the report.
struct Stage5aPrototypeReport {
    std::string mode;
    float creaseAngleDeg = 60.0f;
    int meshesUpdated = 0;
    int uniqueMeshesBuilt = 0;
    int cacheHits = 0;
    double totalBuildTimeMs = 0.0;
    std::int64_t totalSourceRuntimeBytes = 0;
    std::int64_t totalClonedRuntimeBytes = 0;
    std::int64_t totalNormalStreamExactBytes = 0;
    bool vantrelBatcherEnabled = false;
    bool allOutputNormalsUnitLength = true;
    std::vector<VFX::MeshNormalAuditInfo> beforeAudits;
    std::vector<VFX::NormalBuildStats> buildStats;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, mode, creaseAngleDeg, meshesUpdated, uniqueMeshesBuilt, cacheHits, totalBuildTimeMs,
                        totalSourceRuntimeBytes, totalClonedRuntimeBytes, totalNormalStreamExactBytes,
                        vantrelBatcherEnabled, allOutputNormalsUnitLength, beforeAudits, buildStats);
    }
};

/// Every output normal of the build is of unit length.
bool HasUnitNormals(const VFX::NormalBuildStats& stats);

/// The meshes that a rebuild looked at, each once, and how many of them lacked usable normals. Only those are rebuilt:
/// where there are none, nothing is built and the verdicts on the output normals judge no mesh at all, so the logs say
/// how many were checked.
class MeshesChecked {
public:
    /// Sees through the builder's copies to the meshes they were made from.
    void Look(const std::vector<Engine::MeshRenderer*>& renderers, const VFX::GlbGeometricNormalBuilder& normals);

    int Checked() const { return static_cast<int>(_seen.size()); }
    int LackingNormals() const { return _lacking; }
    /// "checked=12 meshes, 0 lacking normals"
    std::string Summary() const;
    /// On a line of its own, after the line that gives the verdicts.
    void LogSummary() const;

private:
    std::set<const Engine::Mesh*> _seen;
    int _lacking = 0;
};

/// Puts every renderer of the scene back on the mesh it was made with, and forgets what the builder built.
void RestoreSourceMeshes(VFX::GlbGeometricNormalBuilder& normals, const Engine::Scene& scene);

/// Rebuilds the champion, the melee minions and the blue turrets, and returns how many renderers got another mesh.
/// The audits of their meshes as they were go to `beforeAudits` first.
int ApplyStage5aPrototypeTargets(const ArenaSet& arena, VFX::GlbGeometricNormalBuilder& normals, Stage5aMode mode,
                                 std::vector<VFX::MeshNormalAuditInfo>& beforeAudits,
                                 std::vector<VFX::NormalBuildStats>& stats, MeshesChecked* checked = nullptr);

/// With `-quarnStage5aNormals=` set to a known word, rebuilds the whole scene in that mode, and leaves the builder
/// at it for whatever is made later. Writes "stage5a_normal_stats.json" and the three Stage 5A fields of `report`.
void ApplyStage5aPrototypeIfRequested(BenchmarkRun& run, PerfReport& report);

} // namespace Tarnwick::Game
