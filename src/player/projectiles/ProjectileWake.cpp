/*
 * Drives the effects that follow one projectile through repeated flights. The trail, ink and spark
 * emitters are created once with the projectile, and each launch then rewrites their colours,
 * sizes and rates from the style, the tint and the skin theme. The aura is instantiated at the
 * first launch that asks for one and is kept for later flights. A flight starts with Begin, lets
 * its emission run out through StopEmitting, and is wiped by Clear.
 */
#include "player/projectiles/ProjectileWake.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "player/projectiles/ProjectileStyle.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {

namespace {

namespace Props = VFX::ZarnShaderProps;
namespace ZarnInk = VFX::ZarnInk;
using Palette = Core::Skins::SkinVfxPalette;
using VFX::ZarnVfxFactory::CreateEmitter;

// Sets just what stays the same from flight to flight. Lifetime, size, colour and rate per metre
// are filled in by BeginWisps before the emitter plays.
Engine::ParticleSystem& BuildInk(Engine::SceneObject& projectile, const ShadowInkMaterials& materials) {
    auto& ink =
        CreateEmitter(projectile, "InkWisps", materials.InkWisp,
                      {.MaxParticles = 64, .SizeStart = 0.7f, .SizeEnd = 1.6f, .Gravity = -0.05f, .Drag = 2.5f});
    Engine::ParticleSettings& settings = ink.Settings();
    settings.Scaling = Engine::ParticleScaling::Local;
    settings.Emission.Enabled = true;
    settings.StartRotation = {0.0f, TwoPi};
    settings.RotationSpeed = {-2.5f, 2.5f};
    settings.Shape.Radius = 0.18f;
    return ink;
}

// Like the ink, this leaves the values that depend on the style to BeginWisps. The start speed is
// fixed here, so it does not grow with the wisp scale.
Engine::ParticleSystem& BuildSparks(Engine::SceneObject& projectile, const ShadowInkMaterials& materials) {
    auto& sparks = CreateEmitter(projectile, "SparkMotes", materials.Spark,
                                 {.Stretched = true, .MaxParticles = 64, .Gravity = 0.15f, .Drag = 1.5f});
    Engine::ParticleSettings& settings = sparks.Settings();
    settings.Scaling = Engine::ParticleScaling::Local;
    settings.Emission.Enabled = true;
    settings.StartSpeed = {0.6f, 3.2f};
    settings.Shape.Radius = 0.15f;
    settings.Noise = {.Strength = 1.4f, .Frequency = 1.8f};
    return sparks;
}

/// Ink must not glow, however bright a skin paints its shadows.
Color ClampedRgb(Color color) {
    return {Clamp01(color.R), Clamp01(color.G), Clamp01(color.B), color.A};
}

} // namespace

ProjectileWake::ProjectileWake(Engine::SceneObject& projectile, const ProjectileArt& art)
    : _projectile(projectile), _art(art), _trail(projectile.AddComponent<Engine::TrailRenderer>(art.Materials.Trail)),
      _ink(BuildInk(projectile, art.Materials)), _sparks(BuildSparks(projectile, art.Materials)) {
    _trail.SetMinVertexDistance(0.08f);
    _trail.Style().CapVertices = 3;
    _trail.Properties().SetColor(Props::BaseColor, Colors::White);
}

void ProjectileWake::Begin(const ProjectileStyle& style, Color tint, const VFX::SkinVfxThemeSnapshot& theme) {
    BeginTrail(style, tint, theme);
    BeginWisps(style, tint, theme);
    // Both are needed: a style that asks for an aura, and art that supplies one to instantiate.
    if (style.AuraScale && _art.Aura) {
        BeginAura(*style.AuraScale, theme);
    }
}

void ProjectileWake::BeginTrail(const ProjectileStyle& style, Color tint, const VFX::SkinVfxThemeSnapshot& theme) {
    // A material that takes an edge colour gets white vertices, so the tint set through
    // SetTrailEdge is not multiplied in twice. Otherwise the vertices are the one place that
    // carries the tint.
    const Color tail = _art.Materials.TrailTakesEdgeColor ? Colors::White : tint;
    _trail.Style().Tint = {.ColorKeys = {{0.0f, VFX::Lighten(tail, 0.25f)}, {1.0f, tail}},
                           .AlphaKeys = {{0.0f, 1.0f}, {0.45f, 0.75f}, {1.0f, 0.0f}}};
    _trail.Properties().SetColor(Props::CoreColor, theme.Pick(ZarnInk::InkCore, &Palette::InkCore));
    _trail.SetDuration(style.TrailSeconds);
    SetTrailWidth(style.TrailWidth);
    SetTrailEdge(tint, style.TrailEdgeIntensity);
    // The projectile is reused, so points left from its last flight have to go before emission
    // resumes, or the trail could stretch from there to the new muzzle.
    _trail.Clear();
    _trail.SetEmitting(true);
}

