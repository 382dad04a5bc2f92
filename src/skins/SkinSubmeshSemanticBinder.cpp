/*
 * Decides for each material slot of a model which role it plays and how it is drawn, and puts
 * override materials in place. A slot flows from `InspectHierarchy` or `ClassifyRenderer` as a
 * primitive description through `BuildPlan` to `ResolveSingleSlot`, where a profile binding is
 * tried first and the naming rules second. A slot that neither matches stays unknown, keeps its
 * material and is reported by the plan. `ApplyResolvedMaterials` is the one step here that changes
 * a renderer.
 */
#include "skins/SkinSubmeshSemanticBinder.h"

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "skins/MaterialNames.h"

#include <algorithm>
#include <array>

namespace Tarnwick::Core::Skins::SkinSubmeshSemanticBinder {
namespace {

using Role = SkinSubmeshRole;

constexpr std::array IgnoredHelperRendererTokens{
    "Silhouette", "ZarnShadowVeil", "GroundIndicator", "ContactShadow", "MoveWake",
    "ShieldDome", "EliteAura",      "GloomMarker",     "AuraVolume",
};

// A queue from this value up counts as blended, whatever the blend state says.
constexpr int FirstBlendedQueue = 2900;
constexpr Engine::PropertyId Surface{"_Surface"};
constexpr Engine::PropertyId AlphaClip{"_AlphaClip"};

struct NamingRule {
    SkinSubmeshRole Role;
    std::array<std::string_view, 4> Patterns; ///< the first also names the rule
};

/// The first rule that matches wins.
constexpr auto NamingRules = std::to_array<NamingRule>({
    {Role::SkinFxOverlay, {"*Fx", "*_Fx*"}},
    {Role::RecallProp, {"Recall*", "*_Recall*"}},
    {Role::EyeActive, {"EyeDefault", "*EyeDefault*"}},
    {Role::EyeHidden, {"Eye*", "*Mat_Hidden*", "Hidden"}},
    {Role::UltForm, {"Ult", "*_Ult", "*Mat_Ult*"}},
    {Role::Shadow, {"Shadow", "*_Shadow", "*Mat_Shadow*"}},
    {Role::BodyAccessory, {"Bow", "*_Bow", "*Accessory*"}},
    {Role::Body, {"Body", "Body_*", "*_Body", "*Mat_Body*"}},
});

bool IsAnyOf(Role role, std::initializer_list<Role> roles) {
    return std::ranges::find(roles, role) != roles.end();
}

const NamingRule* FindNamingRule(std::string_view name) {
    const auto matches = [name](std::string_view pattern) {
        return !name.empty() && MatchesMaterialPattern(name, pattern);
    };
    // The order of the table matters: `EyeDefault` also fits the later `Eye*`, and would be hidden
    // if that rule came first.
    const auto rule = std::ranges::find_if(
        NamingRules, [&](const NamingRule& it) { return std::ranges::any_of(it.Patterns, matches); });
    return rule != NamingRules.end() ? &*rule : nullptr;
}

/// Ink needs a solid surface.
bool CanTakeInk(const ResolvedSubmeshSlot& slot) {
    return slot.SourceAlphaMode != SkinSourceAlphaMode::Blend && IsAnyOf(slot.Role, {Role::Body, Role::BodyAccessory});
}

void ApplyBinding(ResolvedSubmeshSlot& slot, const SkinSubmeshBinding& binding) {
    slot.IsKnown = true;
    // The role comes first, because `CanTakeInk` below reads it.
    slot.Role = binding.Role;
    slot.MatchedPattern = binding.SourceMaterialPattern;
    slot.OverrideMaterial = binding.OverrideMaterial;
    slot.IncludeInOccludedSilhouette = binding.IncludeInOccludedSilhouette;
    slot.IncludeInToonInking = binding.IncludeInToonInking && CanTakeInk(slot);
    slot.HiddenByDefault = binding.HiddenByDefault;
    // Adds to the flag and does not clear it: a slot whose source material is blended came in with
    // it set.
    slot.PreserveTransparency |=
        IsAnyOf(slot.Role, {Role::BodyAccessory, Role::EyeActive, Role::UltForm, Role::SkinFxOverlay});
}

// No override material is set here, so a slot matched by name keeps the material it has. A blended
// body is left without ink but still joins the silhouette, while a blended accessory gets neither.
void ApplyNamingRule(ResolvedSubmeshSlot& slot, const NamingRule& rule) {
    slot.IsKnown = true;
    slot.Role = rule.Role;
    slot.MatchedPattern = rule.Patterns.front();
    slot.IncludeInToonInking = CanTakeInk(slot);
    slot.IncludeInOccludedSilhouette = slot.Role == Role::Body || CanTakeInk(slot);
    slot.HiddenByDefault = IsAnyOf(slot.Role, {Role::RecallProp, Role::EyeHidden, Role::UltForm});
    // `ShadowFx` gets the overlay role from the `*Fx` pattern, yet it may be drawn opaque, unlike
    // other overlays.
    const bool mayBeOpaque = IsAnyOf(slot.Role, {Role::Body, Role::BodyAccessory, Role::Shadow}) ||
                             Text::EqualsIgnoreCase(slot.SourceMaterialName, "ShadowFx");
    slot.PreserveTransparency |= !mayBeOpaque;
}

} // namespace

bool IsAuxiliaryHelperRenderer(const Engine::Renderer& renderer) {
    using Kind = Engine::RendererKind;
    const Kind kind = renderer.Kind();
    // A token may stand anywhere in the object's name and in any case, so `Left_contactshadow2` is
    // a helper as well.
    return kind == Kind::Particles || kind == Kind::Trail || kind == Kind::Line ||
           std::ranges::any_of(IgnoredHelperRendererTokens, [&](std::string_view token) {
               return Text::ContainsIgnoreCase(renderer.Object().Name(), token);
           });
}

SkinSourceAlphaMode DetectMaterialAlphaMode(const Engine::Material* material) {
    if (material == nullptr) {
        return SkinSourceAlphaMode::Opaque;
    }
    // Any one of the three signs is enough, and blending beats clipping: a material in queue 3000
    // with `_AlphaClip` at 1 gives `Blend`, not `Mask`.
    if (material->Queue() >= FirstBlendedQueue || material->State().Blend != Engine::BlendMode::Opaque ||
        material->GetFloat(Surface) >= 0.5f) {
        return SkinSourceAlphaMode::Blend;
    }
    return material->GetFloat(AlphaClip) > 0.001f ? SkinSourceAlphaMode::Mask : SkinSourceAlphaMode::Opaque;
}

ResolvedSubmeshSlot ResolveSingleSlot(const SkinSourcePrimitiveInfo& primitive,
                                      const SkinVisualProfileSO* activeProfile,
                                      const SkinVisualProfileSO* fallbackProfile) {
    const std::string_view name = CleanMaterialName(primitive.SourceMaterialName);
    ResolvedSubmeshSlot slot{
        .SlotIndex = primitive.SlotIndex,
        .RendererName = primitive.RendererName,
        .SourceMaterialName = std::string(name),
        .SourceAlphaMode = primitive.AlphaMode,
        .PreserveTransparency = primitive.AlphaMode == SkinSourceAlphaMode::Blend,
    };
    const SkinSubmeshBinding* binding =
        activeProfile != nullptr ? activeProfile->TryMatchSubmeshBinding(name, fallbackProfile) : nullptr;
    if (binding != nullptr) {
        ApplyBinding(slot, *binding);
    } else if (const NamingRule* rule = FindNamingRule(name)) {
        ApplyNamingRule(slot, *rule);
    }
    return slot;
}

SkinSubmeshBindingPlan BuildPlan(std::span<const SkinSourcePrimitiveInfo> primitives,
                                 const SkinVisualProfileSO* activeProfile, const SkinVisualProfileSO* fallbackProfile) {
    SkinSubmeshBindingPlan plan;
    for (const SkinSourcePrimitiveInfo& primitive : primitives) {
        plan.AddSlot(ResolveSingleSlot(primitive, activeProfile, fallbackProfile));
    }
    return plan;
}

SkinSubmeshBindingPlan ClassifyRenderer(const Engine::Renderer& renderer, const SkinVisualProfileSO* activeProfile,
                                        const SkinVisualProfileSO* fallbackProfile) {
    std::vector<SkinSourcePrimitiveInfo> primitives;
    for (const MaterialRef& material : renderer.Materials()) {
        // The index is the count so far, so an empty material still takes its place and the later
        // indices match the renderer's own. It goes in with an empty name and as opaque.
        primitives.push_back({
            .SlotIndex = static_cast<int>(primitives.size()),
            .SourceMaterialName = material ? material->Name() : "",
            .AlphaMode = DetectMaterialAlphaMode(material.get()),
            .RendererName = renderer.Object().Name(),
        });
    }
    return BuildPlan(primitives, activeProfile, fallbackProfile);
}

SkinHierarchyInspection InspectHierarchy(const Engine::SceneObject& visualRoot,
                                         const SkinVisualProfileSO* activeProfile,
                                         const SkinVisualProfileSO* fallbackProfile) {
    SkinHierarchyInspection inspection;
    for (Engine::Renderer* renderer : visualRoot.GetComponentsInChildren<Engine::Renderer>()) {
        if (IsAuxiliaryHelperRenderer(*renderer)) {
            continue;
        }
        const SkinSubmeshBindingPlan plan = ClassifyRenderer(*renderer, activeProfile, fallbackProfile);
        auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer);
        // The first skinned renderer becomes the primary one and its name is not listed as
        // unknown, even if some of its slots are; those still reach `UnknownEntries` through the
        // merge. Any other renderer is listed when it has no slots or an unmatched one.
        if (skinned != nullptr && inspection.PrimarySkinnedRenderer == nullptr) {
            inspection.PrimarySkinnedRenderer = skinned;
        } else if (plan.Slots.empty() || plan.HasUnknowns()) {
            inspection.Plan.UnknownRendererNames.push_back(renderer->Object().Name());
        }
        inspection.Plan.MergePlan(plan);
    }
    return inspection;
}

