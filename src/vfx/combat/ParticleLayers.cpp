/*
 * Emits the particles of combat effects in four layers: bursts, flashes, sparks and ink. Flashes,
 * sparks and ink each have one long-lived system, and colour, size and speed are given per
 * particle. Bursts instead configure a whole system per call, so they take turns in a ring of
 * systems. Particle counts pass through the stage's budget, and tints partly through its theme, so
 * one call can look different from one skin or budget to another.
 */
#include "vfx/combat/ParticleLayers.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "vfx/combat/EffectQueue.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

#include <fmt/format.h>

namespace Tarnwick::VFX {
namespace {

using namespace Engine;
using namespace ZarnVfxFactory;

constexpr int TextureSize = 64;
// Applied after the budget has scaled the count, so that a burst stays visible on the tightest
// budget: a count cut to 1 still gives 4.
constexpr int FewestBurstParticles = 4;

// Emission is off, so particles come from Emit alone. World space matters because a system is
// moved for its next burst: in local space, particles still in flight would jump along with it.
ParticleSettings BurstSettings() {
    return {.Space = ParticleSpace::World,
            .Emission = {.Enabled = false},
            .Shape = {.Radius = 0.32f},
            .StartLifetime = {0.18f, 0.38f},
            .StartSize = {0.16f, 0.34f},
            .Gravity = 0.25f,
            .ColorOverLife = Gradient{.AlphaKeys = {{0.0f, 1.0f}, {1.0f, 0.0f}}},
            .Look = ParticleLook::Stretched,
            .LengthScale = 1.25f,
            .VelocityScale = 0.022f};
}

ParticleSystem& CreateFlashes(const VfxStage& stage, TexturePtr spot) {
    auto material = CreateParticleMaterial(stage.Assets, std::move(spot), BlendMode::Additive,
                                           ZarnInk::Hdr(Colors::White, 1.75f), EffectQueue::Flashes);
    return CreateEmitter(stage.Root, "ZarnFx_Flash", std::move(material), {.MaxParticles = 128, .SizeEnd = 0.12f});
}

ParticleSystem& CreateSparks(const VfxStage& stage, TexturePtr spark) {
    auto material = CreateParticleMaterial(stage.Assets, std::move(spark), BlendMode::Additive,
                                           ZarnInk::Hdr(Colors::White, 2.15f), EffectQueue::Sparks);
    ParticleSystem& sparks = CreateEmitter(stage.Root, "ZarnFx_Sparks", std::move(material),
                                           {.Stretched = true, .MaxParticles = 512, .Gravity = 0.35f, .Drag = 2.2f});
    sparks.Settings().LengthScale = 1.25f;
    sparks.Settings().VelocityScale = 0.016f;
    return sparks;
}

// Ink blends by alpha because additive light cannot darken what lies behind it. The blots grow
// from 0.6 to 1.5 times their size while the strong drag stops them, like a spreading stain.
ParticleSystem& CreateInk(const VfxStage& stage) {
    auto blot = LoadTextureOrFallback(stage.Assets, ZarnShaderProps::TexCombatInkSplash,
                                      [] { return BuildInkBlotTexture(TextureSize); });
    auto material =
        CreateParticleMaterial(stage.Assets, std::move(blot), BlendMode::Alpha, Colors::White, EffectQueue::Ink);
    ParticleSystem& ink =
        CreateEmitter(stage.Root, "ZarnFx_Ink", std::move(material),
                      {.MaxParticles = 384, .SizeStart = 0.6f, .SizeEnd = 1.5f, .Gravity = -0.05f, .Drag = 3.2f});
    ink.Settings().RotationSpeed = {-3.0f, 3.0f};
    return ink;
}

// The limit is on the squared length, so vectors shorter than 0.01 count as having no direction.
Vec3 UnitOr(Vec3 direction, Vec3 fallback) {
    return LengthSquared(direction) < 1e-4f ? fallback : Normalize(direction);
}

} // namespace

ParticleLayers::Textures ParticleLayers::Textures::Load(AssetStore& assets) {
    TexturePtr spot = BuildRadialTexture(TextureSize);
    // If the needle texture is missing, the fallback copies spot, and both fields then hold the
    // same texture. This must happen before spot is moved from below.
    TexturePtr spark = LoadTextureOrFallback(assets, ZarnShaderProps::TexCombatSparkNeedle, [&] { return spot; });
    return {std::move(spot), std::move(spark)};
}

// Delegates so that the textures are loaded once: the spark texture goes to both the spark system
// and the bursts.
ParticleLayers::ParticleLayers(const VfxStage& stage) : ParticleLayers(stage, Textures::Load(stage.Assets)) {}

ParticleLayers::ParticleLayers(const VfxStage& stage, const Textures& textures)
    : _stage(stage), _bursts{}, _flashes(CreateFlashes(stage, textures.Spot)),
      _sparks(CreateSparks(stage, textures.Spark)), _ink(CreateInk(stage)) {
    const auto material =
        CreateParticleMaterial(stage.Assets, textures.Spark, BlendMode::Alpha, Colors::White, EffectQueue::Bursts);
    for (std::size_t index = 0; index < _bursts.size(); ++index) {
        SceneObject& object = stage.Root.CreateChild(fmt::format("VfxBurst_{}", index));
        _bursts[index] = &object.AddComponent<ParticleSystem>(BurstSettings(), material);
    }
}

void ParticleLayers::EmitBurst(Vec3 position, int count, Color color, float scale) {
    // Taking the systems in turn leaves the latest burst alone for as long as possible, since its
    // settings are overwritten on reuse. A scale of 2 gives speeds from 9 to 27.
    ParticleSystem& burst = *_bursts[_nextBurst];
    _nextBurst = (_nextBurst + 1) % _bursts.size();
    burst.GetTransform().SetPosition(position);
    burst.Settings().StartColor = color;
    burst.Settings().StartSpeed = {4.5f * scale, 13.5f * scale};
    burst.Emit(std::max(_stage.Budget.Scale(count), FewestBurstParticles));
}

void ParticleLayers::EmitFlash(Vec3 position, float size, float life, Color color) {
    _flashes.Emit({.Position = position,
                   .Size = size * 0.78f,
                   .Lifetime = life,
                   .Tint = color,
                   .RotationDegrees = _stage.RandomYaw()});
}

void ParticleLayers::EmitSparks(Vec3 position, const SparkSpray& spray) {
    if (!_stage.Budget.AllowsDetail()) {
        return;
    }
    const SkinVfxThemeSnapshot& theme = _stage.Theme;
    // Confetti needs the caller's wish, a skin other than the vanilla one and a palette that
    // allows it. It then tints the odd indices: 2 of 5 sparks. The counter runs on between calls,
    // so small sprays do not all start with the same colour.
    const bool hasConfetti = spray.Confetti && !theme.IsVanilla && theme.Palette.EnableConfettiAccents;
    for (int index = 0, count = _stage.Budget.Scale(spray.Count); index < count; ++index) {
        // The random offset can cancel the direction almost entirely, hence the fallback.
        const Vec3 direction = UnitOr(DrawDirection(spray.Direction, spray.Spread), Axis::Up);
        const bool isConfetti = hasConfetti && index % 2 == 1;
        const Color tint = isConfetti ? theme.PickConfettiOrBase(++_confettiCounter, spray.Tint, 0.9f) : spray.Tint;
        _sparks.Emit({.Position = position,
                      .Velocity = direction * Draw(spray.Speed),
                      .Size = Draw({0.06f, 0.13f}) * spray.SizeScale,
                      .Lifetime = Draw({0.12f, 0.3f}),
                      .Tint = Lighten(tint, Draw({0.0f, 0.34f}))});
    }
}

// Sends sparks out in an even ring around the heading, leaning back against it by a quarter. The
// heading should be level and of unit length: with a vertical one, side becomes zero and the ring
// collapses into a line.
void ParticleLayers::EmitSparkHalo(Vec3 position, Vec3 heading, Color color) {
    const Vec3 side = Cross(Axis::Up, heading);
    const float paleness = _stage.Theme.Palette.EnableConfettiAccents ? 0.25f : 0.35f;
    for (int index = 0, count = _stage.Budget.Scale(14); index < count; ++index) {
        // With the full count of 14 the sparks are about 25.7 degrees apart. A count of 0 never
        // reaches this division, because the loop does not run.
        const Vec2 turn = UnitFromRadians(TwoPi * static_cast<float>(index) / static_cast<float>(count));
        _sparks.Emit({.Position = position,
                      .Velocity = Normalize(side * turn.x + Axis::Up * turn.y - 0.25f * heading) * Draw({9.0f, 14.0f}),
                      .Size = Draw({0.07f, 0.12f}),
                      .Lifetime = Draw({0.12f, 0.22f}),
                      .Tint = Lighten(_stage.Theme.PickConfettiOrBase(index, color), paleness)});
    }
}

void ParticleLayers::EmitInk(Vec3 position, const InkSpray& spray) {
    constexpr float DarkShare = 0.74f;
    const SkinVfxThemeSnapshot& theme = _stage.Theme;
    const bool isSkinInk = spray.SkinInk && !theme.IsVanilla;
    const Color dark = (isSkinInk ? theme.Palette.InkDark : ZarnInk::InkBlack).WithAlpha(0.95f);
    const Color deep =
        (isSkinInk ? theme.Palette.DeepShadow.ScaledRgb(0.72f) : Color{0.11f, 0.035f, 0.22f}).WithAlpha(0.86f);

    for (int left = _stage.Budget.Scale(spray.Count); left > 0; --left) {
        Vec3 direction = DrawDirection(spray.Direction, spray.Spread);
        if (spray.Flat) {
            // Flattened before it is normalised, so that the blot keeps its full speed: (0.6, 0.8,
            // 0) becomes (0.6, 0.12, 0) and then about (0.98, 0.2, 0). The fallback is Forward
            // because Up would break the flatness.
            direction.y *= 0.15f;
        }
        direction = UnitOr(direction, Axis::Forward);
        // Starts the blots a little way out, so that they do not all lie on one point.
        _ink.Emit({.Position = position + direction * 0.12f,
                   .Velocity = direction * Draw(spray.Speed),
                   .Size = Draw(spray.Size),
                   .Lifetime = Draw(spray.Life),
                   .Tint = _stage.Random.Chance(DarkShare) ? dark : deep,
                   .RotationDegrees = _stage.RandomYaw()});
    }
}

// Stops what is in flight; the burst index and the confetti counter simply run on.
void ParticleLayers::Clear() {
    for (ParticleSystem* system : {&_flashes, &_sparks, &_ink}) {
        system->Clear();
    }
    for (ParticleSystem* burst : _bursts) {
        burst->Clear();
    }
}

// Without a direction the result covers the whole sphere and spread is ignored. Otherwise spread
// is the radius of a ball around the tip: 0.5 on a unit direction stays within 30 degrees. The
// result is not normalised, so callers pass it through UnitOr.
Vec3 ParticleLayers::DrawDirection(Vec3 direction, float spread) const {
    Random& random = _stage.Random;
    return LengthSquared(direction) > 1e-4f ? direction + random.InsideUnitSphere() * spread : random.OnUnitSphere();
}

} // namespace Tarnwick::VFX
