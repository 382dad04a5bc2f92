/*
 * Finds models in a scene, measures the box around what they draw, and switches parts of them off
 * for staging captures. Object names decide what belongs to a model: both measuring paths leave
 * out the parts matched by the two word lists, while hiding uses the first list alone. The
 * champion is measured by skinning his vertices on the CPU, and falls back to the renderers' own
 * boxes when that finds nothing. No result is cached, so a box holds only for the pose and the
 * active parts at the time of the call.
 */
#include "benchmark/ModelStaging.h"

#include "base/Text.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/PropertyId.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "player/skin/ChampionModel.h"
#include "vfx/shading/GlbGeometricNormalBuilder.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

using Engine::Renderer;
using Engine::SceneObject;

// Left out of measurements, and also what HideQaOverlayChildren switches off. A word may stand
// anywhere in the name, so "EliteAura_2" matches too.
constexpr std::string_view Overlays[] = {"ShieldDome", "EliteAura", "GloomMarker"};
// Left out of measurements only; hiding does not touch these.
constexpr std::string_view Trimmings[] = {"ContactShadow", "Silhouette", "SocketPlinth", "GroundIndicator"};

bool NameContainsAny(const SceneObject& object, std::span<const std::string_view> words) {
    return std::ranges::any_of(words,
                               [&](std::string_view word) { return Text::ContainsIgnoreCase(object.Name(), word); });
}

constexpr std::string_view BlastConePrefix = "BlastCone_";

/// A prop is named for its index. The parts of its model share the prefix ("BlastCone_Mesh"), and are not props.
bool IsBlastCone(const SceneObject& object) {
    // The name must already be known to start with the prefix, since substr throws on a shorter
    // one. "BlastCone_12" leaves "12" and passes; "BlastCone_Mesh" and a bare "BlastCone_" both
    // fail.
    const std::string_view index = std::string_view(object.Name()).substr(BlastConePrefix.size());
    return !index.empty() && std::ranges::all_of(index, [](char digit) { return digit >= '0' && digit <= '9'; });
}

// Goes depth first, each parent before its children, which gives the searches their order. It
// tests nothing itself, so filtering is up to the visitor.
void ForEachObject(SceneObject& object, const auto& visit) {
    visit(object);
    for (SceneObject* child : object.Children()) {
        ForEachObject(*child, visit);
    }
}

} // namespace

std::vector<SceneObject*> FindObjectsStartingWith(const Engine::Scene& scene, std::string_view prefix,
                                                  Engine::Search search) {
    std::vector<SceneObject*> matches;
    for (SceneObject* root : scene.Roots()) {
        ForEachObject(*root, [&](SceneObject& object) {
            // An inactive object does not end the walk; its children are still visited and tested
            // one by one.
            const bool isSearched = search == Engine::Search::IncludeInactive || object.IsActiveInHierarchy();
            if (isSearched && Text::StartsWithIgnoreCase(object.Name(), prefix)) {
                matches.push_back(&object);
            }
        });
    }
    return matches;
}

std::vector<SceneObject*> FindBlastCones(const Engine::Scene& scene) {
    std::vector<SceneObject*> cones = FindObjectsStartingWith(scene, BlastConePrefix);
    // The search ignores case and IsBlastCone looks only past the prefix, so "blastcone_3" stays
    // in the list.
    std::erase_if(cones, [](const SceneObject* object) { return !IsBlastCone(*object); });
    return cones;
}

Bounds ComputeVisualBounds(const SceneObject& root) {
    // Compared with a squared diagonal, so boxes less than about 0.003 across are dropped.
    constexpr float SmallestSizeSquared = 0.00001f;
    Bounds model;
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(Engine::Search::ActiveOnly)) {
        const SceneObject& part = renderer->Object();
        if (!renderer->IsEnabled() || NameContainsAny(part, Overlays) || NameContainsAny(part, Trimmings)) {
            continue;
        }
        // A box of almost no size shows nothing, yet its position would still stretch the result
        // towards it.
        if (const Bounds bounds = renderer->WorldBounds(); LengthSquared(bounds.Size()) >= SmallestSizeSquared) {
            model.Encapsulate(bounds);
        }
    }
    // The centre is one unit above the root and each side is two long, so a root at height 3 gives
    // a box from 3 to 5.
    return model.IsEmpty() ? Bounds::FromCenterSize(root.GetTransform().Position() + Axis::Up, Vec3(2.0f)) : model;
}

/// An empty slot, or one whose colour is wholly see-through (as the champion's other forms are until they are called
/// up), draws nothing.
bool DrawsSlot(const Renderer& renderer, int slot) {
    if (renderer.GetMaterial(static_cast<std::size_t>(slot)) == nullptr) {
        return false;
    }
    // The slot's own colour goes before the renderer's. With neither set the slot counts as drawn,
    // whatever colour its material has.
    std::optional<Color> colour = renderer.SlotProperties(static_cast<std::size_t>(slot)).GetColor(Engine::BaseColorId);
    if (!colour) {
        colour = renderer.Properties().GetColor(Engine::BaseColorId);
    }
    constexpr float SeeThrough = 0.01f;
    return !colour || colour->A > SeeThrough;
}

