/*
 * Turns a word from the run's settings into a way of rebuilding mesh normals, applies it through
 * the shared normal builder, and reports what was built. A full-scene run first puts the source
 * meshes back, then audits and counts the meshes in need, then rebuilds, tallies the build
 * statistics and writes them out. A narrower entry point does the audit and rebuild for a chosen
 * set of arena objects and leaves the reporting to its caller. Audits and counts look at the base
 * mesh that the builder gives for a renderer, so a mesh shared by several renderers is taken once.
 */
#include "benchmark/passes/NormalRebuild.h"

#include "base/Log.h"
#include "base/Text.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ModelStaging.h"
#include "benchmark/ReportText.h"
#include "benchmark/plain/PerfReport.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/GameServices.h"
#include "horde/views/EnemyVisualView.h"
#include "vfx/shading/GlbGeometricNormalBuilder.h"

#include <algorithm>
#include <set>

namespace Tarnwick::Game {
namespace {

using Mode = VFX::GlbNormalReconstructionMode;
using Engine::MeshRenderer;
using Engine::RendererKind;

constexpr std::string_view FullSceneReportFile = "stage5a_normal_stats.json";
// Scales the byte total for the log: 3145728 bytes print as 3.00.
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

// Words must be in lower case here, because the lookup lowers its input and then compares whole
// words. The number beside the mode is the crease angle in degrees, which the full-scene report
// carries even for an off run, as 60.
struct NamedMode {
    std::string_view Word;
    Stage5aMode Mode;
};

/// Each mode has two names, which build alike.
constexpr NamedMode Modes[] = {
    {"off", {Mode::Off, 60.0f}},
    {"ref", {Mode::Off, 60.0f}},
    {"on", {Mode::CreaseAngleWeighted, 60.0f}},
    {"crease60", {Mode::CreaseAngleWeighted, 60.0f}},
    {"crease45", {Mode::CreaseAngleWeighted, 45.0f}},
    {"crease75", {Mode::CreaseAngleWeighted, 75.0f}},
    {"naive", {Mode::NaiveRecalculateNormals, 0.0f}},
    {"naive_recalc", {Mode::NaiveRecalculateNormals, 0.0f}},
    {"blind", {Mode::BlindPositionWeld, 180.0f}},
    {"blind_weld", {Mode::BlindPositionWeld, 180.0f}},
};

/// Audits each mesh once, however many renderers share it: the mesh as it came, where a renderer shows the builder's
/// copy of it.
class MeshAuditor {
public:
    // Both arguments are kept by reference, so they must outlive the auditor; audits are appended
    // to whatever the list already holds.
    MeshAuditor(std::vector<VFX::MeshNormalAuditInfo>& audits, const VFX::GlbGeometricNormalBuilder& normals)
        : _audits(audits), _normals(normals) {}

    void Audit(const MeshRenderer& renderer) {
        const std::shared_ptr<const Engine::Mesh> mesh = _normals.BaseMeshOf(renderer);
        if (mesh != nullptr && _seen.insert(mesh.get()).second) {
            _audits.push_back(VFX::AuditMesh(*mesh));
        }
    }

    /// Skinned renderers with any mesh, then rigid ones whose mesh needs mending.
    void AuditModel(const std::vector<MeshRenderer*>& renderers, bool onlyBrokenSkins) {
        // With onlyBrokenSkins set, skinned meshes must pass the same test as rigid ones; without
        // it, a skinned mesh with sound normals is audited too. The skinned pass comes first, so
        // its meshes lead the list.
        for (const MeshRenderer* renderer : renderers) {
            if (renderer->Kind() == RendererKind::SkinnedMesh && (!onlyBrokenSkins || NeedsMending(*renderer))) {
                Audit(*renderer);
            }
        }
        for (const MeshRenderer* renderer : renderers) {
            if (renderer->Kind() == RendererKind::Mesh && NeedsMending(*renderer)) {
                Audit(*renderer);
            }
        }
    }

private:
    // The mesh is tested first because the base mesh is dereferenced without a check of its own; a
    // renderer with no mesh counts as needing nothing.
    bool NeedsMending(const MeshRenderer& renderer) const {
        return renderer.GetMesh() && VFX::NeedsNormalReconstruction(*_normals.BaseMeshOf(renderer));
    }