// The plan must come from this renderer. `RendererName` is not compared, so a plan merged from
// several would put another renderer's material into the slot with the same index.
int ApplyResolvedMaterials(Engine::Renderer& renderer, const SkinSubmeshBindingPlan& plan, bool logUnknownWarnings) {
    if (renderer.Materials().empty()) {
        return 0; // nothing to dress, and nothing worth a warning
    }
    int changed = 0;
    for (const ResolvedSubmeshSlot& slot : plan.Slots) {
        const auto index = static_cast<std::size_t>(slot.SlotIndex);
        // A negative index turns into a huge one in the cast and fails the size check. A slot that
        // already has its override is skipped, so that a repeated call neither sets it again nor
        // counts it.
        if (slot.IsKnown && slot.OverrideMaterial && index < renderer.Materials().size() &&
            renderer.GetMaterial(index) != slot.OverrideMaterial) {
            renderer.SetMaterial(slot.OverrideMaterial, index);
            ++changed;
        }
    }
    if (logUnknownWarnings && plan.HasUnknowns()) {
        Log::Warning("{}", plan.FormatDiagnosticSummary("SkinSubmeshBinder:" + renderer.Object().Name()));
    }
    return changed;
}

} // namespace Tarnwick::Core::Skins::SkinSubmeshSemanticBinder
