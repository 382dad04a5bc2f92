#pragma once

#include "base/Signal.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"

namespace Tarnwick::Core::Skins {
class ResolvedCharacterSkin;
}

namespace Tarnwick::VFX {

/// What a curated effect's authored colours turn into under a skin.
struct CuratedEffectColors {
    Color Primary;
    Color Secondary;
    Color Accent;
    bool StrongHighlightTint = false; ///< whites take on much of the primary colour
};

/// Builds effect themes from skins, and keeps the one last published. The application has one, which outlives scenes.
class SkinVfxThemeRuntime {
public:
    const SkinVfxThemeSnapshot& ActiveZarnTheme() const { return _activeZarnTheme; }
    Signal<const SkinVfxThemeSnapshot&> OnActiveZarnThemeChanged;

    /// Takes the next revision, and publishes nothing. `activeVfxOverride` stands in for the skin's own profile.
    SkinVfxThemeSnapshot BuildSnapshot(const Core::Skins::ResolvedCharacterSkin& resolvedSkin,
                                       Core::Skins::VfxProfileRef activeVfxOverride = nullptr);
    SkinVfxThemeSnapshot PublishActiveZarnTheme(const Core::Skins::ResolvedCharacterSkin& resolvedSkin,
                                                Core::Skins::VfxProfileRef activeVfxOverride = nullptr);
    void ResetToVanilla();

    /// Whether skins recolour the effect and may replace it. The others belong to the world.
    static constexpr bool IsZarnCuratedEffect(CuratedVfxId id) {
        return id >= CuratedVfxId::Slash_Basic1 && id <= CuratedVfxId::DashPuff;
    }
    static CuratedEffectColors ResolveCuratedEffectColors(CuratedVfxId id, const Core::Skins::SkinVfxPalette& palette);

private:
    void Publish(const SkinVfxThemeSnapshot& theme);

    int _revisionCounter = 1;
    SkinVfxThemeSnapshot _activeZarnTheme;
};

} // namespace Tarnwick::VFX