    std::vector<VFX::MeshNormalAuditInfo>& _audits;
    const VFX::GlbGeometricNormalBuilder& _normals;
    // Addresses serve only as identities and keep no mesh alive, so an auditor should not outlast
    // the meshes it has seen.
    std::set<const Engine::Mesh*> _seen;
};

/// The champion, the melee minions that stand about, and the blue turrets.
std::vector<const Engine::SceneObject*> PrototypeTargets(const ArenaSet& arena) {
    // The pointers are borrowed from the scene and hold only while these objects exist.
    std::vector<const Engine::SceneObject*> targets{&arena.Stage.Champion.Object()};
    for (const auto* view : arena.Director.GetScene().FindComponents<Horde::EnemyVisualView>()) {
        if (Text::ContainsIgnoreCase(view->Object().Name(), "MeleeMinion")) {
            targets.push_back(&view->Object());
        }
    }
    for (const Engine::SceneObject* turret :
         FindObjectsStartingWith(arena.Director.GetScene(), "Turret_Blue", Engine::Search::ActiveOnly)) {
        targets.push_back(turret);
    }
    return targets;
}

/// Cache hits count apart; the rest are builds, and add up their time and memory.
void Tally(Stage5aPrototypeReport& report) {
    for (const VFX::NormalBuildStats& stats : report.buildStats) {
        // Judged before the cache test, so hits count here too; one result with a bad normal turns
        // the flag false for the rest of the tally. Two builds of 2 ms and 3 ms plus one hit add 2
        // builds, 5 ms and 1 hit.
        report.allOutputNormalsUnitLength = report.allOutputNormalsUnitLength && HasUnitNormals(stats);
        if (stats.cacheHit) {
            ++report.cacheHits;
            continue;
        }
        ++report.uniqueMeshesBuilt;
        report.totalBuildTimeMs += stats.buildTimeMs;
        report.totalSourceRuntimeBytes += stats.sourceMeshRuntimeBytes;
        report.totalClonedRuntimeBytes += stats.clonedMeshRuntimeBytes;
        report.totalNormalStreamExactBytes += stats.normalStreamExactBytes;
    }
}

} // namespace

// Case is ignored: "Crease45" gives the weighted mode at 45 degrees. An unknown word gives no
// value, which differs from "off", a real mode that callers still act on.
std::optional<Stage5aMode> TryResolveStage5aMode(std::string_view word) {
    const std::string lower = Text::ToLower(word);
    const auto* named = std::ranges::find(Modes, lower, &NamedMode::Word);
    return named != std::end(Modes) ? std::optional(named->Mode) : std::nullopt;
}

// Both counts must agree: with 100 vertices, 99 valid normals fail even if none is reported as
// zero or NaN.
bool HasUnitNormals(const VFX::NormalBuildStats& stats) {
    return stats.outputZeroOrNanCount <= 0 && stats.outputValidNormalCount == stats.vertexCount;
}

// Renderers go through the off mode before the cache is emptied, so a later rebuild starts from
// source meshes and its statistics are not coloured by an earlier run.
void RestoreSourceMeshes(VFX::GlbGeometricNormalBuilder& normals, const Engine::Scene& scene) {
    normals.ApplyToAllSceneRenderers(scene, Mode::Off, Stage5aMode{}.Weld());
    normals.ClearCache();
}

// The set of seen meshes belongs to the object, so repeated calls, one per target for instance,
// still count a shared mesh once.
void MeshesChecked::Look(const std::vector<MeshRenderer*>& renderers, const VFX::GlbGeometricNormalBuilder& normals) {
    for (const MeshRenderer* renderer : renderers) {
        const std::shared_ptr<const Engine::Mesh> mesh = normals.BaseMeshOf(*renderer);
        if (mesh != nullptr && _seen.insert(mesh.get()).second && VFX::NeedsNormalReconstruction(*mesh)) {
            ++_lacking;
        }
    }
}

std::string MeshesChecked::Summary() const {
    return fmt::format("checked={} meshes, {} lacking normals", Checked(), LackingNormals());
}

void MeshesChecked::LogSummary() const {
    Log::Info("[QuarnBenchmark] Stage 5A normals {}", Summary());
}

// Returns the sum of the builder's updates over the targets, and appends to both lists. One
// auditor serves all targets, so a mesh shared between two minions is audited once; each target is
// audited before it is rebuilt. The checked argument may be null, which skips the count.
int ApplyStage5aPrototypeTargets(const ArenaSet& arena, VFX::GlbGeometricNormalBuilder& normals, Stage5aMode mode,
                                 std::vector<VFX::MeshNormalAuditInfo>& beforeAudits,
                                 std::vector<VFX::NormalBuildStats>& stats, MeshesChecked* checked) {
    MeshAuditor auditor(beforeAudits, normals);
    int updated = 0;
    for (const Engine::SceneObject* target : PrototypeTargets(arena)) {
        const std::vector<MeshRenderer*> renderers = target->GetComponentsInChildren<MeshRenderer>();
        auditor.AuditModel(renderers, false);
        if (checked != nullptr) {
            checked->Look(renderers, normals);
        }
        updated += normals.ApplyToHierarchy(*target, mode.Mode, mode.Weld(), &stats);
    }
    return updated;
}

// An unrecognised word leaves the scene, the builder and the report untouched. An off run still
// restores the sources, audits and writes its report, but builds nothing.
void ApplyStage5aPrototypeIfRequested(BenchmarkRun& run, PerfReport& report) {
    const std::string& word = run.Config.Stage5aNormalsMode;
    const std::optional<Stage5aMode> mode = TryResolveStage5aMode(word);
    if (!mode) {
        return;
    }
    VFX::GlbGeometricNormalBuilder& normals = run.Services.Normals;
    RestoreSourceMeshes(normals, run.Scene);
    normals.RuntimeEnabled = !mode->IsOff();
    if (!mode->IsOff()) {
        // Whatever the run makes from here on, a new skin say, is built the same way.
        normals.DefaultMode = mode->Mode;
        normals.DefaultCreaseAngleDeg = mode->CreaseAngleDeg;
    }

    Stage5aPrototypeReport stats{
        .mode = word, .creaseAngleDeg = mode->CreaseAngleDeg, .vantrelBatcherEnabled = VantrelBatcherEnabled};
    // Inactive objects are included, so meshes hidden at this moment are audited and counted as
    // well.
    const std::vector<MeshRenderer*> renderers =
        run.Scene.FindComponents<MeshRenderer>(Engine::Search::IncludeInactive);
    MeshAuditor(stats.beforeAudits, normals).AuditModel(renderers, true);
    MeshesChecked checked;
    checked.Look(renderers, normals);
    if (!mode->IsOff()) {
        stats.meshesUpdated = normals.ApplyToAllSceneRenderers(run.Scene, mode->Mode, mode->Weld(), &stats.buildStats);
    }
    // Has to follow the rebuild, which fills the statistics, and precede the lines below that copy
    // the totals into the performance report.
    Tally(stats);

    report.stage5aNormalsMode = word;
    report.stage5aMeshesUpdated = stats.meshesUpdated;
    report.stage5aBuildTimeMs = static_cast<float>(stats.totalBuildTimeMs);
    run.Output.WriteReport(FullSceneReportFile, ToJson(stats));
    Log::Info("[QuarnBenchmark] Stage 5A Full Scene '{}' (crease={:.0f}deg) | updatedRenderers={}, uniqueBuilt={}, "
              "cacheHits={}, buildMs={:.2f}, clonedMB={:.2f}, allUnit={}",
              word, stats.creaseAngleDeg, stats.meshesUpdated, stats.uniqueMeshesBuilt, stats.cacheHits,
              stats.totalBuildTimeMs, static_cast<double>(stats.totalClonedRuntimeBytes) / BytesPerMegabyte,
              TrueOrFalse(stats.allOutputNormalsUnitLength));
    checked.LogSummary();
}

} // namespace Tarnwick::Game
