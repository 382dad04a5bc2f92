#pragma once

#include "base/Record.h"
#include "core/ArtBible.h"
#include "skins/SkinAssetTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Core::Skins {

/// What a material slot of the champion's model shows.
enum class SkinSubmeshRole {
    Body,
    BodyAccessory,
    Shadow, ///< the companion
    EyeActive,
    EyeHidden,
    UltForm,
    SkinFxOverlay,
    RecallProp,
};

constexpr auto EnumNames(SkinSubmeshRole) {
    return std::array{"Body",      "BodyAccessory", "Shadow",        "EyeActive",
                      "EyeHidden", "UltForm",       "SkinFxOverlay", "RecallProp"};
}

struct SkinSubmeshBinding {
    std::string SourceMaterialPattern = {}; ///< a material's name, with a `*` at either end or both if wanted
    SkinSubmeshRole Role = SkinSubmeshRole::Body;
    MaterialRef OverrideMaterial = {}; ///< takes the place of the model's own
    bool IncludeInOccludedSilhouette = false;
    bool IncludeInToonInking = false;
    bool HiddenByDefault = false; ///< only informs: it takes an invisible override to hide a slot

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, SourceMaterialPattern, Role, OverrideMaterial, IncludeInOccludedSilhouette,
                        IncludeInToonInking, HiddenByDefault);
    }
};

struct SkinShaderColorParameter {
    std::string PropertyName = {};
    Color Value = Colors::Clear;

    void Fields(auto& field) { TARNWICK_FIELDS(field, PropertyName, Value); }
};

struct SkinShaderFloatParameter {
    std::string PropertyName = {};
    float Value = 0.0f;

    void Fields(auto& field) { TARNWICK_FIELDS(field, PropertyName, Value); }
};

struct SkinClipAlias {
    std::string CanonicalClipName = {};
    std::string SkinClipName = {};

    void Fields(auto& field) { TARNWICK_FIELDS(field, CanonicalClipName, SkinClipName); }
};

/// Starts as the baseline's.
struct SkinAnimationConfig {
    bool NormalizeAnmSuffix = false;
    std::vector<SkinClipAlias> ClipAliases = {};
    bool HasCustomRecallClip = false;
    std::string RecallClipName = "Recall";

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, NormalizeAnmSuffix, ClipAliases, HasCustomRecallClip, RecallClipName);
    }
};

/// Starts as the baseline's.
struct SkinRenderingConfig {
    float VisualScale = 1.1f;
    float VisualYOffset = 0.099f; ///< metres
    bool EligibleForToonInking = true;
    bool EnableOccludedSilhouette = true;
    bool EnableShadowPresenceRig = true;
    bool EnableContactShadow = true;
    int StencilRef = 4; ///< of the silhouette
    Color BodyRestingBaseColor{1.05f, 1.05f, 1.06f, 1.0f};
    Color BodyRestingRimColor{0.62f, 0.64f, 0.78f, 1.0f};
    float BodyRestingRimStrength = 0.08f;
    Color BodyStealthBaseColor{0.62f, 0.72f, 0.88f, 1.0f};
    Color BodyStealthRimColor{0.28f, 0.86f, 0.72f, 1.0f};
    float BodyStealthRimStrength = 0.42f;
    Color ShadowRestingRimColor{0.42f, 0.24f, 0.82f, 1.0f};
    Color ShadowDoomRimColor{0.22f, 0.91f, 1.0f, 1.0f};
    Color EyeRestingColor{1.38f, 1.68f, 2.4f, 1.0f};
    Color EyeDoomColor{0.65f, 2.25f, 2.55f, 1.0f};
    Color UltActiveTintColor{0.68f, 0.34f, 1.0f, 0.85f};
    Color MoveWakeInkColor{0.03f, 0.015f, 0.07f, 0.85f};
    Color MoveWakeGlowColor = ArtBible::ShadowPurple;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, VisualScale, VisualYOffset, EligibleForToonInking, EnableOccludedSilhouette,
                        EnableShadowPresenceRig, EnableContactShadow, StencilRef, BodyRestingBaseColor,
                        BodyRestingRimColor, BodyRestingRimStrength, BodyStealthBaseColor, BodyStealthRimColor,
                        BodyStealthRimStrength, ShadowRestingRimColor, ShadowDoomRimColor, EyeRestingColor,
                        EyeDoomColor, UltActiveTintColor, MoveWakeInkColor, MoveWakeGlowColor);
    }
};

/// A skin's model and how it is dressed. `fallback` is the baseline's profile and may be null.
struct SkinVisualProfileSO {
    TemplateRef CharacterTemplate = {};
    TemplateRef VisualModelAsset = {};
    std::vector<SkinSubmeshBinding> SubmeshBindings = {};
    MaterialRef OccludedSilhouetteMaterial = {};
    MaterialRef GroundRingMaterial = {};
    MaterialRef ShadowWispMaterial = {};
    MaterialRef ContactShadowMaterial = {};
    std::vector<SkinShaderColorParameter> BodyColorOverrides = {};
    std::vector<SkinShaderFloatParameter> BodyFloatOverrides = {};
    std::vector<SkinShaderColorParameter> ShadowColorOverrides = {};
    std::vector<SkinShaderFloatParameter> ShadowFloatOverrides = {};
    SkinAnimationConfig AnimationConfig = {};
    SkinRenderingConfig RenderingConfig = {};

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, CharacterTemplate, VisualModelAsset, SubmeshBindings, OccludedSilhouetteMaterial,
                        GroundRingMaterial, ShadowWispMaterial, ContactShadowMaterial, BodyColorOverrides,
                        BodyFloatOverrides, ShadowColorOverrides, ShadowFloatOverrides, AnimationConfig,
                        RenderingConfig);
    }

    /// A profile that names no model of its own is not usable.
    bool HasModel() const { return VisualModelAsset || CharacterTemplate; }

    TemplateRef ResolveVisualModel(const SkinVisualProfileSO* fallback) const;
    TemplateRef ResolveCharacterTemplate(const SkinVisualProfileSO* fallback) const;
    MaterialRef ResolveOccludedSilhouetteMaterial(const SkinVisualProfileSO* fallback) const;
    MaterialRef ResolveGroundRingMaterial(const SkinVisualProfileSO* fallback) const;
    MaterialRef ResolveShadowWispMaterial(const SkinVisualProfileSO* fallback) const;
    MaterialRef ResolveContactShadowMaterial(const SkinVisualProfileSO* fallback) const;

    /// The binding for the cleaned name, here or else in the fallback; null without one.
    const SkinSubmeshBinding* TryMatchSubmeshBinding(std::string_view sourceMaterialName,
                                                     const SkinVisualProfileSO* fallback) const;
    /// Ignores case. An exact pattern wins over every wildcard, and otherwise the first wins.
    const SkinSubmeshBinding* TryMatchLocalBinding(std::string_view sourceMaterialName) const;

    /// What this skin's model calls the clip: an alias, or else the argument itself.
    std::string_view ResolveClipAlias(std::string_view canonicalClipName) const;
};

} // namespace Tarnwick::Core::Skins
