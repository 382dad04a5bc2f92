#pragma once

#include "engine/particles/ParticleColor.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"

#include <optional>
#include <span>
#include <vector>

namespace Tarnwick::Engine {
class ParticleSystem;
}

namespace Tarnwick::VFX {

/// Remembers the authored colours of one copy of a curated effect, and repaints them in a skin's palette. Each
/// repaint starts from the authored colours, so themes never pile up. The systems must outlive its use.
class CuratedParticleColorCache {
public:
    explicit CuratedParticleColorCache(std::span<Engine::ParticleSystem* const> systems = {});

    /// −1 before the first theme.
    int AppliedRevision() const { return _appliedRevision; }

    /// Costs one comparison when the theme's revision has been applied already.
    void ApplyTheme(CuratedVfxId id, const SkinVfxThemeSnapshot& theme);
    void RestoreVanilla();

    /// Darks become ink, whites are tinted, and the rest take a slot by hue: cyan the secondary, magenta and red the
    /// accent, anything else the primary. Alpha and over-brightness are kept.
    static Color RemapVanillaColor(Color authored, const CuratedEffectColors& colors, Color inkCore);

private:
    struct SystemSnapshot {
        Engine::ParticleSystem* System;
        Engine::ParticleColor StartColor;
        std::optional<Engine::ParticleColor> ColorOverLife;
        bool IsSlashMaterial;
    };

    std::vector<SystemSnapshot> _snapshots;
    int _appliedRevision = -1;
};

} // namespace Tarnwick::VFX
