#pragma once

#include "engine/scene/Handle.h"
#include "skins/SkinAssetTypes.h"
#include "skins/SkinSubmeshBindingPlan.h"

#include <string_view>

namespace Tarnwick::Engine {
class SceneObject;
class SkinnedMeshRenderer;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

/// A skin's model on a champion, and what its material slots show. Slots are told apart by their materials' names,
/// which dressing replaces, so a model is inspected once and the result passed around.
struct ChampionModel {
    /// Of the champion's child that holds the model.
    static constexpr std::string_view ObjectName = "ZarnVisual";
    static constexpr std::string_view SilhouetteName = "ZarnSilhouetteMesh";

    Engine::Handle<Engine::SceneObject> Root = {};
    Engine::Handle<Engine::SkinnedMeshRenderer> PrimaryRenderer = {}; ///< the first; the only one that takes looks
    Core::Skins::VisualProfileRef Profile = {};
    Core::Skins::VisualProfileRef FallbackProfile = {};
    Core::Skins::SkinSubmeshBindingPlan Plan = {};        ///< of all its renderers
    Core::Skins::SkinSubmeshBindingPlan PrimaryPlan = {}; ///< of the primary one, slot for slot

    /// The champion's model object; without one, the champion itself.
    static Engine::SceneObject& FindRoot(Engine::SceneObject& champion);

    /// Adds the profile's model to the champion, placed as the profile says. One of the profiles must have a model.
    static ChampionModel Instantiate(Engine::SceneObject& champion, Core::Skins::VisualProfileRef profile,
                                     Core::Skins::VisualProfileRef fallback);
    /// Either profile may be null.
    static ChampionModel Inspect(Engine::SceneObject& root, Core::Skins::VisualProfileRef profile = nullptr,
                                 Core::Skins::VisualProfileRef fallback = nullptr);

    /// Puts the profile's materials in place, and adds the silhouette that shows through scenery.
    void Dress() const;
};

} // namespace Tarnwick::Player
