/*
 * Plays a slash as a curated crescent, with sparks thrown ahead of it, or as a plain swept mesh if
 * the curated effect is refused. Play levels the direction, derives the yaw from it and picks the
 * template by style. PlayPlain rents an arc and sets its state before the first Draw, which
 * computes the pose and alpha from the clock alone.
 */
#include "vfx/combat/SlashArcs.h"

#include "core/ArtBible.h"
#include "core/Ease.h"
#include "vfx/combat/CuratedEffects.h"
#include "vfx/combat/EffectAim.h"
#include "vfx/combat/EffectQueue.h"
#include "vfx/combat/ParticleLayers.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX {
namespace {

constexpr float CuratedLifetime = 0.95f;
constexpr float SweepDegrees = 115.0f;

/// Rolled over, a crescent sweeps the other way.
Quat CrescentRotation(float yaw, bool flipSweep) {
    return Euler(0.0f, yaw, flipSweep ? 180.0f : 0.0f);
}

} // namespace

SlashArcs::SlashArcs(const VfxStage& stage, CuratedEffects& curated, ParticleLayers& layers)
    : _stage(stage), _curated(curated), _layers(layers), _mesh(ZarnVfxFactory::BuildSlashMesh()),
      _material(ZarnVfxFactory::CreateParticleMaterial(stage.Assets, nullptr, Engine::BlendMode::Alpha,
                                                       Core::ArtBible::ShadowPurple, EffectQueue::Slashes,
                                                       ZarnShaderProps::MatTrail)) {}

void SlashArcs::Play(Vec3 position, Vec3 direction, float scale, Color color, bool flipSweep, SlashStyle style) {
    const Vec3 heading = LevelHeading(direction, 0.001f);
    const float yaw = YawOf(ToGround(heading));
    const Vec3 chest = Raised(position, 0.9f);
    // NextTemplate runs before the outcome is known, so a refused heavy slash still advances the
    // alternation.
    if (!_curated.Play(NextTemplate(style), chest, CrescentRotation(yaw, flipSweep), 0.92f * scale, CuratedLifetime)) {
        PlayPlain(position, yaw, scale, color, flipSweep);
        return;
    }

    const bool isLight = style == SlashStyle::First || style == SlashStyle::Second;
    // The sparks start in front of the chest, further out for a larger slash.
    _layers.EmitSparks(chest + heading * (0.9f * scale), {.Count = isLight ? 5 : 9,
                                                          .Tint = color,
                                                          .Speed = {5.0f, 11.0f},
                                                          .Direction = heading,
                                                          .Spread = 0.75f,
                                                          .Confetti = true});
    // An empowered slash adds a smaller crescent that sweeps the opposite way, slightly higher.
    // Its result is ignored: if refused, it is simply absent.
    if (style == SlashStyle::Empowered) {
        _curated.Play(CuratedVfxId::Slash_Basic1, Raised(position, 0.95f), CrescentRotation(yaw, !flipSweep),
                      0.85f * scale, CuratedLifetime);
    }
}

CuratedVfxId SlashArcs::NextTemplate(SlashStyle style) {
    switch (style) {
    case SlashStyle::Second: return CuratedVfxId::Slash_Basic2;
    case SlashStyle::Heavy:
        // The flag starts false and is flipped before it is read, so the first heavy slash gets
        // Slash_Basic3 and the second Slash_HeavyAlt.
        _nextHeavyIsAlternate = !_nextHeavyIsAlternate;
        return _nextHeavyIsAlternate ? CuratedVfxId::Slash_Basic3 : CuratedVfxId::Slash_HeavyAlt;
    case SlashStyle::DashStrike: return CuratedVfxId::Slash_DashStrike;
    case SlashStyle::Empowered: return CuratedVfxId::Slash_Empowered;
    case SlashStyle::First: break;
    }
    return CuratedVfxId::Slash_Basic1;
}

void SlashArcs::PlayPlain(Vec3 position, float yaw, float scale, Color color, bool flipSweep) {
    // At the cap the slash shows nothing, as this is already the fallback.
    if (_plainArcs.Count() >= PlainCap) {
        return;
    }
    PlainArc& arc = _plainArcs.Rent(
        [this] { return PlainArc{{&ZarnVfxFactory::CreateMeshView(_stage.Root, "SlashArcVfx", _mesh, _material)}}; });
    arc.Tint = color;
    arc.Clock = {scale >= 1.6f ? 0.2f : 0.14f};
    arc.Sweep = flipSweep ? -SweepDegrees : SweepDegrees;
    // The arc starts 45% of the sweep behind the heading and ends 55% past it. For yaw 0 it runs
    // from -51.75 to 63.25 degrees, and flipped from 51.75 to -63.25.
    arc.StartYaw = yaw - 0.45f * arc.Sweep;
    arc.Scale = scale;
    arc.View->GetTransform().SetPosition(Raised(position, 0.85f));
    arc.Draw();
}

void SlashArcs::PlainArc::Draw() const {
    // The swing eases out while the fade is linear: at half time 0.875 of the sweep is done and
    // alpha is 0.46.
    const float swing = Core::Ease::OutCubic(Clock.Progress());
    View->GetTransform().SetLocalScale(Scale * Lerp(0.85f, 1.25f, swing));
    View->GetTransform().SetRotation(Euler(0.0f, StartYaw + Sweep * swing, Sweep < 0.0f ? 12.0f : -12.0f));
    SetAlpha(0.92f * (1.0f - Clock.Progress()));
}

} // namespace Tarnwick::VFX
