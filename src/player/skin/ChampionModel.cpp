/*
 * Puts a skin's model on a champion and works out, slot by slot, which materials it should show. A
 * new model is spawned, placed and then inspected; one that already stands on the champion goes
 * straight to inspection. Inspection fills both plans while the slots still carry the materials
 * they are recognised by, and dressing then works from the stored plan alone. The silhouette is a
 * second renderer built from that same plan.
 */
#include "player/skin/ChampionModel.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "skins/SkinSubmeshSemanticBinder.h"
#include "skins/SkinVisualProfileSO.h"

#include <algorithm>

namespace Tarnwick::Player {
namespace {

using namespace Core::Skins;

constexpr float DefaultScale = 1.1f;
constexpr float DefaultHeightPerScale = 0.09f;

void Place(Engine::Transform& transform, const SkinRenderingConfig& config) {
    // Values at or below these thresholds count as unset, negative ones included. With neither
    // set, the scale is 1.1 and the height 1.1 * 0.09 = 0.099; a scale of 2 without an offset
    // gives a height of 0.18.
    const float scale = config.VisualScale > 0.01f ? config.VisualScale : DefaultScale;
    const float height = config.VisualYOffset > 0.0001f ? config.VisualYOffset : scale * DefaultHeightPerScale;
    transform.SetLocalPose(Axis::Up * height, NoRotation, Vec3(scale));
}

/// The material that draws nothing is borrowed from the binding that hides the crossed-out eyes.
MaterialRef FindHiddenMaterial(const SkinVisualProfileSO& active, const SkinVisualProfileSO* fallback) {
    // The fallback is asked only when the active profile has no such binding, or has one without
    // an override material.
    for (const SkinVisualProfileSO* profile : {&active, fallback}) {
        const SkinSubmeshBinding* binding = profile != nullptr ? profile->TryMatchLocalBinding("EyeCross") : nullptr;
        if (binding != nullptr && binding->OverrideMaterial) {
            return binding->OverrideMaterial;
        }
    }
    return nullptr;
}

void BuildSemanticOccludedSilhouette(const ChampionModel& model) {
    const MaterialRef silhouette = model.Profile->ResolveOccludedSilhouetteMaterial(model.FallbackProfile.get());
    const MaterialRef hidden = FindHiddenMaterial(*model.Profile, model.FallbackProfile.get());
    Engine::MaterialList materials;
    // The list needs one entry per slot, in slot order, because the copy draws the same mesh.
    // Unknown slots are hidden rather than left out, which would shift the ones after them.
    for (const ResolvedSubmeshSlot& slot : model.PrimaryPlan.Slots) {
        materials.push_back(slot.IsKnown && slot.IncludeInOccludedSilhouette ? silhouette : hidden);
    }
    // Without both materials, or with no slot to show, the champion simply gets no silhouette
    // object.
    if (!silhouette || !hidden || std::ranges::count(materials, silhouette) == 0) {
        return;
    }

    const Engine::SkinnedMeshRenderer& primary = *model.PrimaryRenderer;
    const Engine::Transform& pose = primary.GetTransform();
    // The copy is a sibling with the same local pose, and takes the primary's mesh and bones, so
    // that both are posed by one skeleton.
    Engine::SceneObject& object = primary.Object().Parent()->CreateChild(std::string(ChampionModel::SilhouetteName));
    object.GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
    auto& renderer = object.AddComponent<Engine::SkinnedMeshRenderer>(primary.GetMesh(), primary.Bones());
    renderer.SetMaterials(std::move(materials));
    renderer.SetCastsShadows(false);
    renderer.SetReceivesShadows(false);
}

} // namespace

Engine::SceneObject& ChampionModel::FindRoot(Engine::SceneObject& champion) {
    Engine::SceneObject* root = champion.FindChild(ObjectName);
    return root != nullptr ? *root : champion;
}

ChampionModel ChampionModel::Instantiate(Engine::SceneObject& champion, VisualProfileRef profile,
                                         VisualProfileRef fallback) {
    Engine::SceneObject& root =
        champion.GetScene().Instantiate(*profile->ResolveVisualModel(fallback.get()), &champion);
    root.SetName(std::string(ObjectName));
    Place(root.GetTransform(), profile->RenderingConfig);
    return Inspect(root, std::move(profile), std::move(fallback));
}

ChampionModel ChampionModel::Inspect(Engine::SceneObject& root, VisualProfileRef profile, VisualProfileRef fallback) {
    auto [plan, primary] = SkinSubmeshSemanticBinder::InspectHierarchy(root, profile.get(), fallback.get());
    ChampionModel model{.Root = root, .PrimaryRenderer = primary, .Plan = std::move(plan)};
    if (primary != nullptr) {
        // Classification reads both profiles, so they are moved into the model only afterwards.
        model.PrimaryPlan = SkinSubmeshSemanticBinder::ClassifyRenderer(*primary, profile.get(), fallback.get());
    }
    model.Profile = std::move(profile);
    model.FallbackProfile = std::move(fallback);
    return model;
}

void ChampionModel::Dress() const {
    // A model inspected without a profile, or one with no skinned renderer, keeps the materials it
    // came with.
    if (!PrimaryRenderer || !Profile) {
        return;
    }
    SkinSubmeshSemanticBinder::ApplyResolvedMaterials(*PrimaryRenderer, PrimaryPlan);
    if (Profile->RenderingConfig.EnableOccludedSilhouette) {
        BuildSemanticOccludedSilhouette(*this);
    }
}

} // namespace Tarnwick::Player
