/*
 * Composes one-shot combat effects by layering bursts, flashes, ink, sparks, curated effects,
 * rings and ground marks around one position. `Play` looks its kind up in the recipe table,
 * settles on one tint and hands it to the burst, the extra layers and the ring. The other public
 * methods are fixed compositions whose colours come from the caller, the skin theme or the enemy
 * theme, and a themed enemy death runs `Play` before adding its own layers. No method assigns a
 * field of this class.
 */
#include "vfx/combat/BurstEffects.h"

#include "core/ArtBible.h"
#include "vfx/combat/CuratedEffects.h"
#include "vfx/combat/EffectAim.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/GroundMarks.h"
#include "vfx/combat/ParticleLayers.h"
#include "vfx/combat/ShockwaveRings.h"
#include "vfx/combat/ZarnInk.h"

namespace Tarnwick::VFX {
namespace {

using namespace Core::ArtBible;
using Core::Skins::SkinVfxPalette;

// Both heights are added to the position given to `Play`, so callers pass the point at the
// effect's foot, not its centre.
constexpr float BurstHeight = 0.6f;
constexpr float RingHeight = 0.12f;

enum class RingStyle { None, Single, Dual };

// `Scale` multiplies the scale given to `Play` instead of replacing it: 0.62 played at 2 gives
// 1.24. The height, lifetime and interval are passed on unscaled.
struct Companion {
    CuratedVfxId Id;
    float Height;
    float Scale;
    float Lifetime;
    float MinInterval = 0.0f;
    bool RandomYaw = true;
};

struct BurstRecipe {
    VfxKind Kind;
    int Count;
    Color Tint;
    PaletteSlot SkinTint = nullptr; ///< null for the world's effects, which no skin changes
    // Applied only when the skin's colour is used, so `Tint` has to be as pale as the unskinned
    // effect needs. `HitSpark` alone sets it.
    float SkinPaleness = 0.0f;
    Companion Curated;
    RingStyle Ring = RingStyle::None;
};

// Entries are found by `Kind`, so their order is free, but each kind should appear once because
// the first match wins. The array size has to follow the number of entries: too many fail to
// compile, while too few leave zeroed recipes at the end. Fields left out take the defaults above,
// such as no ring, a random yaw and no skin tint.
constexpr std::array<BurstRecipe, 11> Recipes{{
    {.Kind = VfxKind::HitSpark,
     .Count = 10,
     .Tint = UiTextLight,
     .SkinTint = &SkinVfxPalette::BasicBoltColor,
     .SkinPaleness = 0.45f,
     .Curated =
         {.Id = CuratedVfxId::HitImpact, .Height = 0.6f, .Scale = 0.9f, .Lifetime = 0.7f, .MinInterval = 0.045f}},
    {.Kind = VfxKind::ShadowBurst,
     .Count = 22,
     .Tint = ShadowPurple,
     .SkinTint = &SkinVfxPalette::PrimaryMagic,
     .Curated =
         {.Id = CuratedVfxId::SpellW_Blast, .Height = 0.25f, .Scale = 0.62f, .Lifetime = 1.25f, .MinInterval = 0.05f},
     .Ring = RingStyle::Dual},
    {.Kind = VfxKind::FearNova,
     .Count = 30,
     .Tint = DoomCyan,
     .SkinTint = &SkinVfxPalette::FearColor,
     .Curated = {.Id = CuratedVfxId::FearNova, .Height = 0.2f, .Scale = 0.55f, .Lifetime = 1.6f, .RandomYaw = false},
     .Ring = RingStyle::Dual},
    {.Kind = VfxKind::GloomPop,
     .Count = 10,
     .Tint = GloomMagenta,
     .SkinTint = &SkinVfxPalette::GloomSigilColor,
     .Curated =
         {.Id = CuratedVfxId::GloomPop, .Height = 0.65f, .Scale = 0.95f, .Lifetime = 1.1f, .MinInterval = 0.035f},
     .Ring = RingStyle::Single},
    {.Kind = VfxKind::DashPuff,
     .Count = 10,
     .Tint = ShadowPurple,
     .SkinTint = &SkinVfxPalette::PrimaryMagic,
     .Curated =
         {.Id = CuratedVfxId::DashPuff, .Height = 0.35f, .Scale = 0.95f, .Lifetime = 1.0f, .MinInterval = 0.05f}},
    {.Kind = VfxKind::EnemyDeath,
     .Count = 12,
     .Tint = DangerRed,
     .Curated =
         {.Id = CuratedVfxId::EnemyDeath, .Height = 0.5f, .Scale = 0.95f, .Lifetime = 1.0f, .MinInterval = 0.035f}},
    {.Kind = VfxKind::LevelUpConfetti,
     .Count = 36,
     .Tint = GoldCoin,
     .Curated = {.Id = CuratedVfxId::LevelUp, .Height = 0.15f, .Scale = 0.9f, .Lifetime = 1.9f, .RandomYaw = false}},
    {.Kind = VfxKind::LightningStrike,
     .Count = 10,
     .Tint = DoomCyan,
     .Curated =
         {.Id = CuratedVfxId::LightningStrike, .Height = 0.55f, .Scale = 0.85f, .Lifetime = 1.2f, .MinInterval = 0.05f},
     .Ring = RingStyle::Single},
    {.Kind = VfxKind::MortarExplosion,
     .Count = 22,
     .Tint = TelegraphOrange,
     .Curated =
         {.Id = CuratedVfxId::MortarBoom, .Height = 0.25f, .Scale = 0.9f, .Lifetime = 1.4f, .MinInterval = 0.05f},
     .Ring = RingStyle::Single},
    {.Kind = VfxKind::WallSlam,
     .Count = 20,
     .Tint = UiGoldTrim,
     .Curated = {.Id = CuratedVfxId::WallSlam, .Height = 0.45f, .Scale = 0.85f, .Lifetime = 1.3f, .MinInterval = 0.06f},
     .Ring = RingStyle::Dual},
    {.Kind = VfxKind::BlastConeExplosion,
     .Count = 34,
     .Tint = TelegraphOrange,
     .Curated = {.Id = CuratedVfxId::BlastCone_Boom, .Height = 0.25f, .Scale = 1.15f, .Lifetime = 1.4f},
     .Ring = RingStyle::Dual},
}};

// The null check comes first because the slot is a pointer to member and may not be applied when
// null. A vanilla theme keeps the recipe's own tint even where a slot is set.
Color TintOf(const BurstRecipe& recipe, const SkinVfxThemeSnapshot& theme) {
    const bool isSkinned = recipe.SkinTint != nullptr && !theme.IsVanilla;
    return isSkinned ? Lighten(theme.Palette.*recipe.SkinTint, recipe.SkinPaleness) : recipe.Tint;
}

// Both ends are multiplied, so the spread widens in proportion: 3.5 to 7.5 at scale 2 becomes 7 to
// 15. A negative scale would put the ends in the wrong order.
Engine::FloatRange Scaled(float min, float max, float scale) {
    return {min * scale, max * scale};
}

} // namespace

// The kind needs an entry in `Recipes`, since the search result is dereferenced directly. The
// particle count stays as the recipe gives it; the scale goes to the emitter separately.
void BurstEffects::Play(VfxKind kind, Vec3 position, float scale) {
    const BurstRecipe& recipe = *std::ranges::find(Recipes, kind, &BurstRecipe::Kind);
    const Color color = TintOf(recipe, _stage.Theme);
    _layers.EmitBurst(Raised(position, BurstHeight), recipe.Count, color, scale);
    PlayExtraLayers(kind, position, color, scale);

    const Companion& companion = recipe.Curated;
    // A new yaw is drawn for each play so that repeated effects don't all face the same way.
    // `FearNova` and `LevelUpConfetti` opt out and keep a fixed orientation.
    const Quat rotation = companion.RandomYaw ? Euler(0.0f, _stage.RandomYaw(), 0.0f) : NoRotation;
    _curated.Play(companion.Id, Raised(position, companion.Height), rotation, scale * companion.Scale,
                  companion.Lifetime, companion.MinInterval);

    // Only the reach grows with the scale: at 2, a single ring gets 4.4 and a dual one 5. The
    // ring's other values are fixed.
    if (recipe.Ring == RingStyle::Single) {
        _rings.Spawn(Raised(position, RingHeight), 0.45f, 2.2f * scale, 0.24f, color);
    } else if (recipe.Ring == RingStyle::Dual) {
        _rings.SpawnDual(Raised(position, RingHeight), 2.5f * scale, color);
    }
}

// Adds what the recipe table can't express, on top of the burst that `Play` has already emitted.
// `color` is the tint from `TintOf`, so the skin is already accounted for.
void BurstEffects::PlayExtraLayers(VfxKind kind, Vec3 position, Color color, float scale) {
    const Vec3 center = Raised(position, BurstHeight);
    switch (kind) {
    case VfxKind::HitSpark: {
        // The flash and sparks use this colour and not `color`, so changing the tint in the
        // `HitSpark` recipe affects the main burst but not these layers.
        const Color magic = _stage.Theme.Pick(ShadowPurple, &SkinVfxPalette::PrimaryMagic);
        _layers.EmitFlash(center, 0.85f * scale, 0.07f, Lighten(magic, 0.42f));
        _layers.EmitInk(center,
                        {.Count = 3, .Speed = {1.5f, 3.5f}, .Size = Scaled(0.3f, 0.55f, scale), .Life = {0.18f, 0.3f}});
        _layers.EmitSparks(center, {.Count = 6, .Tint = magic, .Speed = {5.0f, 10.0f}, .Confetti = true});
        break;
    }
    case VfxKind::ShadowBurst: {
        // A second colour beside the recipe's tint: the flash is 35% of the way towards it, and
        // the sparks use it outright.
        const Color blast = _stage.Theme.Pick(DoomCyan, &SkinVfxPalette::SpellWBlastColor);
        _layers.EmitFlash(center, 2.1f * scale, 0.095f, Lerp(color, blast, 0.35f));
        // This ink starts at 0.4, below the flash and sparks at 0.6. Its speeds grow with the
        // scale, unlike those of `HitSpark` and `GloomPop`, so a larger blast also throws it
        // faster.
        _layers.EmitInk(Raised(position, 0.4f), {.Count = 10,
                                                 .Speed = Scaled(3.5f, 7.5f, scale),
                                                 .Size = Scaled(0.6f, 1.1f, scale),
                                                 .Life = {0.28f, 0.45f},
                                                 .Flat = true});
        _layers.EmitSparks(center, {.Count = 14, .Tint = blast, .Speed = Scaled(7.0f, 13.0f, scale), .Confetti = true});
        break;
    }
    case VfxKind::FearNova:
        _layers.EmitFlash(center, 2.4f * scale, 0.11f, Lighten(color, 0.35f));
        _layers.EmitSparks(center, {.Count = 18, .Tint = color, .Speed = Scaled(8.0f, 15.0f, scale), .Confetti = true});
        break;
    case VfxKind::GloomPop:
        _layers.EmitFlash(center, 1.5f * scale, 0.095f, Lighten(color, 0.32f));
        _layers.EmitInk(
            center, {.Count = 6, .Speed = {2.0f, 4.5f}, .Size = Scaled(0.42f, 0.78f, scale), .Life = {0.2f, 0.36f}});
        _layers.EmitSparks(center, {.Count = 10, .Tint = color, .Speed = {6.0f, 13.0f}, .Confetti = true});
        break;
    case VfxKind::EnemyDeath:
        // Skin ink is turned off to match the recipe, which has no skin tint: an enemy's death
        // looks the same whichever skin is worn. `PlayThemedEnemyDeath` gets this layer too,
        // through `Play`.
        _layers.EmitInk(Raised(position, 0.45f), {.Count = 6,
                                                  .Speed = {1.2f, 3.2f},
                                                  .Size = Scaled(0.5f, 0.95f, scale),
                                                  .Life = {0.3f, 0.5f},
                                                  .Direction = 0.5f * Axis::Up,
                                                  .SkinInk = false});
        break;
    // The remaining kinds, such as `DashPuff` and `WallSlam`, are complete with the burst, the
    // curated effect and any ring from their recipe.
    default: break;
    }
}

// The position is used as given, with no height added, so the caller passes the muzzle point
// itself. The heading is levelled first, which keeps the sparks and ink from following a cast
// aimed up or down.
void BurstEffects::PlayCastMuzzle(Vec3 position, Vec3 direction, Color color, float scale) {
    const Vec3 heading = LevelHeading(direction);
    // The small pale flash sits 0.12 ahead of the muzzle, and the larger translucent one that
    // follows is centred on it, giving a bright core inside a soft glow.
    _layers.EmitFlash(position + 0.12f * heading, 0.95f * scale, 0.075f, Lighten(color, 0.42f));
    _layers.EmitFlash(position, 1.65f * scale, 0.12f, color.WithAlpha(0.65f));
    _layers.EmitSparks(position, {.Count = 8,
                                  .Tint = color,
                                  .Speed = Scaled(7.0f, 15.0f, scale),
                                  .Direction = heading,
                                  .Spread = 0.52f,
                                  .Confetti = true});
    _layers.EmitInk(position, {.Count = 5,
                               .Speed = {1.2f, 3.2f},
                               .Size = Scaled(0.34f, 0.62f, scale),
                               .Life = {0.18f, 0.32f},
                               .Direction = heading,
                               .Spread = 0.58f});
}

// There is no scale parameter, so every size and speed here is absolute.
void BurstEffects::PlayIgnitionFlash(Vec3 position, Vec3 direction) {
    const Vec3 heading = LevelHeading(direction);
    const Color flame = _stage.Theme.Pick(DoomCyan, &SkinVfxPalette::SpellQIgnite);
    const Color pale = Lighten(flame, 0.35f);
    _layers.EmitFlash(position, 2.0f, 0.09f, pale);
    _layers.EmitFlash(position, 2.9f, 0.15f, flame.WithAlpha(0.68f));
    _layers.EmitSparkHalo(position, heading, flame);
    _layers.EmitSparks(position, {.Count = 6,
                                  .Tint = pale,
                                  .Speed = {18.0f, 26.0f},
                                  .Direction = heading,
                                  .Spread = 0.18f,
                                  .SizeScale = 1.2f,
                                  .Confetti = true});
    // The ink is thrown against the heading while the sparks go along it, so the flash reads as a
    // recoil as well as a launch.
    _layers.EmitInk(position, {.Count = 5,
                               .Speed = {1.5f, 3.5f},
                               .Size = {0.42f, 0.78f},
                               .Life = {0.2f, 0.34f},
                               .Direction = -heading,
                               .Spread = 0.7f});
    // The ring is lowered because the position is expected well above the ground: from a height of
    // 0.9 it lands at 0.12, the same as `RingHeight`.
    _rings.Spawn(Raised(position, -0.78f), 0.3f, 1.7f, 0.18f, flame);
}

void BurstEffects::PlayInkImpact(Vec3 position, Vec3 direction, Color color, float scale) {
    // A blow from straight above splashes every way.
    const Vec2 ground = ToGround(direction);
    // A ground part no longer than 0.01 is left as it is, since normalising it would divide by
    // almost nothing. A blow along (0.6, -0.8, 0) gives the heading (1, 0, 0), while (0, -1, 0)
    // gives zero. The factors 0.6 and 0.7 below then weaken the pull, so some of the splash still
    // spreads sideways.
    const Vec3 heading = ToWorld(LengthSquared(ground) > 1e-4f ? Normalize(ground) : ground);
    _layers.EmitFlash(position, 1.3f * scale, 0.08f, Lighten(color, 0.38f));
    _layers.EmitFlash(position, 1.9f * scale, 0.13f, color.WithAlpha(0.55f));
    _layers.EmitInk(position, {.Count = 8,
                               .Speed = Scaled(2.2f, 5.5f, scale),
                               .Size = Scaled(0.42f, 0.84f, scale),
                               .Life = {0.22f, 0.4f},
                               .Direction = 0.6f * heading,
                               .Spread = 0.9f});
    _layers.EmitSparks(position, {.Count = 12,
                                  .Tint = color,
                                  .Speed = Scaled(6.0f, 13.0f, scale),
                                  .Direction = 0.7f * heading,
                                  .Spread = 0.82f,
                                  .Confetti = true});
}

void BurstEffects::PlayVoidFlash(Vec3 position, float scale) {
    const SkinVfxThemeSnapshot& theme = _stage.Theme;
    const Color base = theme.Pick(ShadowPurple, &SkinVfxPalette::SpellWShieldRim);
    const Color accent = theme.Pick(DoomCyan, &SkinVfxPalette::SpellWBlastColor);
    // Flashes and sparks come from this height, the flat ink from 0.5 and the ring from 0.1, so
    // the effect spans the body from chest to feet.
    const Vec3 chest = Raised(position, 0.85f);
    _layers.EmitFlash(chest, 2.8f * scale, 0.09f, Lerp(base, accent, 0.35f));
    _layers.EmitFlash(chest, 4.1f * scale, 0.16f, base.WithAlpha(0.58f));
    _layers.EmitInk(Raised(position, 0.5f), {.Count = 16,
                                             .Speed = Scaled(5.0f, 10.0f, scale),
                                             .Size = Scaled(0.88f, 1.65f, scale),
                                             .Life = {0.32f, 0.5f},
                                             .Flat = true});
    _layers.EmitSparks(
        chest,
        {.Count = 22, .Tint = accent, .Speed = Scaled(8.0f, 16.0f, scale), .SizeScale = 1.15f, .Confetti = true});
    _rings.Spawn(Raised(position, 0.1f), 0.5f, 4.6f * scale, 0.34f,
                 theme.Pick(ZarnInk::InkDeep, &SkinVfxPalette::DeepShadow));
}

void BurstEffects::PlayThemedImpact(Vec3 position, float scale, Core::EnemyVfxTheme theme) {
    // The clamp also bounds the particle counts, which grow with the scale here: 7 to 56 sparks
    // and 4 to 32 ink particles. Clamping later would let a large scale flood the emitters.
    scale = Clamp(scale, 0.5f, 4.0f);
    const EnemyThemeColors colors = EnemyVfxThemePalette::Get(theme);
    const Vec3 center = Raised(position, 0.45f);
    _layers.EmitFlash(center, 1.35f * scale, 0.14f, Lighten(colors.Rim, 0.28f));
    _layers.EmitSparks(center, {.Count = RoundToInt(14.0f * scale),
                                .Tint = colors.Rim,
                                .Speed = Scaled(4.5f, 11.0f, scale),
                                .SizeScale = 0.9f + 0.25f * scale});
    _layers.EmitInk(center, {.Count = RoundToInt(8.0f * scale),
                             .Speed = Scaled(2.5f, 6.5f, scale),
                             .Size = Scaled(0.25f, 0.55f, scale),
                             .Life = {0.22f, 0.42f},
                             .Flat = true});
    _rings.SpawnDual(Raised(position, 0.1f), 2.2f * scale, colors.Rim);
    // The mark goes at the position itself, with no height added, and reaches as far as the
    // clamped scale allows: 3.3 at scale 2.
    _marks.SpawnDecal(position, 1.65f * scale, colors.GroundTint, 1.65f);
}

void BurstEffects::PlayShieldShatter(Vec3 position, float radius, Core::EnemyVfxTheme theme) {
    // The clamped radius stands in for a scale in the flash, the ink size and the ring: 3 gives a
    // flash of 4.35 and a ring of 6. Counts and speeds stay fixed, so a bigger shield does not
    // cost more particles.
    radius = Clamp(radius, 1.0f, 4.5f);
    const EnemyThemeColors colors = EnemyVfxThemePalette::Get(theme);
    const Vec3 center = Raised(position, 1.1f);
    _layers.EmitFlash(center, 1.45f * radius, 0.14f, Lighten(colors.Rim, 0.3f));
    _layers.EmitInk(center,
                    {.Count = 8, .Speed = {3.8f, 8.5f}, .Size = Scaled(0.34f, 0.62f, radius), .Life = {0.22f, 0.38f}});
    _layers.EmitSparks(center, {.Count = 20, .Tint = colors.Rim, .Speed = {6.5f, 15.0f}, .SizeScale = 1.25f});
    _layers.EmitSparks(center, {.Count = 12, .Tint = colors.Secondary, .Speed = {4.2f, 10.5f}, .SizeScale = 1.05f});
    _rings.SpawnDual(Raised(position, 0.14f), 2.0f * radius, colors.Rim);
}

void BurstEffects::PlayThemedEnemyDeath(Vec3 position, float scale, Core::EnemyVfxTheme theme, bool isBossTier) {
    scale = Clamp(scale, 0.7f, 3.2f);
    // The plain death is played with the clamped scale, and everything after it is added on top.
    // Its recipe has no ring, so the boss ring below does not double one.
    Play(VfxKind::EnemyDeath, position, scale);

    const Color rim = EnemyVfxThemePalette::Get(theme).Rim;
    const Vec3 center = Raised(position, 0.8f);
    // Ordinary enemies stop after one flash and ten sparks, which keeps the ring and crater as
    // marks of a boss.
    if (!isBossTier) {
        _layers.EmitFlash(center, scale, 0.13f, rim);
        _layers.EmitSparks(center, {.Count = 10, .Tint = rim, .Speed = {4.0f, 9.0f}, .SizeScale = 0.9f});
        return;
    }
    _layers.EmitFlash(center, 2.2f * scale, 0.24f, rim);
    _layers.EmitSparks(center, {.Count = 32, .Tint = rim, .Speed = {4.0f, 14.0f}, .SizeScale = 1.3f});
    // The ring and crater keep fixed sizes whatever the scale; only the flash and the underlying
    // death grow with it.
    _rings.SpawnDual(Raised(position, 0.14f), 4.8f, rim);
    _marks.SpawnVoidCrater(position, 3.8f, rim, 2.4f);
}

} // namespace Tarnwick::VFX
