#include "benchmark/ModelStaging.h"

#include "base/Text.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "vfx/shading/NormalReconstruction.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

using Engine::Renderer;
using Engine::SceneObject;

constexpr std::string_view Overlays[] = {"ShieldDome", "EliteAura", "GloomMarker"};
constexpr std::string_view Trimmings[] = {"ContactShadow", "Silhouette", "SocketPlinth", "GroundIndicator"};

bool NameContainsAny(const SceneObject& object, std::span<const std::string_view> words) {
    return std::ranges::any_of(words,
                               [&](std::string_view word) { return Text::ContainsIgnoreCase(object.Name(), word); });
}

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
            const bool isSearched = search == Engine::Search::IncludeInactive || object.IsActiveInHierarchy();
            if (isSearched && Text::StartsWithIgnoreCase(object.Name(), prefix)) {
                matches.push_back(&object);
            }
        });
    }
    return matches;
}

Bounds ComputeVisualBounds(const SceneObject& root) {
    constexpr float SmallestSizeSquared = 0.00001f;
    Bounds model;
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(Engine::Search::ActiveOnly)) {
        const SceneObject& part = renderer->Object();
        if (!renderer->IsEnabled() || NameContainsAny(part, Overlays) || NameContainsAny(part, Trimmings)) {
            continue;
        }
        if (const Bounds bounds = renderer->WorldBounds(); LengthSquared(bounds.Size()) >= SmallestSizeSquared) {
            model.Encapsulate(bounds);
        }
    }
    return model.IsEmpty() ? Bounds::FromCenterSize(root.GetTransform().Position() + Axis::Up, Vec3(2.0f)) : model;
}

void SetHierarchyRenderersEnabled(const SceneObject& root, bool enabled) {
    root.ForEachComponentInChildren<Renderer>([enabled](Renderer& renderer) { renderer.SetEnabled(enabled); });
}

void HideQaOverlayChildren(SceneObject& root) {
    ForEachObject(root, [](SceneObject& object) {
        if (NameContainsAny(object, Overlays)) {
            object.SetActive(false);
        }
    });
}

std::shared_ptr<const Engine::Mesh> FindFirstGlbMesh(const SceneObject& root) {
    for (const auto* skinned : root.GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) {
        if (skinned->GetMesh() && skinned->Object().Name().find("Silhouette") == std::string::npos) {
            return skinned->GetMesh();
        }
    }
    for (const auto* rigid : root.GetComponentsInChildren<Engine::MeshRenderer>()) {
        const auto& mesh = rigid->GetMesh();
        if (rigid->Kind() == Engine::RendererKind::Mesh && mesh && VFX::NeedsNormalReconstruction(*mesh)) {
            return mesh;
        }
    }
    return nullptr;
}

bool BrushHasAnyPropertyBlockForQa(const Engine::Scene& scene, std::string_view brushName) {
    const SceneObject* brush = scene.Find(brushName);
    return brush != nullptr &&
           std::ranges::any_of(brush->GetComponentsInChildren<Renderer>(), &Renderer::HasProperties);
}

} // namespace Tarnwick::Game
