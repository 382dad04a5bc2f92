/*
 * Fills a skin's effect colours so that a few chosen ones carry through to the rest. Base colours
 * come from the fallback palette when unset, then rings, spells and other effects take theirs from
 * the skin's own base colours, and confetti colours come last. An alpha close to zero marks a
 * colour as unset throughout, and the tables below say which colour stands in for which.
 */
#include "skins/SkinVfxPalette.h"

#include "core/ArtBible.h"

#include <array>

namespace Tarnwick::Core::Skins {
namespace {

using Palette = SkinVfxPalette;
using ColorField = Color Palette::*;

constexpr float UnsetAlpha = 0.001f;

// `Field` takes the colour of `Source` in the same palette when it is unset.
struct Inheritance {
    ColorField Field;
    ColorField Source;
};

constexpr std::array BaseColors{
    &Palette::PrimaryMagic, &Palette::DeepShadow, &Palette::DoomHighlight,     &Palette::GloomAccent,
    &Palette::InkDark,      &Palette::InkCore,    &Palette::GroundRingStealth,
};

// Each source is one of `BaseColors`, so the order within this table does not matter, but the base
// colours must be resolved before it is used. A source that is itself a derived colour would need
// its own row to come earlier.
constexpr std::array DerivedColors{
    Inheritance{&Palette::GroundRingBase, &Palette::PrimaryMagic},
    Inheritance{&Palette::GroundRingDoom, &Palette::DoomHighlight},
    Inheritance{&Palette::BasicBoltColor, &Palette::PrimaryMagic},
    Inheritance{&Palette::EmpoweredColor, &Palette::DoomHighlight},
    Inheritance{&Palette::SpellQPrimary, &Palette::PrimaryMagic},
    Inheritance{&Palette::SpellQIgnite, &Palette::DoomHighlight},
    Inheritance{&Palette::SpellWShieldRim, &Palette::PrimaryMagic},
    Inheritance{&Palette::SpellWShieldSecondary, &Palette::DoomHighlight},
    Inheritance{&Palette::SpellWBlastColor, &Palette::DoomHighlight},
    Inheritance{&Palette::SpellEZoneColor, &Palette::PrimaryMagic},
    Inheritance{&Palette::SpellEEruptColor, &Palette::GloomAccent},
    Inheritance{&Palette::SpellRCometColor, &Palette::GloomAccent},
    Inheritance{&Palette::SpellRImpactColor, &Palette::GloomAccent},
    Inheritance{&Palette::FearColor, &Palette::DoomHighlight},
    Inheritance{&Palette::GloomSigilColor, &Palette::GloomAccent},
    Inheritance{&Palette::ShadowWispEdge, &Palette::PrimaryMagic},
    Inheritance{&Palette::ShadowWispDoom, &Palette::DoomHighlight},
    Inheritance{&Palette::OverdrivePrimary, &Palette::GloomAccent},
    Inheritance{&Palette::OverdriveSecondary, &Palette::DoomHighlight},
};

// The last source is a derived colour, so this table must run after `DerivedColors`.
constexpr std::array ConfettiColors{
    Inheritance{&Palette::ConfettiColorA, &Palette::PrimaryMagic},
    Inheritance{&Palette::ConfettiColorB, &Palette::DoomHighlight},
    Inheritance{&Palette::ConfettiColorC, &Palette::GloomAccent},
    Inheritance{&Palette::ConfettiColorD, &Palette::SpellWShieldSecondary},
};

void Inherit(Palette& palette, const Inheritance& rule) {
    palette.*rule.Field = Palette::ResolveColor(palette.*rule.Field, palette.*rule.Source);
}

} // namespace

SkinVfxPalette SkinVfxPalette::CreateVanillaZarnDefault() {
    return {
        .HasCustomPalette = true,
        .PrimaryMagic = ArtBible::ShadowPurple,
        .DeepShadow = ArtBible::ShadowDeep,
        .DoomHighlight = ArtBible::DoomCyan,
        .GloomAccent = ArtBible::GloomMagenta,
        .InkDark = {0.035f, 0.016f, 0.078f, 1.0f},
        .InkCore = {0.035f, 0.016f, 0.078f, 0.95f},
        .GroundRingBase = {0.5f, 0.28f, 0.94f, 0.8f},
        .GroundRingDoom = {0.14f, 0.88f, 1.0f, 1.0f},
        .GroundRingStealth = {0.24f, 0.72f, 0.68f, 0.62f},
        .BasicBoltColor = ArtBible::ShadowPurple,
        .EmpoweredColor = ArtBible::DoomCyan,
        .SpellQPrimary = ArtBible::ShadowPurple,
        .SpellQIgnite = ArtBible::DoomCyan,
        .SpellWShieldRim = ArtBible::ShadowPurple,
        .SpellWShieldSecondary = ArtBible::DoomCyan,
        .SpellWBlastColor = ArtBible::DoomCyan,
        .SpellEZoneColor = ArtBible::ShadowPurple,
        .SpellEEruptColor = ArtBible::GloomMagenta,
        .SpellRCometColor = ArtBible::GloomMagenta,
        .SpellRImpactColor = ArtBible::GloomMagenta,
        .FearColor = ArtBible::DoomCyan,
        .GloomSigilColor = ArtBible::GloomMagenta,
        .ShadowWispEdge = {0.38f, 0.16f, 0.78f, 1.0f},
        .ShadowWispDoom = {0.18f, 0.88f, 1.0f, 1.0f},
        .OverdrivePrimary = ArtBible::GloomMagenta,
        .OverdriveSecondary = ArtBible::DoomCyan,
    };
}

Color SkinVfxPalette::ResolveColor(const Color& candidate, const Color& fallback) {
    // Red, green and blue play no part: black with alpha 1 is a real choice, while an alpha of
    // 0.001 or less gives the fallback. A skin therefore cannot ask for a fully transparent
    // colour.
    return candidate.A > UnsetAlpha ? candidate : fallback;
}

SkinVfxPalette SkinVfxPalette::WithResolvedDefaults(const SkinVfxPalette& fallback) const {
    if (!HasCustomPalette) {
        return fallback;
    }
    Palette resolved = *this;
    for (const ColorField field : BaseColors) {
        resolved.*field = ResolveColor(resolved.*field, fallback.*field);
    }
    // The source is read from `resolved`, not from `fallback`: a skin that sets just
    // `PrimaryMagic` gets its `GroundRingBase` in that colour, not in the fallback's ring colour.
    for (const Inheritance& rule : DerivedColors) {
        Inherit(resolved, rule);
    }
    if (EnableConfettiAccents) {
        for (const Inheritance& rule : ConfettiColors) {
            Inherit(resolved, rule);
        }
    }
    return resolved;
}

Color SkinVfxPalette::PickConfettiColor(int index, const Color& fallback) const {
    if (!EnableConfettiAccents) {
        return fallback;
    }
    // The index wraps around the four colours, so 5 gives 1 and `ConfettiColorB`. A new row in
    // `ConfettiColors` needs a case here too, or it ends in the default.
    switch (Modulo(index, static_cast<int>(ConfettiColors.size()))) {
    case 0: return ResolveColor(ConfettiColorA, PrimaryMagic);
    case 1: return ResolveColor(ConfettiColorB, DoomHighlight);
    case 2: return ResolveColor(ConfettiColorC, GloomAccent);
    // The fourth colour falls back to the caller's colour, where the first three use one of the
    // palette's.
    default: return ResolveColor(ConfettiColorD, fallback);
    }
}

} // namespace Tarnwick::Core::Skins
