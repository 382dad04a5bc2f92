/*
 * Turns the launch data of a shot into the look it has in flight: the kind picks the mesh and
 * proportions, the tint picks the veins of most kinds, and the radius sizes the wide ones. Fields
 * that a result leaves out keep the defaults of the struct, which are those of a basic bolt.
 */
#include "player/projectiles/ProjectileStyle.h"

#include "core/ArtBible.h"

namespace Tarnwick::Player {

ProjectileStyle ProjectileStyle::Of(const ProjectileShot& shot) {
    namespace ArtBible = Core::ArtBible;
    using Palette = Core::Skins::SkinVfxPalette;
    constexpr float HeavyBoltRadius = 1.2f;

    // Cyan veins would not show on a cyan shot.
    const Color veins = shot.Tint.G > 0.6f ? ArtBible::GloomMagenta : ArtBible::DoomCyan;
    // A kind without a case of its own would end up with the bolt styles below the switch.
    switch (shot.Kind) {
    case PlayerProjectileKind::SorrowindWaveQ:
        // Width and trail follow the radius while height and length stay fixed: a radius of 0.8
        // gives a blade scaled 1.0 across and a trail 0.64 wide.
        return {
            .Mesh = &ProjectileArt::Blade,
            .BodyScale = {shot.Radius * 1.25f, 1.15f, 1.25f},
            .VanillaVeins = veins,
            .SkinVeins = &Palette::SpellQIgnite,
            .Sharpness = 2.2f,
            .TrailSeconds = 0.24f,
            .TrailWidth = shot.Radius * 0.8f,
            .AuraScale = 0.8f,
            .WispScale = 1.3f,
            .InkPerMetre = 7.0f,
            .SparksPerMetre = 6.0f,
        };
    case PlayerProjectileKind::VorrakDiveR:
        return {
            .Mesh = &ProjectileArt::Comet,
            .BodyScale = {1.25f, 1.25f, 1.35f},
            .RimIntensity = 5.6f,
            .VanillaVeins = ArtBible::DoomCyan,
            .SkinVeins = &Palette::DoomHighlight,
            .TailFade = 0.55f,
            .TrailSeconds = 0.34f,
            .TrailWidth = 1.55f,
            .TrailEdgeIntensity = 4.5f,
            .AuraScale = 1.15f,
            .WispScale = 1.8f,
            .InkPerMetre = 7.0f,
            .SparksPerMetre = 6.0f,
        };
    case PlayerProjectileKind::OverdriveCrescent:
        return {
            .Mesh = &ProjectileArt::Crescent,
            .BodyScale = {shot.Radius * 1.15f, 1.0f, 1.1f},
            .RimIntensity = 5.2f,
            .VanillaVeins = veins,
            .SkinVeins = &Palette::OverdriveSecondary,
            .TrailSeconds = 0.2f,
            .TrailWidth = shot.Radius * 0.9f,
        };
    case PlayerProjectileKind::QuorvelEcho:
        return {.BodyScale = {0.46f, 0.46f, 0.62f}, .VanillaVeins = veins, .TrailWidth = 0.34f};
    case PlayerProjectileKind::BasicBolt: break;
    }
    // Strictly greater, so a radius of exactly 1.2 still looks like an ordinary bolt.
    if (shot.Radius > HeavyBoltRadius) {
        return {.BodyScale = {0.6f, 0.6f, 0.9f}, .VanillaVeins = veins};
    }
    return {.VanillaVeins = veins};
}

} // namespace Tarnwick::Player
