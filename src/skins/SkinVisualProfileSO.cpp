/*
 * Answers what a skin's model uses for its assets, material slots and animation clips. The asset
 * getters just name a field and leave the choice between profile and baseline to OwnOrBaseline.
 * Slot bindings are searched in the skin first and then in the baseline, and clip names go through
 * the skin's alias list alone.
 */
#include "skins/SkinVisualProfileSO.h"

#include "base/Text.h"
#include "skins/MaterialNames.h"

namespace Tarnwick::Core::Skins {

TemplateRef SkinVisualProfileSO::ResolveVisualModel(const SkinVisualProfileSO* fallback) const {
    return OwnOrBaseline(*this, fallback, &SkinVisualProfileSO::VisualModelAsset);
}

TemplateRef SkinVisualProfileSO::ResolveCharacterTemplate(const SkinVisualProfileSO* fallback) const {
    return OwnOrBaseline(*this, fallback, &SkinVisualProfileSO::CharacterTemplate);
}

MaterialRef SkinVisualProfileSO::ResolveOccludedSilhouetteMaterial(const SkinVisualProfileSO* fallback) const {
    return OwnOrBaseline(*this, fallback, &SkinVisualProfileSO::OccludedSilhouetteMaterial);
}

MaterialRef SkinVisualProfileSO::ResolveGroundRingMaterial(const SkinVisualProfileSO* fallback) const {
    return OwnOrBaseline(*this, fallback, &SkinVisualProfileSO::GroundRingMaterial);
}

MaterialRef SkinVisualProfileSO::ResolveShadowWispMaterial(const SkinVisualProfileSO* fallback) const {
    return OwnOrBaseline(*this, fallback, &SkinVisualProfileSO::ShadowWispMaterial);
}

MaterialRef SkinVisualProfileSO::ResolveContactShadowMaterial(const SkinVisualProfileSO* fallback) const {
    return OwnOrBaseline(*this, fallback, &SkinVisualProfileSO::ContactShadowMaterial);
}

const SkinSubmeshBinding* SkinVisualProfileSO::TryMatchSubmeshBinding(std::string_view sourceMaterialName,
                                                                      const SkinVisualProfileSO* fallback) const {
    // The name is cleaned once here because TryMatchLocalBinding compares it as given. Any match
    // in the skin, even a wildcard, beats an exact pattern in the baseline.
    const std::string_view name = CleanMaterialName(sourceMaterialName);
    if (const SkinSubmeshBinding* own = TryMatchLocalBinding(name)) {
        return own;
    }
    return fallback != nullptr ? fallback->TryMatchLocalBinding(name) : nullptr;
}

const SkinSubmeshBinding* SkinVisualProfileSO::TryMatchLocalBinding(std::string_view sourceMaterialName) const {
    if (sourceMaterialName.empty()) {
        return nullptr;
    }
    const SkinSubmeshBinding* firstWildcard = nullptr;
    for (const SkinSubmeshBinding& binding : SubmeshBindings) {
        if (!MatchesMaterialPattern(sourceMaterialName, binding.SourceMaterialPattern)) {
            continue;
        }
        // An exact pattern ends the search at once, while a wildcard is only remembered. With
        // "Body*" listed before "Body_Mat", the name "Body_Mat" yields the second binding and
        // "Body_Arm" the first. The pointer leads into SubmeshBindings, so changing that vector
        // can invalidate it.
        if (binding.SourceMaterialPattern.find('*') == std::string::npos) {
            return &binding;
        }
        if (firstWildcard == nullptr) {
            firstWildcard = &binding;
        }
    }
    return firstWildcard;
}

std::string_view SkinVisualProfileSO::ResolveClipAlias(std::string_view canonicalClipName) const {
    if (canonicalClipName.empty()) {
        return canonicalClipName;
    }
    for (const SkinClipAlias& alias : AnimationConfig.ClipAliases) {
        // An alias without a skin clip name is skipped, so it neither blanks the clip nor hides a
        // later alias for the same name. The result views either the alias's string or the
        // caller's own text, and must not outlive whichever it is.
        if (Text::EqualsIgnoreCase(alias.CanonicalClipName, canonicalClipName) && !alias.SkinClipName.empty()) {
            return alias.SkinClipName;
        }
    }
    return canonicalClipName;
}

} // namespace Tarnwick::Core::Skins
