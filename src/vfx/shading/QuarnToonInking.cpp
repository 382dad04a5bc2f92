/*
 * Marks character bodies with the layer bit that the outline pass is given, and keeps the
 * outline's settings in one global shader vector. Candidates come from the caller's list or from
 * the whole hierarchy; Tag judges each afresh, sets or clears its bit and asks the normal builder
 * for outline normals. A model swap first clears old tags and has destroyed renderers forgotten,
 * and only then tags again.
 */
#include "vfx/shading/QuarnToonInking.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::VFX {
namespace {

using Engine::PropertyId;
using Engine::Renderer;

constexpr PropertyId PropToonInkParams{"_QuarnToonInkParams"};
constexpr PropertyId PropEnvSurfaceMask{"_EnvSurfaceMask"};
constexpr PropertyId PropWindSway{"_WindSway"};
constexpr PropertyId PropAlphaClip{"_AlphaClip"};
constexpr PropertyId PropAnimBobAmp{"_AnimBobAmp"};
constexpr PropertyId PropBiolumStrength{"_BiolumStrength"};

/// What hangs on a character without being its body.
constexpr std::array AuxiliaryNames{"Silhouette", "ContactShadow", "GroundIndicator",  "ShieldDome",
                                    "EliteAura",  "GloomMarker",   "BaronVoidFissure", "AuraVolume"};

// All limits must hold for one and the same material. The surface mask passes only around zero: 0
// is accepted, while -1 and 1 are not.
bool IsBodyMaterial(const std::shared_ptr<const Engine::Material>& material) {
    if (!material || material->ShaderName() != QuarnToonInking::StylizedLitShaderName) {
        return false;
    }
    const float surfaceMask = material->GetFloat(PropEnvSurfaceMask);
    return surfaceMask > -0.5f && surfaceMask < 0.1f && material->GetFloat(PropWindSway) < 0.1f &&
           material->GetFloat(PropAlphaClip) < 0.1f && material->GetFloat(PropAnimBobAmp) < 0.001f &&
           material->GetFloat(PropBiolumStrength) < 0.4f;
}

// Only bit 8 changes: a mask of 0x001 becomes 0x101 and goes back to 0x001, so the renderer's
// other layers survive.
void SetTagged(Renderer& renderer, bool tagged) {
    constexpr std::uint32_t Mask = QuarnToonInking::CharacterOutlineLayerMask;
    renderer.SetLayerMask(tagged ? renderer.LayerMask() | Mask : renderer.LayerMask() & ~Mask);
}

// An empty list means everything below the root, not nothing. The result is a copy, which
// RefreshCharacterHierarchy can thin out. A given list must hold no null pointers, since Tag
// dereferences each.
std::vector<Renderer*> Candidates(const Engine::SceneObject& root, QuarnToonInking::Renderers chosen) {
    return chosen.empty() ? root.GetComponentsInChildren<Renderer>() : std::vector(chosen.begin(), chosen.end());
}

} // namespace

QuarnToonInking::QuarnToonInking(Engine::RenderWorld& world, GlbGeometricNormalBuilder& normals)
    : _world(world), _normals(normals), _feature(world, CharacterOutlineLayerMask) {
    PushGlobalUniforms();
}

void QuarnToonInking::SetEnabled(bool enabled) {
    _enabled = enabled;
    _feature.SetEnabled(enabled);
    PushGlobalUniforms();
}

// Arguments left out go back to their defaults rather than keeping the present values: passing 5
// alone gives 3 pixels, an extrusion of 0.022 and full strength.
void QuarnToonInking::ConfigureTuning(float pixelsAt1080p, float maxWorldExtrusion, float inkStrength) {
    _pixelsAt1080p = Clamp(pixelsAt1080p, 0.25f, 3.0f);
    _maxWorldExtrusion = Clamp(maxWorldExtrusion, 0.005f, 0.06f);
    _inkStrength = Clamp01(inkStrength);
    PushGlobalUniforms();
}

bool QuarnToonInking::IsCharacterOutlineTagged(const Renderer& renderer) {
    return (renderer.LayerMask() & CharacterOutlineLayerMask) != 0;
}

bool QuarnToonInking::IsEligibleCharacterBodyRenderer(const Renderer& renderer) {
    const auto isInName = [&](std::string_view word) {
        return Text::ContainsIgnoreCase(renderer.Object().Name(), word);
    };
    // Names match by substring, so "Boss_ShieldDome_02" is out. One body material among several is
    // enough.
    return std::ranges::none_of(AuxiliaryNames, isInName) && std::ranges::any_of(renderer.Materials(), IsBodyMaterial);
}

int QuarnToonInking::ApplyToCharacterHierarchy(const Engine::SceneObject& root, Renderers bodyRenderers) {
    return Tag(Candidates(root, bodyRenderers));
}

int QuarnToonInking::UnregisterCharacterHierarchy(const Engine::SceneObject& root) {
    int cleared = 0;
    root.ForEachComponentInChildren<Renderer>([&cleared](Renderer& renderer) {
        cleared += IsCharacterOutlineTagged(renderer) ? 1 : 0;
        SetTagged(renderer, false);
    });
    return cleared;
}

int QuarnToonInking::RefreshCharacterHierarchy(const Engine::SceneObject& root,
                                               const Engine::SceneObject* outgoingVisualRoot, Renderers bodyRenderers) {
    std::vector<Renderer*> candidates = Candidates(root, bodyRenderers);
    if (outgoingVisualRoot != nullptr) {
        UnregisterCharacterHierarchy(*outgoingVisualRoot);
        _normals.InvalidateHierarchy(*outgoingVisualRoot);
        // The outgoing model may still hang below the root, and would otherwise be tagged again at
        // the end.
        std::erase_if(candidates,
                      [&](const Renderer* renderer) { return renderer->Object().IsWithin(*outgoingVisualRoot); });
    }
    // This also clears renderers that are not among the candidates, which Tag would not visit.
    UnregisterCharacterHierarchy(root);
    _normals.PruneDestroyedRenderersAndMeshes();
    return Tag(candidates);
}

int QuarnToonInking::RebuildHierarchy(const Engine::SceneObject& root) {
    _normals.InvalidateHierarchy(root);
    _normals.PruneDestroyedRenderersAndMeshes();
    // Mending comes before tagging, so that outline normals are asked for once the meshes are
    // mended.
    const int mended = _normals.ApplyToHierarchyIfEnabled(root);
    RefreshCharacterHierarchy(root);
    return mended;
}

void QuarnToonInking::PushGlobalUniforms() {
    _world.Globals.SetVector(PropToonInkParams,
                             {_pixelsAt1080p, _maxWorldExtrusion, _inkStrength, _enabled ? 1.0f : 0.0f});
}

int QuarnToonInking::Tag(Renderers candidates) {
    PushGlobalUniforms();
    int tagged = 0;
    for (Renderer* renderer : candidates) {
        const bool eligible = IsEligibleCharacterBodyRenderer(*renderer);
        // Runs for the ineligible too, which takes a stale tag off them.
        SetTagged(*renderer, eligible);
        if (eligible) {
            ++tagged;
            // Other kinds of renderer are tagged and counted all the same, without outline
            // normals.
            if (auto* meshRenderer = dynamic_cast<Engine::MeshRenderer*>(renderer)) {
                _normals.EnsureCharacterOutlineNormals(*meshRenderer);
            }
        }
    }
    return tagged;
}

} // namespace Tarnwick::VFX
