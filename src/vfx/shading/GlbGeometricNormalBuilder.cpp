/*
 * Swaps the meshes of renderers for copies with rebuilt normals, outline tangents or both, and can
 * put the originals back. Two tables carry the state: _tracked remembers the base mesh of each
 * renderer handled, and _cache holds the built meshes by source and recipe. Apply finds the base
 * first, then builds or looks up the mesh for it, so that a rebuild starts from the base and not
 * from an earlier result. A mesh counts as built for as long as _cache holds it, so the two tables
 * have to be trimmed with each other in mind.
 */
#include "vfx/shading/GlbGeometricNormalBuilder.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "vfx/shading/QuarnToonInking.h"

#include <algorithm>

namespace Tarnwick::VFX {
namespace {

using Engine::MeshRenderer;
using Mode = GlbNormalReconstructionMode;

/// Of those that have a mesh, the skinned ones first: the order of the benchmark's reports.
std::vector<MeshRenderer*> InWorkOrder(std::vector<MeshRenderer*> renderers) {
    // The callers dereference the mesh of each renderer they get back, so those without one have
    // to go first.
    std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->GetMesh(); });
    std::stable_partition(renderers.begin(), renderers.end(), [](const MeshRenderer* renderer) {
        return renderer->Kind() == Engine::RendererKind::SkinnedMesh;
    });
    return renderers;
}

} // namespace

int GlbGeometricNormalBuilder::ApplyToHierarchy(const Engine::SceneObject& root, Mode mode, WeldRule weld,
                                                std::vector<NormalBuildStats>* statsOut) {
    int swapped = 0;
    for (MeshRenderer* renderer : InWorkOrder(root.GetComponentsInChildren<MeshRenderer>())) {
        // A tracked renderer may already show a built mesh, which says nothing about its base, so
        // it goes to Apply, which judges the base. Mode::Off lets all through, since it puts base
        // meshes back.
        if (mode == Mode::Off || IsRendererTracked(*renderer) || NeedsNormalReconstruction(*renderer->GetMesh())) {
            swapped += Apply(*renderer, {.Mode = mode, .Weld = weld}, statsOut) ? 1 : 0;
        }
    }
    return swapped;
}

int GlbGeometricNormalBuilder::ApplyToHierarchyIfEnabled(const Engine::SceneObject& root) {
    return RuntimeEnabled ? ApplyToHierarchy(root, DefaultMode, {.CreaseAngleDeg = DefaultCreaseAngleDeg}) : 0;
}

// Has no filter of its own: Apply turns away meshes that need no work, though it starts tracking
// their renderers too. The result counts the renderers whose mesh changed.
int GlbGeometricNormalBuilder::ApplyToAllSceneRenderers(const Engine::Scene& scene, Mode mode, WeldRule weld,
                                                        std::vector<NormalBuildStats>* statsOut) {
    int swapped = 0;
    for (MeshRenderer* renderer : InWorkOrder(scene.FindComponents<MeshRenderer>(Engine::Search::IncludeInactive))) {
        swapped += Apply(*renderer, {.Mode = mode, .Weld = weld}, statsOut) ? 1 : 0;
    }
    return swapped;
}

bool GlbGeometricNormalBuilder::EnsureCharacterOutlineNormals(MeshRenderer& renderer) {
    if (!renderer.GetMesh()) {
        return false;
    }
    const MeshPointer base = ResolveAndTrackOriginalMesh(renderer);
    // When reconstruction is disabled or not needed, Mode::Off keeps the base's normals and the
    // recipe still asks for the outline tangents.
    const NormalRecipe recipe{.Mode = RuntimeEnabled && NeedsNormalReconstruction(*base) ? DefaultMode : Mode::Off,
                              .Weld = {.CreaseAngleDeg = DefaultCreaseAngleDeg},
                              .IncludeOutlineTangents = true};
    renderer.SetMesh(GetOrBuildNormalMesh(base, recipe).Mesh);
    // True means that the renderer had a mesh, even if that mesh could not be read and stays as it
    // was.
    return true;
}

