/*
 * Changes which objects cast shadows, adds optional contact shadows and a reflection probe, and
 * counts the casters that result. The casting experiment works in two passes, first over small
 * props in the whole scene and then over the meshes of the map, where one mode asks a separate
 * rule about each mesh. The additions are ordinary scene objects and nothing here removes them.
 * The audit only reads, so it has to run after the changes it is to count.
 */
#include "benchmark/plain/ShadowExperiments.h"

#include "base/Log.h"
#include "base/Text.h"
#include "benchmark/plain/PerfReport.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

using Engine::MeshRenderer;
using Engine::PropertyId;
using Engine::Renderer;
using Engine::SceneObject;

constexpr float ShortestCaster = 2.5f;
// Measured along each axis from the world's origin, so the area is a square and not a circle.
constexpr float CasterReach = 125.0f;
// Parts of material names, found anywhere in the name and in either case: "bk_" also matches
// "Map_BK_Hill".
constexpr std::string_view NonCasterMaterials[] = {
    "grnd_terrain", "pally_platform", "base_north_platform", "mage_spawn_pad", "periph_", "bk_", "horizon", "foliage",
    "grass",        "flower"};
constexpr const char* DiscName = "ContactShadowDisc";

// A cone may consist of several objects, so the name is looked for on the object, its parent and
// its root. The parent can be null, which the test counts as no match.
bool IsSmallProp(SceneObject& object) {
    const auto isCone = [](const SceneObject* candidate) {
        return candidate != nullptr && Text::ContainsIgnoreCase(candidate->Name(), "BlastCone");
    };
    return object.Name() == "GroundIndicator" || object.Name() == "BlueFountain_ShopRing" || isCone(&object) ||
           isCone(object.Parent()) || isCone(&object.Root());
}

// An empty material slot counts as no match, so it does not by itself stop a mesh from casting.
bool IsNonCasterMaterial(const std::shared_ptr<const Engine::Material>& material) {
    return material && std::ranges::any_of(NonCasterMaterials, [&](std::string_view word) {
               return Text::ContainsIgnoreCase(material->Name(), word);
           });
}

// Prefers the shipped material and builds one from the shader only if that does not load. The
// result is null when both fail, so the caller must check it.
std::shared_ptr<const Engine::Material> LoadDiscMaterial(Engine::AssetStore& assets) {
    if (auto shipped = assets.Load<Engine::Material>("VFX/Mat_UnitContactShadow")) {
        return shipped;
    }
    const auto material = Engine::Material::Create(assets, "Tarnwick/UnitContactShadow");
    if (material) {
        material->SetColor(PropertyId{"_ShadowColor"}, {0.04f, 0.07f, 0.13f, 0.42f});
        material->SetFloat(PropertyId{"_Falloff"}, 3.2f);
        material->SetFloat(PropertyId{"_CoreBoost"}, 0.22f);
        material->SetQueue(2935);
    }
    return material;
}

// The larger kind is tested first, so a name with both words gets 2.45. The search minds upper and
// lower case, and a name with neither word gets 1.56.
float DiscDiameterOf(const std::string& enemyName) {
    if (enemyName.find("SuperMinion") != std::string::npos) {
        return 2.45f;
    }
    return enemyName.find("Caster") != std::string::npos ? 1.42f : 1.56f;
}

void AttachContactShadowQuad(SceneObject& unit, const std::shared_ptr<const Engine::Material>& material, float diameter,
                             float yOffset) {
    // The child's name marks a unit that already has its disc, so a second call does not stack
    // another one.
    if (unit.FindChild(DiscName) != nullptr) {
        return;
    }
    SceneObject& disc = unit.CreateChild(DiscName);
    // The quarter turn about x lays the quad flat. The small offset lifts it off the unit's base,
    // where it would otherwise flicker against level ground. Being a child, the disc follows the
    // unit by itself.
    disc.GetTransform().SetLocalPose(Axis::Up * yOffset, Euler(90.0f, 0.0f, 0.0f), {diameter, diameter, 1.0f});
    auto& renderer = disc.AddComponent<MeshRenderer>(
        PrimitiveMesh(unit.GetScene().GetContext().Assets, Engine::Primitive::Quad), material);
    // Keeps the disc out of the shadow map and, with that, out of the caster audit.
    renderer.SetCastsShadows(false);
    renderer.SetReceivesShadows(false);
}

struct CasterTally {
    int Renderers = 0;
    std::int64_t Triangles = 0;

    void Add(const Renderer& renderer) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
        ++Renderers;
        // Counts triangles per renderer: three renderers sharing a mesh of 500 add 1500. A
        // renderer of another kind, or one without a mesh, still counts as a renderer but adds no
        // triangles.
        Triangles += meshRenderer != nullptr && meshRenderer->GetMesh() ? meshRenderer->GetMesh()->TriangleCount() : 0;
    }
};

} // namespace

