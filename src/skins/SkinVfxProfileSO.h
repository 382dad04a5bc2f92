#pragma once

#include "base/Record.h"
#include "skins/SkinAssetTypes.h"
#include "skins/SkinRecallVfxConfig.h"
#include "skins/SkinVfxPalette.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Core::Skins {

struct SkinVfxMaterialOverride {
    std::string TargetKey = {};
    MaterialRef ReplacementMaterial = {};

    void Fields(auto& field) { TARNWICK_FIELDS(field, TargetKey, ReplacementMaterial); }
};

struct SkinVfxTemplateOverride {
    std::string CuratedVfxId = {}; ///< the name of the curated effect's enumerator
    TemplateRef ReplacementTemplate = {};

    void Fields(auto& field) { TARNWICK_FIELDS(field, CuratedVfxId, ReplacementTemplate); }
};

template <class Reference>
struct ResolvedVfxOverride {
    Reference Replacement = {}; ///< null keeps the stock asset
    bool UsedFallback = true;   ///< unless the skin's own profile supplied it
};

/// How a skin changes the champion's effects. `vanillaFallback` is the baseline's profile and may be null; beneath it
/// lie the built-in palette and recall, so results are always complete. Keys are matched ignoring case.
struct SkinVfxProfileSO {
    SkinVfxPalette Palette = SkinVfxPalette::CreateVanillaZarnDefault();
    std::vector<SkinVfxMaterialOverride> MaterialOverrides = {};
    std::vector<SkinVfxTemplateOverride> TemplateOverrides = {};
    SkinRecallVfxConfig RecallVfx = {};

    void Fields(auto& field) { TARNWICK_FIELDS(field, Palette, MaterialOverrides, TemplateOverrides, RecallVfx); }

    SkinVfxPalette ResolvePalette(const SkinVfxProfileSO* vanillaFallback) const;
    SkinRecallVfxConfig ResolveRecallVfx(const SkinVfxProfileSO* vanillaFallback) const;
    ResolvedVfxOverride<MaterialRef> ResolveMaterial(std::string_view targetKey,
                                                     const SkinVfxProfileSO* vanillaFallback) const;
    ResolvedVfxOverride<TemplateRef> ResolveEffectTemplate(std::string_view curatedVfxId,
                                                           const SkinVfxProfileSO* vanillaFallback) const;

    MaterialRef TryFindLocalMaterial(std::string_view targetKey) const;
    TemplateRef TryFindLocalTemplate(std::string_view curatedVfxId) const;
};

} // namespace Tarnwick::Core::Skins
