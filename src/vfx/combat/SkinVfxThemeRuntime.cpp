/*
 * Turns a resolved skin into a theme snapshot, and keeps the last one published. BuildSnapshot
 * picks a profile and lets it fill in the palette and recall look over the vanilla one. Publishing
 * stores the snapshot and then signals it, and a reset goes the same way with the built-in look.
 * Built and reset themes draw on one revision counter, so no two share a number.
 */
#include "vfx/combat/SkinVfxThemeRuntime.h"

#include "skins/ResolvedCharacterSkin.h"

namespace Tarnwick::VFX {

using Core::Skins::ResolvedCharacterSkin;
using Core::Skins::SkinVfxPalette;
using Core::Skins::VfxProfileRef;

SkinVfxThemeSnapshot SkinVfxThemeRuntime::BuildSnapshot(const ResolvedCharacterSkin& resolvedSkin,
                                                        VfxProfileRef activeVfxOverride) {
    // An invalid skin is treated as the baseline.
    const bool isBaseline = !resolvedSkin.IsValid() || resolvedSkin.IsVanilla();
    VfxProfileRef profile = std::move(activeVfxOverride);
    // The override comes first, even for a baseline skin.
    if (!profile) {
        profile = isBaseline ? resolvedSkin.VanillaVfx() : resolvedSkin.Vfx();
    }
    // The baseline has nothing beneath it to fall back on.
    const VfxProfileRef fallback = isBaseline ? nullptr : resolvedSkin.VanillaVfx();

    // A skin whose chosen profile is the vanilla one also counts as vanilla. The counter starts at
    // 1 and is raised before use, so the first theme gets revision 2.
    SkinVfxThemeSnapshot theme{.IsVanilla = isBaseline || !profile || profile == fallback,
                               .Revision = ++_revisionCounter,
                               .ActiveProfile = profile,
                               .VanillaProfile = isBaseline ? profile : fallback};
    if (resolvedSkin.IsValid()) {
        theme.SkinId = resolvedSkin.SkinId();
    }
    // With neither profile, the snapshot keeps its default palette and recall look. The vanilla
    // profile goes beneath the skin's own, but never beneath itself.
    if (const VfxProfileRef& source = profile ? profile : fallback) {
        const auto* beneath = profile ? fallback.get() : nullptr;
        theme.Palette = source->ResolvePalette(beneath);
        theme.Recall = source->ResolveRecallVfx(beneath);
    }
    return theme;
}

SkinVfxThemeSnapshot SkinVfxThemeRuntime::PublishActiveZarnTheme(const ResolvedCharacterSkin& resolvedSkin,
                                                                 VfxProfileRef activeVfxOverride) {
    Publish(BuildSnapshot(resolvedSkin, std::move(activeVfxOverride)));
    // This reads the stored theme after the signal, so if a listener publishes another, the caller
    // gets that later one.
    return _activeZarnTheme;
}

void SkinVfxThemeRuntime::ResetToVanilla() {
    Publish(SkinVfxThemeSnapshot::CreateVanillaDefault(++_revisionCounter));
}

void SkinVfxThemeRuntime::Publish(const SkinVfxThemeSnapshot& theme) {
    // Stored before the signal, so that listeners who ask for ActiveZarnTheme already see the new
    // theme.
    _activeZarnTheme = theme;
    OnActiveZarnThemeChanged.Raise(theme);
}

CuratedEffectColors SkinVfxThemeRuntime::ResolveCuratedEffectColors(CuratedVfxId id, const SkinVfxPalette& palette) {
    using enum CuratedVfxId;
    constexpr bool Strong = true;
    // Entries without Strong leave StrongHighlightTint at its default of false. Ids not listed
    // share the last entry, so a new effect gets bolt colours until it has a case.
    switch (id) {
    case Slash_Basic1:
    case Slash_Basic2: return {palette.BasicBoltColor, palette.SpellQPrimary, palette.GloomAccent, Strong};
    case Slash_Basic3:
    case Slash_HeavyAlt: return {palette.EmpoweredColor, palette.SpellQIgnite, palette.PrimaryMagic, Strong};
    case Slash_DashStrike: return {palette.GloomAccent, palette.EmpoweredColor, palette.PrimaryMagic, Strong};
    case Slash_Empowered: return {palette.EmpoweredColor, palette.FearColor, palette.PrimaryMagic, Strong};
    case SpellQ_Cast:
    case SpellQ_ProjTrail: return {palette.SpellQPrimary, palette.SpellQIgnite, palette.GloomAccent};
    case SpellW_Blast:
        return {palette.SpellWBlastColor, palette.SpellWShieldSecondary, palette.SpellWShieldRim, Strong};
    case SpellW_ShieldLoop: return {palette.SpellWShieldRim, palette.SpellWShieldSecondary, palette.SpellWBlastColor};
    case SpellE_VortexLoop: return {palette.SpellEZoneColor, palette.DoomHighlight, palette.SpellEEruptColor};
    case SpellE_Erupt: return {palette.SpellEEruptColor, palette.SpellEZoneColor, palette.DoomHighlight};
    case SpellR_Impact: return {palette.SpellRImpactColor, palette.SpellRCometColor, palette.DoomHighlight};
    case FearNova: return {palette.FearColor, palette.PrimaryMagic, palette.GloomAccent, Strong};
    case Aura_DoomReady: return {palette.DoomHighlight, palette.PrimaryMagic, palette.GloomAccent};
    case Aura_Overdrive: return {palette.OverdrivePrimary, palette.OverdriveSecondary, palette.PrimaryMagic};
    case GloomPop: return {palette.GloomSigilColor, palette.DoomHighlight, palette.PrimaryMagic};
    default: return {palette.BasicBoltColor, palette.DoomHighlight, palette.GloomAccent};
    }
}

} // namespace Tarnwick::VFX
