#pragma once

#include "engine/scene/Handle.h"
#include "vfx/shading/NormalReconstruction.h"

#include <unordered_map>

namespace Tarnwick::Engine {
class MeshRenderer;
class Scene;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {

/// Gives renderers whose mesh has missing or broken normals a mended copy, shared among all users of that mesh, and
/// remembers their base meshes so that it can put them back. The application owns one.
class GlbGeometricNormalBuilder {
public:
    using MeshPointer = std::shared_ptr<const Engine::Mesh>;

    /// These three govern the operations that take no mode.
    bool RuntimeEnabled = true;
    GlbNormalReconstructionMode DefaultMode = GlbNormalReconstructionMode::CreaseAngleWeighted;
    float DefaultCreaseAngleDeg = 60.0f;

    /// The Apply operations include inactive renderers and return how many got a different mesh. Mode Off puts the
    /// base meshes back, an inked body's with its outline normals. `statsOut` gets an entry for each mesh that was
    /// built or found in the cache, in a mode other than Off.
    int ApplyToHierarchy(const Engine::SceneObject& root, GlbNormalReconstructionMode mode, WeldRule weld = {},
                         std::vector<NormalBuildStats>* statsOut = nullptr);
    int ApplyToHierarchyIfEnabled(const Engine::SceneObject& root);
    /// Tracks every renderer, healthy or not.
    int ApplyToAllSceneRenderers(const Engine::Scene& scene, GlbNormalReconstructionMode mode, WeldRule weld = {},
                                 std::vector<NormalBuildStats>* statsOut = nullptr);
    /// Gives the renderer a mesh whose tangents are outline normals. False when it has no mesh.
    bool EnsureCharacterOutlineNormals(Engine::MeshRenderer& renderer);

    /// Mode Off without outline tangents, or a source that is no longer readable, gives the source itself.
    RebuiltMesh GetOrBuildNormalMesh(const MeshPointer& source, const NormalRecipe& recipe);

    /// Forgets renderers. They keep the mesh they show unless `restoreOriginal` is set.
    bool InvalidateRenderer(Engine::MeshRenderer& renderer, bool restoreOriginal = false);
    int InvalidateHierarchy(const Engine::SceneObject& root, bool restoreOriginals = false);
    /// Forgets destroyed renderers, then the copies of meshes that nothing holds any more. Returns how many went.
    int PruneDestroyedRenderersAndMeshes();
    /// Drops every copy of `source`, and returns how many there were. Renderers that show one keep it alive.
    int EvictSourceMesh(const Engine::Mesh& source);
    /// Forgets every copy and every renderer, but for the copies that renderers still show after mode Off (an inked
    /// body's, with its outline normals): those stay known with the meshes they were made from, or the next rebuild
    /// would take such a copy for the body's own mesh.
    void ClearCache();

    int CachedUniqueMeshCount() const { return static_cast<int>(_cache.size()); }
    int TrackedRendererCount() const { return static_cast<int>(_tracked.size()); }
    bool IsRendererTracked(const Engine::MeshRenderer& renderer) const { return FindTracked(renderer) != nullptr; }
    bool IsBuiltMesh(const Engine::Mesh& mesh) const;
    /// The mesh that the renderer shows a copy of, when it is one of these; else the one it shows.
    MeshPointer BaseMeshOf(const Engine::MeshRenderer& renderer) const;

private:
    struct CacheKey {
        GlbNormalReconstructionMode Mode;
        int CreaseTenthsDeg;
        bool RespectSubmeshes;
        bool IncludeOutlineTangents;

        bool operator==(const CacheKey&) const = default;
    };

    struct CacheEntry {
        std::weak_ptr<const Engine::Mesh> Source;
        CacheKey Key;
        RebuiltMesh Built;
    };

    struct Tracked {
        Engine::Handle<Engine::MeshRenderer> Renderer;
        MeshPointer BaseMesh;
    };

    const Tracked* FindTracked(const Engine::MeshRenderer& renderer) const;
    MeshPointer ResolveAndTrackOriginalMesh(Engine::MeshRenderer& renderer);
    bool Apply(Engine::MeshRenderer& renderer, NormalRecipe recipe, std::vector<NormalBuildStats>* statsOut);

    std::vector<CacheEntry> _cache;
    /// An address may be reused, so an entry counts only while its handle is alive.
    std::unordered_map<const Engine::MeshRenderer*, Tracked> _tracked;
};

} // namespace Tarnwick::VFX