RebuiltMesh GlbGeometricNormalBuilder::GetOrBuildNormalMesh(const MeshPointer& source, const NormalRecipe& recipe) {
    // A mesh whose vertices are on the graphics card only is drawn as it came.
    if ((recipe.Mode == Mode::Off && !recipe.IncludeOutlineTangents) || !source->IsReadable()) {
        // The source itself comes back and nothing is cached, so IsBuiltMesh does not take it for
        // one of the built meshes.
        return {source,
                {.meshName = source->Name(), .mode = recipe.Mode, .creaseAngleDeg = recipe.Weld.CreaseAngleDeg}};
    }
    // Whole tenths of a degree make the angle exact to compare: 59.96 and 60 both become 600 and
    // share one mesh, and anything above 180 becomes 1800.
    const CacheKey key{recipe.Mode, RoundToInt(Clamp(recipe.Weld.CreaseAngleDeg, 0.0f, 180.0f) * 10.0f),
                       recipe.Weld.RespectSubmeshBoundaries, recipe.IncludeOutlineTangents};
    for (const CacheEntry& entry : _cache) {
        // The cache does not keep its sources alive. The lock of a destroyed one is null and never
        // equals source, so a new mesh at the same address cannot match by accident.
        if (entry.Key == key && entry.Source.lock() == source) {
            // Changes a copy, so the entry keeps the cost of the real build.
            RebuiltMesh hit = entry.Built;
            hit.Stats.managedAllocDeltaBytes = 0;
            hit.Stats.buildTimeMs = 0.0;
            hit.Stats.cacheHit = true;
            return hit;
        }
    }
    _cache.push_back({source, key, BuildNormalMesh(*source, recipe)});
    return _cache.back().Built;
}

bool GlbGeometricNormalBuilder::InvalidateRenderer(MeshRenderer& renderer, bool restoreOriginal) {
    const Tracked* tracked = FindTracked(renderer);
    if (tracked == nullptr) {
        return false;
    }
    // Must come before the erase, which destroys the entry that tracked points to.
    if (restoreOriginal) {
        renderer.SetMesh(tracked->BaseMesh);
    }
    _tracked.erase(&renderer);
    return true;
}

int GlbGeometricNormalBuilder::InvalidateHierarchy(const Engine::SceneObject& root, bool restoreOriginals) {
    int forgotten = 0;
    root.ForEachComponentInChildren<MeshRenderer>(
        [&](MeshRenderer& renderer) { forgotten += InvalidateRenderer(renderer, restoreOriginals) ? 1 : 0; });
    return forgotten;
}

int GlbGeometricNormalBuilder::PruneDestroyedRenderersAndMeshes() {
    // Renderers go first: their entries hold the base meshes, and letting go of these can make
    // sources expire in time for the second pass.
    const auto renderers = std::erase_if(_tracked, [](const auto& entry) { return !entry.second.Renderer; });
    const auto meshes = std::erase_if(_cache, [](const CacheEntry& entry) { return entry.Source.expired(); });
    return static_cast<int>(renderers + meshes);
}

int GlbGeometricNormalBuilder::EvictSourceMesh(const Engine::Mesh& source) {
    // One source may have several entries, for different modes or angles, and all of them go. An
    // entry whose source is gone locks to null and is left for pruning.
    return static_cast<int>(
        std::erase_if(_cache, [&](const CacheEntry& entry) { return entry.Source.lock().get() == &source; }));
}

