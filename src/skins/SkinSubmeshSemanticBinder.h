#pragma once

#include "skins/SkinSubmeshBindingPlan.h"

#include <span>

namespace Tarnwick::Engine {
class Renderer;
class SceneObject;
class SkinnedMeshRenderer;
} // namespace Tarnwick::Engine

namespace Tarnwick::Core::Skins {

struct SkinHierarchyInspection {
    SkinSubmeshBindingPlan Plan = {};
    Engine::SkinnedMeshRenderer* PrimarySkinnedRenderer = nullptr; ///< the first; null when there is none
};

/// Works out what each material slot of a model shows: by the skin's bindings, else by the built-in naming rules.
/// Either profile may be null; the fallback is the baseline's, and is consulted only when there is an active one.
namespace SkinSubmeshSemanticBinder {

/// Effects, rings, veils and the like hang on the champion but are no part of the model.
bool IsAuxiliaryHelperRenderer(const Engine::Renderer& renderer);
SkinSourceAlphaMode DetectMaterialAlphaMode(const Engine::Material* material);

ResolvedSubmeshSlot ResolveSingleSlot(const SkinSourcePrimitiveInfo& primitive,
                                      const SkinVisualProfileSO* activeProfile = nullptr,
                                      const SkinVisualProfileSO* fallbackProfile = nullptr);
SkinSubmeshBindingPlan BuildPlan(std::span<const SkinSourcePrimitiveInfo> primitives,
                                 const SkinVisualProfileSO* activeProfile = nullptr,
                                 const SkinVisualProfileSO* fallbackProfile = nullptr);
/// One slot for each of the renderer's materials, in order.
SkinSubmeshBindingPlan ClassifyRenderer(const Engine::Renderer& renderer,
                                        const SkinVisualProfileSO* activeProfile = nullptr,
                                        const SkinVisualProfileSO* fallbackProfile = nullptr);
/// Covers every renderer of the model, inactive ones too.
SkinHierarchyInspection InspectHierarchy(const Engine::SceneObject& visualRoot,
                                         const SkinVisualProfileSO* activeProfile = nullptr,
                                         const SkinVisualProfileSO* fallbackProfile = nullptr);

/// Puts the plan's override materials in place, and returns how many slots that changed.
int ApplyResolvedMaterials(Engine::Renderer& renderer, const SkinSubmeshBindingPlan& plan,
                           bool logUnknownWarnings = true);

} // namespace SkinSubmeshSemanticBinder

} // namespace Tarnwick::Core::Skins