void ProjectileWake::BeginWisps(const ProjectileStyle& style, Color tint, const VFX::SkinVfxThemeSnapshot& theme) {
    const float scale = style.WispScale;
    const Color darkInk = theme.Pick(ZarnInk::InkBlack, &Palette::InkDark);
    // The skin's shadow colour is brightened and then capped: a channel of 0.95 becomes 1.0925 and
    // is cut to 1.
    const Color paleInk = theme.IsVanilla ? ZarnInk::InkDeep * Color{1.6f, 1.4f, 1.8f}
                                          : ClampedRgb(theme.Palette.DeepShadow.ScaledRgb(1.15f));
    Engine::ParticleSettings& ink = _ink.Settings();
    // The scale stretches lifetime and size together. With a wisp scale of 1.8 the ink lives 0.324
    // to 0.612 seconds.
    ink.StartLifetime = {0.18f * scale, 0.34f * scale};
    ink.StartSize = {0.22f * scale, 0.42f * scale};
    ink.StartSpeed = {0.2f, 0.9f * scale};
    ink.StartColor = Engine::TwoColors{darkInk.WithAlpha(0.92f), paleInk.WithAlpha(0.72f)};
    // The rate is per metre flown, so a faster shot leaves ink just as dense as a slow one.
    ink.Emission.PerMetre = style.InkPerMetre;
    _ink.Play();

    const bool confetti = !theme.IsVanilla && theme.Palette.EnableConfettiAccents;
    Engine::ParticleSettings& sparks = _sparks.Settings();
    // Only the upper bound scales here. A wisp scale below 0.4 would bring it under the fixed
    // 0.12.
    sparks.StartLifetime = {0.12f, 0.3f * scale};
    sparks.StartSize = {0.035f * scale, 0.085f * scale};
    sparks.StartColor = Engine::TwoColors{VFX::Lighten(tint, 0.45f), confetti ? theme.Palette.ConfettiColorB : tint};
    sparks.Emission.PerMetre = style.SparksPerMetre;
    _sparks.Play();
}

void ProjectileWake::BeginAura(float scale, const VFX::SkinVfxThemeSnapshot& theme) {
    if (_aura == nullptr) {
        _aura = &_projectile.GetScene().Instantiate(*_art.Aura, &_projectile);
        _aura->SetName("SpellProjAura");
        // Read once, straight after instantiation. The pose set below overwrites the local scale,
        // so reading it again on a later launch would compound the factors.
        _auraAuthoredScale = _aura->GetTransform().LocalScale();
        _auraSystems = _aura->GetComponentsInChildren<Engine::ParticleSystem>();
        _auraColors = VFX::CuratedParticleColorCache(_auraSystems);
    }
    // Applied at each launch and not just at creation, since the same aura may fly again under
    // another theme.
    _auraColors.ApplyTheme(VFX::CuratedVfxId::SpellQ_ProjTrail, theme);
    // Undo the body's scale, which is anything but even.
    const Vec3 bodyScale = glm::max(_projectile.GetTransform().LocalScale(), 0.05f);
    // A body scaled {1.25, 1.25, 1.35} with an aura scale of 1.15 gives local factors of 0.92,
    // 0.92 and about 0.852, which the parent's scale turns back into an even 1.15. The floor of
    // 0.05 above keeps a flattened axis from dividing by zero.
    _aura->GetTransform().SetLocalPose({}, NoRotation, _auraAuthoredScale * scale / bodyScale);
    _aura->SetActive(true);
    for (Engine::ParticleSystem* system : _auraSystems) {
        system->Play();
    }
}

void ProjectileWake::SetTrailWidth(float metres) {
    _trail.Style().SetWidths(metres, 0.0f);
}

void ProjectileWake::SetTrailEdge(Color color, float intensity) {
    _trail.Properties().SetColor(Props::EdgeColor, color);
    _trail.Properties().SetFloat(Props::EdgeIntensity, intensity);
}

void ProjectileWake::EmitSparks(int count) {
    _sparks.Emit(count);
}

// The aura is left alone here; it goes when Clear deactivates it.
void ProjectileWake::StopEmitting() {
    _trail.SetEmitting(false);
    _ink.StopEmitting();
    _sparks.StopEmitting();
}

void ProjectileWake::Clear() {
    _trail.Clear();
    _ink.StopAndClear();
    _sparks.StopAndClear();
    // Without an aura this list is empty, so the loop does nothing. The aura object itself
    // survives for the next flight.
    for (Engine::ParticleSystem* system : _auraSystems) {
        system->StopAndClear();
    }
    if (_aura != nullptr) {
        _aura->SetActive(false);
    }
}

} // namespace Tarnwick::Player
