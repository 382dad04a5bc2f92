#pragma once

#include "base/Record.h"

namespace Tarnwick::Core::Skins {

/// A colour with next to no alpha is unset, and inherits.
inline constexpr Color UnsetColor = Colors::Clear;

/// The colours of the champion's effects. It starts with all of them unset.
struct SkinVfxPalette {
    bool HasCustomPalette = false; ///< without it the colours below are ignored
    Color PrimaryMagic = UnsetColor;
    Color DeepShadow = UnsetColor;
    Color DoomHighlight = UnsetColor;
    Color GloomAccent = UnsetColor;
    Color InkDark = UnsetColor;
    Color InkCore = UnsetColor;
    Color GroundRingBase = UnsetColor;
    Color GroundRingDoom = UnsetColor;
    Color GroundRingStealth = UnsetColor;
    Color BasicBoltColor = UnsetColor;
    Color EmpoweredColor = UnsetColor;
    Color SpellQPrimary = UnsetColor;
    Color SpellQIgnite = UnsetColor;
    Color SpellWShieldRim = UnsetColor;
    Color SpellWShieldSecondary = UnsetColor;
    Color SpellWBlastColor = UnsetColor;
    Color SpellEZoneColor = UnsetColor;
    Color SpellEEruptColor = UnsetColor;
    Color SpellRCometColor = UnsetColor;
    Color SpellRImpactColor = UnsetColor;
    Color FearColor = UnsetColor;
    Color GloomSigilColor = UnsetColor;
    Color ShadowWispEdge = UnsetColor;
    Color ShadowWispDoom = UnsetColor;
    Color OverdrivePrimary = UnsetColor;
    Color OverdriveSecondary = UnsetColor;
    bool EnableConfettiAccents = false;
    Color ConfettiColorA = UnsetColor;
    Color ConfettiColorB = UnsetColor;
    Color ConfettiColorC = UnsetColor;
    Color ConfettiColorD = UnsetColor;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, HasCustomPalette, PrimaryMagic, DeepShadow, DoomHighlight, GloomAccent, InkDark, InkCore,
                        GroundRingBase, GroundRingDoom, GroundRingStealth, BasicBoltColor, EmpoweredColor,
                        SpellQPrimary, SpellQIgnite, SpellWShieldRim, SpellWShieldSecondary, SpellWBlastColor,
                        SpellEZoneColor, SpellEEruptColor, SpellRCometColor, SpellRImpactColor, FearColor,
                        GloomSigilColor, ShadowWispEdge, ShadowWispDoom, OverdrivePrimary, OverdriveSecondary,
                        EnableConfettiAccents, ConfettiColorA, ConfettiColorB, ConfettiColorC, ConfettiColorD);
    }

    static SkinVfxPalette CreateVanillaZarnDefault();

    /// `candidate` when it is set.
    static Color ResolveColor(const Color& candidate, const Color& fallback);

    /// Fills the unset colours. The base colours come from `fallback`, and the rest follow this palette's own primary,
    /// Doom or Gloom colour, so that three colours are enough for a whole skin.
    SkinVfxPalette WithResolvedDefaults(const SkinVfxPalette& fallback) const;

    /// Cycles through the four confetti colours; `fallback` without confetti accents.
    Color PickConfettiColor(int index, const Color& fallback) const;
};

} // namespace Tarnwick::Core::Skins
