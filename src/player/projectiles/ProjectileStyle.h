#pragma once

#include "player/projectiles/ProjectileArt.h"
#include "player/projectiles/ProjectileShot.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"

#include <optional>

namespace Tarnwick::Player {

/// How a shot looks as it leaves the muzzle. The defaults are a basic bolt's.
struct ProjectileStyle {
    static ProjectileStyle Of(const ProjectileShot& shot);

    ProjectileArt::MeshPointer ProjectileArt::*Mesh = &ProjectileArt::Orb;
    Vec3 BodyScale{0.48f, 0.48f, 0.74f};
    float RimIntensity = 4.6f;
    Color VanillaVeins{};
    VFX::PaletteSlot SkinVeins = &Core::Skins::SkinVfxPalette::GloomAccent;
    float Sharpness = 3.2f;
    float TailFade = 0.3f;
    float TrailSeconds = 0.16f;
    float TrailWidth = 0.42f;
    float TrailEdgeIntensity = 3.4f;
    std::optional<float> AuraScale = {}; ///< Nothing for no aura.
    float WispScale = 1.0f;
    float InkPerMetre = 3.2f;
    float SparksPerMetre = 2.2f;
};

} // namespace Tarnwick::Player