void GlbGeometricNormalBuilder::ClearCache() {
    // This pass needs the cache still whole to recognise built meshes. It also removes the entries
    // of destroyed renderers, which the next pass relies on when it dereferences them unchecked.
    std::erase_if(_tracked, [this](const auto& entry) {
        const MeshRenderer* renderer = entry.second.Renderer.Get();
        return renderer == nullptr || !renderer->GetMesh() || !IsBuiltMesh(*renderer->GetMesh());
    });
    // Meshes still on show stay cached, so their renderers can still be traced back to the base.
    // If three were built and one is in use, one remains.
    std::erase_if(_cache, [this](const CacheEntry& entry) {
        return std::ranges::none_of(
            _tracked, [&entry](const auto& tracked) { return tracked.second.Renderer->GetMesh() == entry.Built.Mesh; });
    });
}

bool GlbGeometricNormalBuilder::IsBuiltMesh(const Engine::Mesh& mesh) const {
    return std::ranges::any_of(_cache, [&](const CacheEntry& entry) { return entry.Built.Mesh.get() == &mesh; });
}

// Looks without tracking. A mesh that someone else has set since is its own base, so the
// remembered one is returned just while a built mesh is showing.
auto GlbGeometricNormalBuilder::BaseMeshOf(const MeshRenderer& renderer) const -> MeshPointer {
    const Tracked* tracked = FindTracked(renderer);
    return tracked != nullptr && renderer.GetMesh() && IsBuiltMesh(*renderer.GetMesh()) ? tracked->BaseMesh
                                                                                        : renderer.GetMesh();
}

auto GlbGeometricNormalBuilder::FindTracked(const MeshRenderer& renderer) const -> const Tracked* {
    const auto found = _tracked.find(&renderer);
    // The key is a bare address, so the handle has to confirm that the renderer still exists; a
    // stale entry counts as untracked.
    return found != _tracked.end() && found->second.Renderer ? &found->second : nullptr;
}

// The renderer must have a mesh, which the callers check beforehand.
auto GlbGeometricNormalBuilder::ResolveAndTrackOriginalMesh(MeshRenderer& renderer) -> MeshPointer {
    // Any mesh but one of ours was put there by someone else, a skin swap say, and becomes the base.
    const MeshPointer& current = renderer.GetMesh();
    if (const Tracked* tracked = FindTracked(renderer); tracked != nullptr && IsBuiltMesh(*current)) {
        return tracked->BaseMesh;
    }
    // Overwrites an entry left from an earlier mesh or from a destroyed renderer at the same
    // address.
    _tracked.insert_or_assign(&renderer, Tracked{renderer, current});
    return current;
}

bool GlbGeometricNormalBuilder::Apply(MeshRenderer& renderer, NormalRecipe recipe,
                                      std::vector<NormalBuildStats>* statsOut) {
    MeshPointer wanted = ResolveAndTrackOriginalMesh(renderer);
    // The tag on the renderer decides this, whatever the caller's recipe says.
    recipe.IncludeOutlineTangents = QuarnToonInking::IsCharacterOutlineTagged(renderer);
    if (recipe.Mode != Mode::Off) {
        if (!NeedsNormalReconstruction(*wanted)) {
            // The renderer keeps the mesh it shows, which may be a built one with outline
            // tangents.
            return false;
        }
        RebuiltMesh rebuilt = GetOrBuildNormalMesh(wanted, recipe);
        wanted = std::move(rebuilt.Mesh);
        if (statsOut != nullptr) {
            statsOut->push_back(std::move(rebuilt.Stats));
        }
    } else if (recipe.IncludeOutlineTangents) {
        // The base's own normals, and still the smooth ones that its outline is pushed out along: without them the
        // outline would break up at every hard edge.
        wanted = GetOrBuildNormalMesh(wanted, recipe).Mesh;
    }
    // Compared before the move empties wanted. A repeat with the same recipe gets the same cached
    // mesh and so reports no change, while Mode::Off without an outline ends here with the base
    // itself.
    const bool differs = wanted != renderer.GetMesh();
    renderer.SetMesh(std::move(wanted));
    return differs;
}

} // namespace Tarnwick::VFX
