/*
 * Layers a skin's effect settings over a baseline profile. Palette and recall are merged field by
 * field, with the built-in defaults at the bottom, while materials and templates are looked up by
 * key, first in the skin's own list and then in the baseline's. Every lookup by key ends in one
 * template, so both kinds of override follow the same matching rules.
 */
#include "skins/SkinVfxProfileSO.h"

#include "base/Text.h"

namespace Tarnwick::Core::Skins {
namespace {

template <class Reference, class Override>
Reference FindReplacement(const std::vector<Override>& overrides, std::string_view wantedKey) {
    for (const auto& [key, replacement] : overrides) {
        // A row with a null replacement is passed over rather than ending the search, so a later
        // row with the same key can still match. An empty key finds nothing, even if a row's key
        // is empty too.
        if (replacement && !wantedKey.empty() && Text::EqualsIgnoreCase(key, wantedKey)) {
            return replacement;
        }
    }
    return nullptr;
}

} // namespace

SkinVfxPalette SkinVfxProfileSO::ResolvePalette(const SkinVfxProfileSO* vanillaFallback) const {
    // The baseline is resolved with a null fallback, so the recursion stops after one level and
    // rests on the built-in palette.
    return Palette.WithResolvedDefaults(vanillaFallback != nullptr ? vanillaFallback->ResolvePalette(nullptr)
                                                                   : SkinVfxPalette::CreateVanillaZarnDefault());
}

SkinRecallVfxConfig SkinVfxProfileSO::ResolveRecallVfx(const SkinVfxProfileSO* vanillaFallback) const {
    return RecallVfx.WithResolvedDefaults(vanillaFallback != nullptr ? vanillaFallback->ResolveRecallVfx(nullptr)
                                                                     : SkinRecallVfxConfig::CreateVanillaZarnDefault());
}

ResolvedVfxOverride<MaterialRef> SkinVfxProfileSO::ResolveMaterial(std::string_view targetKey,
                                                                   const SkinVfxProfileSO* vanillaFallback) const {
    if (MaterialRef own = TryFindLocalMaterial(targetKey)) {
        return {.Replacement = std::move(own), .UsedFallback = false};
    }
    // UsedFallback stays true here even if the baseline has nothing either, so only a null
    // Replacement tells that no override exists.
    return {.Replacement = vanillaFallback != nullptr ? vanillaFallback->TryFindLocalMaterial(targetKey) : nullptr};
}

ResolvedVfxOverride<TemplateRef>
SkinVfxProfileSO::ResolveEffectTemplate(std::string_view curatedVfxId, const SkinVfxProfileSO* vanillaFallback) const {
    if (TemplateRef own = TryFindLocalTemplate(curatedVfxId)) {
        return {.Replacement = std::move(own), .UsedFallback = false};
    }
    return {.Replacement = vanillaFallback != nullptr ? vanillaFallback->TryFindLocalTemplate(curatedVfxId) : nullptr};
}

MaterialRef SkinVfxProfileSO::TryFindLocalMaterial(std::string_view targetKey) const {
    return FindReplacement<MaterialRef>(MaterialOverrides, targetKey);
}

TemplateRef SkinVfxProfileSO::TryFindLocalTemplate(std::string_view curatedVfxId) const {
    return FindReplacement<TemplateRef>(TemplateOverrides, curatedVfxId);
}

} // namespace Tarnwick::Core::Skins
