/*
 * Shows the effects around a recalling champion, all of them children of one root that is switched
 * on by Show and off by Hide. Progress is passed in by the caller, and the seal and the beam are
 * repainted from it on each Tick, so they hold no timing of their own. Sparks are the exception:
 * they are paid out from a running balance of elapsed time. A skin's own effect is swapped in when
 * its template changes. FreezeSparks replaces the moving sparks by a still pose and is meant to
 * follow Show.
 */
#include "player/recall/RecallEffects.h"

#include "base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "player/SparkMaterial.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {
namespace {

namespace Factory = VFX::ZarnVfxFactory;
namespace Props = VFX::ZarnShaderProps;

constexpr float SparksPerSecond = 18.0f;
constexpr float ConfettiPerSecond = 28.0f;
// In radians, about 137.5 degrees. Steps of this angle keep successive sparks from lining up in
// spokes.
constexpr float GoldenAngle = 2.39996f;
constexpr float SparkBrightness = 2.1f;
constexpr int SparkQueue = 3015;

Engine::AssetStore& AssetsOf(const Engine::SceneObject& object) {
    return object.GetScene().GetContext().Assets;
}

Engine::MeshRenderer& BuildSeal(Engine::SceneObject& root) {
    Engine::MeshRenderer& seal = Factory::CreateGroundQuad(
        root, "RecallGroundSeal", Factory::CreateMaterial(AssetsOf(root), Props::MatVoid, Props::ShaderVoid));
    // Raised slightly so that the quad does not lie in the same plane as the ground and flicker
    // against it.
    seal.GetTransform().SetLocalPosition(Axis::Up * 0.032f);
    return seal;
}

Engine::MeshRenderer& BuildBeam(Engine::SceneObject& root) {
    constexpr Factory::AuraRibbonShape Column{
        .BottomRadius = 0.92f, .TopRadius = 1.06f, .Height = 2.75f, .Segments = 18};
    Engine::MeshRenderer& beam = Factory::CreateMeshView(
        root, "RecallBeamColumn", Factory::BuildAuraRibbonMesh(Column, "ProcZarnRecallBeam"),
        Factory::CreateMaterial(AssetsOf(root), Props::MatAuraVolumetricRibbon, Props::ShaderAuraVolumetricRibbon));
    beam.GetTransform().SetLocalPosition(Axis::Up * 0.05f);
    return beam;
}

// In local space the sparks already in the air move along with the root instead of staying behind.
Engine::ParticleSystem& BuildSparks(Engine::SceneObject& root) {
    const auto material = CreateSparkMaterial(AssetsOf(root), SparkBrightness, SparkQueue);
    Engine::ParticleSystem& sparks = Factory::CreateEmitter(root, "RecallOrbitSparks", material,
                                                            {.MaxParticles = 96, .SizeEnd = 0.15f, .Drag = 0.4f});
    sparks.Settings().Space = Engine::ParticleSpace::Local;
    return sparks;
}

/// Starts faint, and is whole a fifth of the way in.
float FadeAt(float progress) {
    return Smooth01(3.5f * progress + 0.25f);
}

// Climbs in a straight line from 1 to 1.55 and multiplies the base intensities of both shaders.
float IntensityAt(float progress) {
    return 1.0f + 0.55f * progress;
}

// Without confetti, odd indices take the secondary ring colour and even ones the spark colour. The
// index therefore has to advance by one per spark for the two to alternate.
Color SparkColor(const RecallEffects::Theme& theme, int index) {
    if (theme.Recall.UseConfettiSparks) {
        return theme.Palette.PickConfettiColor(index, theme.Recall.SparkColor);
    }
    return index % 2 == 1 ? theme.Recall.RingSecondaryColor : theme.Recall.SparkColor;
}

} // namespace

// The seal, beam and sparks are built under _root, so _root must stay declared ahead of them. It
// starts inactive and nothing shows before the first Show.
RecallEffects::RecallEffects(Engine::SceneObject& champion)
    : _root(champion.CreateChild("ZarnRecallVfxRoot")), _seal(BuildSeal(_root)), _beam(BuildBeam(_root)),
      _sparks(BuildSparks(_root)) {
    _root.SetActive(false);
}