Bounds PosedBounds(const Renderer& renderer) {
    // The cast is unchecked, so the test of the kind has to come first.
    const auto* skinned = renderer.Kind() == Engine::RendererKind::SkinnedMesh
                              ? static_cast<const Engine::SkinnedMeshRenderer*>(&renderer)
                              : nullptr;
    const std::shared_ptr<const Engine::Mesh> mesh = skinned != nullptr ? skinned->GetMesh() : nullptr;
    // Rigid renderers end up here as well, since their mesh was left null above. Skinning needs
    // both bone weights and vertex data that the CPU can read.
    if (mesh == nullptr || mesh->BonesPerVertex() == 0 || !mesh->IsReadable()) {
        return renderer.WorldBounds();
    }
    const Engine::MeshData& data = mesh->Data();
    // The matrices are worked out once per bone, because many vertices share them.
    std::vector<Mat4> skin(data.BindPoses.size());
    for (std::size_t bone = 0; bone < skin.size(); ++bone) {
        skin[bone] = skinned->SkinMatrix(bone);
    }
    Bounds bounds;
    for (int slot = 0; slot < mesh->SubMeshCount(); ++slot) {
        if (!DrawsSlot(renderer, slot)) {
            continue;
        }
        // Going through the indices of drawn slots leaves out vertices that only hidden slots use.
        // A vertex shared by several triangles is skinned again each time, which does not change
        // the box.
        for (const std::uint32_t vertex : mesh->SubMeshIndices(slot)) {
            const Vec4 rest(data.Positions[vertex], 1.0f);
            Vec3 posed{};
            for (int joint = 0; joint < mesh->BonesPerVertex(); ++joint) {
                // The sum is not divided by the total weight, so the weights of a vertex must add
                // up to one. Weights of 0.75 and 0.25 on joints that put it at x = 2 and x = 6
                // give 1.5 + 1.5 = 3.
                if (const float weight = data.Weights[vertex][joint]; weight > 0.0f) {
                    posed += Vec3(skin[data.Joints[vertex][joint]] * rest) * weight;
                }
            }
            bounds.Encapsulate(posed);
        }
    }
    // Still empty when no slot draws, so callers have to check for that.
    return bounds;
}

Bounds ChampionModelBounds(const SceneObject& champion) {
    const SceneObject* model = champion.FindChild(Player::ChampionModel::ObjectName);
    const SceneObject& root = model != nullptr ? *model : champion;
    Bounds bounds;
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(Engine::Search::ActiveOnly)) {
        if (renderer->IsEnabled() && !NameContainsAny(renderer->Object(), Trimmings) &&
            !NameContainsAny(renderer->Object(), Overlays)) {
            if (const Bounds posed = PosedBounds(*renderer); !posed.IsEmpty()) {
                bounds.Encapsulate(posed);
            }
        }
    }
    // The fallback starts from the champion rather than his model, and has a default box of its
    // own when nothing shows there either.
    return bounds.IsEmpty() ? ComputeVisualBounds(champion) : bounds;
}

// Earlier states are not remembered: enabling also turns on renderers that were off before a
// matching call to disable them.
void SetHierarchyRenderersEnabled(const SceneObject& root, bool enabled) {
    root.ForEachComponentInChildren<Renderer>([enabled](Renderer& renderer) { renderer.SetEnabled(enabled); });
}

void HideQaOverlayChildren(SceneObject& root) {
    ForEachObject(root, [](SceneObject& object) {
        if (NameContainsAny(object, Overlays)) {
            // Takes the object's whole subtree out of view, and nothing here switches it back on.
            object.SetActive(false);
        }
    });
}

std::shared_ptr<const Engine::Mesh> FindFirstGlbMesh(const SceneObject& root,
                                                     const VFX::GlbGeometricNormalBuilder& normals) {
    for (const auto* skinned : root.GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) {
        // The first skinned mesh that is no silhouette wins at once, whether or not its normals
        // need rebuilding. Unlike the word lists above, this match depends on case.
        if (skinned->GetMesh() && skinned->Object().Name().find("Silhouette") == std::string::npos) {
            return normals.BaseMeshOf(*skinned);
        }
    }
    for (const auto* rigid : root.GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (rigid->Kind() != Engine::RendererKind::Mesh || !rigid->GetMesh()) {
            continue;
        }
        if (std::shared_ptr<const Engine::Mesh> mesh = normals.BaseMeshOf(*rigid);
            VFX::NeedsNormalReconstruction(*mesh)) {
            return mesh;
        }
    }
    return nullptr;
}

bool BrushHasAnyPropertyBlockForQa(const Engine::Scene& scene, std::string_view brushName) {
    // A brush that is not found also gives false, so false alone does not prove that the brush is
    // there and undimmed.
    const SceneObject* brush = scene.Find(brushName);
    return brush != nullptr &&
           std::ranges::any_of(brush->GetComponentsInChildren<Renderer>(), &Renderer::HasProperties);
}

} // namespace Tarnwick::Game
