#pragma once

#include "skins/SkinIds.h"
#include "skins/SkinRecallVfxConfig.h"
#include "vfx/combat/CuratedVfxId.h"

namespace Tarnwick::VFX {

/// One colour of a palette, whichever skin's: `&SkinVfxPalette::FearColor`.
using PaletteSlot = Color Core::Skins::SkinVfxPalette::*;

/// The look of the champion's effects under one skin. A value, which starts as the baseline's built-in look.
struct SkinVfxThemeSnapshot {
    bool IsVanilla = true; ///< no profile of the skin's own is in force
    int Revision = 0;      ///< new for every theme built, so that an owner recolours once for each
    std::string SkinId{Core::Skins::BaselineSkinId};
    Core::Skins::VfxProfileRef ActiveProfile = {};
    Core::Skins::VfxProfileRef VanillaProfile = {};
    Core::Skins::SkinVfxPalette Palette = Core::Skins::SkinVfxPalette::CreateVanillaZarnDefault();
    Core::Skins::SkinRecallVfxConfig Recall = Core::Skins::SkinRecallVfxConfig::CreateVanillaZarnDefault();

    static SkinVfxThemeSnapshot CreateVanillaDefault(int revision = 0) { return {.Revision = revision}; }

    /// `vanilla` under the baseline look, and the palette's `slot` under a skin.
    Color Pick(Color vanilla, PaletteSlot slot) const { return IsVanilla ? vanilla : Palette.*slot; }

    /// `baseColor`, moved by `confettiBlend` towards one of the confetti colours if the skin has them.
    Color PickConfettiOrBase(int index, Color baseColor, float confettiBlend = 1.0f) const;

    /// The template with which the skin replaces a curated effect; null for the stock one.
    Core::Skins::TemplateRef TryResolvePrefabOverride(CuratedVfxId id) const;
};

} // namespace Tarnwick::VFX