void RecallEffects::Show(const Theme& theme, float progress) {
    // Swapped before the root's particle systems are started, so that a newly instantiated effect
    // is among those that play.
    SyncCustomEffect(theme.Recall.RecallVfxTemplate);
    _root.SetActive(true);
    _root.ForEachComponentInChildren<Engine::ParticleSystem>([](Engine::ParticleSystem& system) { system.Play(); },
                                                             Engine::Search::ActiveOnly);
    // Drops the fraction left from an earlier recall. The Tick that follows has a dt of zero: it
    // paints the first frame without emitting a spark.
    _sparksOwed = 0.0f;
    Tick(theme, progress, 0.0f);
}

void RecallEffects::Tick(const Theme& theme, float progress, float dt) {
    PaintSeal(theme, progress);
    PaintBeam(theme, progress);
    // Fractions carry over, which keeps the rate independent of the frame rate. At 18 per second a
    // step of 0.1 seconds adds 1.8: one spark is emitted and 0.8 waits for the next tick. A long
    // step emits several at once.
    _sparksOwed += dt * (theme.Recall.UseConfettiSparks ? ConfettiPerSecond : SparksPerSecond);
    while (_sparksOwed >= 1.0f) {
        _sparksOwed -= 1.0f;
        EmitSpark(theme, progress);
    }
}

// Places the sparks on three turns that narrow as they rise. With 20 sparks the first sits at
// radius 1.38 and height 0.12, and the last, at 0.95 of the way, at radius 0.753 and height about
// 2.33. Progress only rotates the whole helix.
void RecallEffects::FreezeSparks(const Theme& theme, float progress) {
    constexpr float Turns = 3.0f;
    const bool confetti = theme.Recall.UseConfettiSparks;
    const int count = confetti ? 28 : 20;
    _sparks.Clear();
    for (int index = 0; index < count; ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(count);
        const Vec2 around = UnitFromRadians(4.0f * progress + Turns * TwoPi * along) * (1.38f - 0.66f * along);
        // Sizes repeat in threes: 0.14, 0.17 and 0.20, or 0.18, 0.22 and 0.26 for confetti.
        const auto sizeStep = static_cast<float>(index % 3);
        _sparks.Emit({.Position = ToWorld(around, 0.12f + 2.33f * along),
                      .Velocity = Axis::Up * 0.1f,
                      .Size = confetti ? 0.18f + 0.04f * sizeStep : 0.14f + 0.03f * sizeStep,
                      .Lifetime = 2.0f,
                      .Tint = VFX::Lighten(SparkColor(theme, index), 0.2f),
                      .RotationDegrees = {}});
    }
    // A short step is simulated before the pause. It is well below the lifetime of 2 seconds, so
    // the sparks remain in view.
    _sparks.Simulate(0.05f);
    _sparks.Pause();
}

// Clears the particles as well as stopping them, so that none of them reappear when the root is
// next activated.
void RecallEffects::Hide() {
    _root.ForEachComponentInChildren<Engine::ParticleSystem>(
        [](Engine::ParticleSystem& system) { system.StopAndClear(); });
    _root.SetActive(false);
}

void RecallEffects::SyncCustomEffect(const Core::Skins::TemplateRef& source) {
    // The same template keeps its instance, which spares a new one on each recall. Two empty
    // references also compare equal, so a skin without a custom effect returns here.
    if (source == _customSource) {
        return;
    }
    if (Engine::SceneObject* previous = std::exchange(_customEffect, nullptr)) {
        previous->SetActive(false);
        previous->Destroy();
    }
    // Remembered even when empty, so that a later return to the earlier template builds it anew.
    _customSource = source;
    if (source) {
        _customEffect = &_root.GetScene().Instantiate(*source, &_root);
        _customEffect->SetName("RecallCustomPrefab");
    }
}

