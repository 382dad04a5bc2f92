/*
 * Lets a theme choose the confetti colour for a particle and the skin's replacement for a curated
 * effect.
 */
#include "vfx/combat/SkinVfxThemeSnapshot.h"

#include "skins/SkinVfxProfileSO.h"

namespace Tarnwick::VFX {

Color SkinVfxThemeSnapshot::PickConfettiOrBase(int index, Color baseColor, float confettiBlend) const {
    if (!Palette.EnableConfettiAccents) {
        return baseColor;
    }
    const Color confetti = Palette.PickConfettiColor(index, baseColor);
    // Near full blend, the confetti colour is returned exactly, with no rounding from Lerp.
    return confettiBlend >= 0.999f ? confetti : Lerp(baseColor, confetti, confettiBlend);
}

Core::Skins::TemplateRef SkinVfxThemeSnapshot::TryResolvePrefabOverride(CuratedVfxId id) const {
    // Null here means the stock effect.
    if (IsVanilla || !ActiveProfile) {
        return nullptr;
    }
    return ActiveProfile->TryFindLocalTemplate(NameOf(id));
}

} // namespace Tarnwick::VFX
