/*
 * Maps an enemy's theme to four colours, as compile-time constants. Beams and hazard pools take
 * Core, Rim and Secondary from Get, while ground telegraphs use GroundTint as their edge. No
 * channel exceeds 1: the glow comes from the intensities that the effects pass to their shaders.
 */
#pragma once

#include "base/Color.h"
#include "core/horde/EnemyVfxTheme.h"

namespace Tarnwick::VFX {

// Core is the one colour whose alpha the themes spell out, between 0.92 and 0.95; the others rely
// on the default of Color.
struct EnemyThemeColors {
    Color Core;       ///< dark and nearly opaque: fills and bodies
    Color Rim;        ///< edges, sparks, rings and bubbles
    Color Secondary;  ///< accents and highlights
    Color GroundTint; ///< warnings and scorch marks
};

/// The colours of everything that belongs to an enemy.
namespace EnemyVfxThemePalette {

// Doubles as the fallback of Get, so it must remain even if no enemy uses it.
inline constexpr EnemyThemeColors ChaosFire{.Core = {0.08f, 0.02f, 0.02f, 0.94f},
                                            .Rim = {1.0f, 0.35f, 0.12f},
                                            .Secondary = {1.0f, 0.14f, 0.24f},
                                            .GroundTint = {1.0f, 0.32f, 0.14f}};
inline constexpr EnemyThemeColors VoidPurple{.Core = {0.045f, 0.015f, 0.10f, 0.95f},
                                             .Rim = {0.74f, 0.22f, 1.0f},
                                             .Secondary = {1.0f, 0.18f, 0.88f},
                                             .GroundTint = {0.84f, 0.24f, 1.0f}};
// Rim and Secondary lie far apart here, cyan against gold. Hazard bubbles take a random tint
// between the two, so they show the whole range.
inline constexpr EnemyThemeColors GildforgeMecha{.Core = {0.03f, 0.07f, 0.11f, 0.92f},
                                                 .Rim = {0.18f, 0.90f, 1.0f},
                                                 .Secondary = {1.0f, 0.78f, 0.26f},
                                                 .GroundTint = {0.24f, 0.88f, 1.0f}};
inline constexpr EnemyThemeColors ToxicAcid{.Core = {0.025f, 0.09f, 0.03f, 0.92f},
                                            .Rim = {0.39f, 1.0f, 0.21f},
                                            .Secondary = {0.83f, 1.0f, 0.22f},
                                            .GroundTint = {0.42f, 1.0f, 0.22f}};
inline constexpr EnemyThemeColors CrimsonBlood{.Core = {0.10f, 0.012f, 0.03f, 0.95f},
                                               .Rim = {1.0f, 0.10f, 0.24f},
                                               .Secondary = {1.0f, 0.36f, 0.46f},
                                               .GroundTint = {1.0f, 0.14f, 0.26f}};
inline constexpr EnemyThemeColors EarthTempest{.Core = {0.055f, 0.08f, 0.07f, 0.92f},
                                               .Rim = {0.92f, 0.68f, 0.24f},
                                               .Secondary = {0.34f, 1.0f, 0.85f},
                                               .GroundTint = {0.92f, 0.72f, 0.28f}};

// The switch has no default label, so that a compiler can warn when a new theme lacks its case.
// ChaosFire leaves by break and shares the final return with values outside the enum, which means
// a caller gets a usable set of colours whatever it passes.
constexpr EnemyThemeColors Get(Core::EnemyVfxTheme theme) {
    switch (theme) {
    case Core::EnemyVfxTheme::VoidPurple: return VoidPurple;
    case Core::EnemyVfxTheme::GildforgeMecha: return GildforgeMecha;
    case Core::EnemyVfxTheme::ToxicAcid: return ToxicAcid;
    case Core::EnemyVfxTheme::CrimsonBlood: return CrimsonBlood;
    case Core::EnemyVfxTheme::EarthTempest: return EarthTempest;
    case Core::EnemyVfxTheme::ChaosFire: break;
    }
    return ChaosFire;
}

} // namespace EnemyVfxThemePalette
} // namespace Tarnwick::VFX