void RecallEffects::PaintSeal(const Theme& theme, float progress) {
    const float fade = FadeAt(progress);
    const float width = 2.75f + 0.7f * fade;
    // The width runs up to 3.45. The pitch of 90 degrees lays the quad flat, and the turn about
    // the vertical reaches 160 degrees at the end, or 80 halfway.
    _seal.GetTransform().SetLocalScale({width, width, 1.0f});
    _seal.GetTransform().SetLocalRotation(Euler(90.0f, 160.0f * progress, 0.0f));

    Engine::PropertyBlock& block = _seal.Properties();
    // Cleared first so that no value from an earlier paint stays in the block.
    block.Clear();
    // Another shader gets just a base colour, with the fade in its alpha, since the properties
    // below belong to the void shader.
    if (!Factory::IsZarnShader(_seal.GetMaterial().get(), Props::ShaderVoid)) {
        block.SetColor(Props::BaseColor, theme.Recall.RingPrimaryColor.WithAlpha(0.85f * fade));
        return;
    }
    block.SetColor(Props::CoreColor, theme.Palette.InkCore.WithAlpha(0.72f));
    block.SetColor(Props::EdgeColor, theme.Recall.RingPrimaryColor);
    block.SetColor(Props::SecondaryColor, theme.Recall.RingSecondaryColor);
    block.SetFloat(Props::EdgeIntensity, 3.2f * IntensityAt(progress));
    block.SetFloat(Props::RuneIntensity, 1.55f);
    block.SetFloat(Props::SwirlSpeed, 0.85f);
    block.SetFloat(Props::PullSpeed, 0.28f);
    block.SetFloat(Props::Alpha, 0.92f * fade);
}

void RecallEffects::PaintBeam(const Theme& theme, float progress) {
    constexpr float BeamStyle = 2.0f;
    const float fade = FadeAt(progress);
    // The column narrows from 1.25 to 1.05 over the whole recall, while its height follows the
    // fade and is done growing early. At full fade the height factor is 1.35, which makes the 2.75
    // mesh about 3.71 tall.
    const float width = 1.25f - 0.2f * progress;
    _beam.GetTransform().SetLocalScale({width, 0.75f + 0.6f * fade, width});

    Engine::PropertyBlock& block = _beam.Properties();
    if (!Factory::IsZarnShader(_beam.GetMaterial().get(), Props::ShaderAuraVolumetricRibbon)) {
        block.SetColor(Props::BaseColor, theme.Recall.BeamColor.WithAlpha(0.45f * fade));
        return;
    }
    block.SetFloat(Props::AuraStyle, BeamStyle);
    block.SetColor(Props::CoreColor, theme.Palette.InkCore.WithAlpha(0.35f));
    block.SetColor(Props::RimColor, theme.Recall.BeamColor);
    block.SetColor(Props::SecondaryColor, theme.Recall.RingSecondaryColor);
    block.SetFloat(Props::Fade, fade);
    block.SetFloat(Props::Alpha, 0.78f * fade);
    block.SetFloat(Props::Intensity, 1.35f * IntensityAt(progress));
    block.SetFloat(Props::ScrollSpeed, 0.95f + 0.5f * progress);
}

void RecallEffects::EmitSpark(const Theme& theme, float progress) {
    Random& random = _sparks.GetContext().Random;
    // Incremented before use, so the first spark has index 1. The count is not reset by Show, and
    // the pattern carries on from one recall to the next.
    const int index = ++_sparkCounter;
    const Vec2 outward = UnitFromRadians(TwoPi * progress + GoldenAngle * static_cast<float>(index));
    const float radius = random.Range(0.75f, 1.45f);
    _sparks.Emit({.Position = ToWorld(outward * radius, random.Range(0.08f, 0.45f)),
                  .Velocity = ToWorld(Perpendicular(outward) * 0.65f, random.Range(1.6f, 2.8f)),
                  .Size = theme.Recall.UseConfettiSparks ? random.Range(0.14f, 0.24f) : random.Range(0.11f, 0.2f),
                  .Lifetime = random.Range(0.65f, 1.15f),
                  .Tint = VFX::Lighten(SparkColor(theme, index), 0.22f),
                  .RotationDegrees = {}});
}

} // namespace Tarnwick::Player