// "all_env" makes every map mesh found cast, "selective_env" only those that pass the rule below,
// and "pruned" none. The last two also silence the small props. Any other mode, an empty one
// included, changes nothing.
void ApplyShadowCastingExperiment(const Engine::Scene& scene, std::string_view mode) {
    const bool castsAll = mode == "all_env";
    const bool isSelective = mode == "selective_env";
    if (!castsAll && !isSelective && mode != "pruned") {
        return;
    }
    if (!castsAll) {
        // Inactive props are included, so that one which is switched on later does not bring its
        // shadow back.
        for (Renderer* renderer : scene.FindComponents<Renderer>(Engine::Search::IncludeInactive)) {
            if (IsSmallProp(renderer->Object())) {
                renderer->SetCastsShadows(false);
            }
        }
    }
    const SceneObject* map = scene.Find("QuarnmoorMap");
    if (map == nullptr) {
        return;
    }
    const std::vector<MeshRenderer*> meshes = map->GetComponentsInChildren<MeshRenderer>();
    for (MeshRenderer* mesh : meshes) {
        // Sets the flag either way, so for a mesh of the map this pass has the last word over the
        // one before.
        mesh->SetCastsShadows(castsAll || (isSelective && ShouldQuarnEnvironmentMeshCastShadow(*mesh)));
    }
    Log::Info("[QuarnBenchmark] ShadowCastMode='{}': enabled {}/{} Quarn environment meshes.", mode,
              std::ranges::count_if(meshes, &Renderer::CastsShadows), meshes.size());
}

// All conditions must hold: tall enough, centre within reach, at least one material and none from
// the list. A wall 3 high at x 100, z -120 passes; at z -130 it is too far out, and at a height of
// 2.4 it is too low.
bool ShouldQuarnEnvironmentMeshCastShadow(const MeshRenderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    const bool isNear = std::abs(bounds.Center().x) <= CasterReach && std::abs(bounds.Center().z) <= CasterReach;
    return bounds.Size().y >= ShortestCaster && isNear && !renderer.Materials().empty() &&
           std::ranges::none_of(renderer.Materials(), IsNonCasterMaterial);
}

void SpawnBenchmarkContactShadows(SceneObject& champion, std::span<SceneObject* const> enemies) {
    const auto material = LoadDiscMaterial(champion.GetScene().GetContext().Assets);
    if (!material) {
        Log::Error("[QuarnBenchmark] Missing Tarnwick/UnitContactShadow shader!");
        return;
    }
    // The champion's disc lies slightly lower than those of the enemies, so on level ground
    // overlapping discs do not share a plane. All of them share one material.
    AttachContactShadowQuad(champion, material, 1.8f, 0.018f);
    for (SceneObject* enemy : enemies) {
        AttachContactShadowQuad(*enemy, material, DiscDiameterOf(enemy->Name()), 0.022f);
    }
}

// Does not look for an earlier probe, so each call adds one. The caller lets a few frames pass
// before it measures.
void AddTestReflectionProbe(Engine::Scene& scene) {
    SceneObject& object = scene.CreateObject("Stage4_StaticReflectionProbe");
    object.GetTransform().SetPosition({0.0f, 4.5f, 0.0f});
    auto& probe = object.AddComponent<Engine::ReflectionProbe>();
    probe.Resolution = 256;
    probe.BoxSize = {88.0f, 32.0f, 88.0f};
    probe.FarClip = 120.0f;
    probe.Intensity = 1.0f;
}

void AuditActiveShadowCasters(const Engine::Scene& scene, PerfReport& report) {
    // Two tallies from one walk: casters in general, and those whose renderer is also enabled. One
    // that is switched off adds to the first only.
    CasterTally all;
    CasterTally enabled;
    for (const Renderer* renderer : scene.FindComponents<Renderer>()) {
        if (!renderer->CastsShadows()) {
            continue;
        }
        all.Add(*renderer);
        if (renderer->IsEnabled()) {
            enabled.Add(*renderer);
        }
    }
    report.sceneShadowCasterRenderers = all.Renderers;
    report.sceneShadowCasterTriangles = ToInt(static_cast<double>(all.Triangles));
    report.enabledShadowCasterRenderers = enabled.Renderers;
    report.enabledShadowCasterTriangles = ToInt(static_cast<double>(enabled.Triangles));
    Log::Info("[QuarnBenchmark] ShadowCasterAudit: scene={} ({} tris), enabledOnShotA={} ({} tris)", all.Renderers,
              all.Triangles, enabled.Renderers, enabled.Triangles);
}

} // namespace Tarnwick::Game
