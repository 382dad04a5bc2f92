/*
 * Turns the state of the combat logic into effects around the champion. Each frame the shield is
 * brought up to date first; then the causes, a full Doom meter, overdrive and a shown shield, are
 * gathered and passed on to the auras, particles, volume, arcs and animation. The theme is kept as
 * a copy here, and the shield reads that copy by reference. Drawing ahead goes through the same
 * path with every cause switched on, and a reset puts all of it out again.
 */
#include "player/status/ZarnStatusVfxRig.h"

#include "core/ArtBible.h"
#include "core/champion/ZarnCombatLogic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/SparkMaterial.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {
namespace {

using Engine::ParticleSystem;
using MaterialRef = std::shared_ptr<const Engine::Material>;
using Palette = Core::Skins::SkinVfxPalette;
namespace Factory = VFX::ZarnVfxFactory;

constexpr AuraLoop::Definition DoomAura{
    .Effect = VFX::CuratedVfxId::Aura_DoomReady, .Name = "Vfx_DoomReadyAura", .Height = 0.14f, .SuppressArrows = true};
constexpr AuraLoop::Definition OverdriveAura{
    .Effect = VFX::CuratedVfxId::Aura_Overdrive, .Name = "Vfx_OverdriveAura", .Height = 0.35f};

constexpr float SparkBrightness = 2.2f;
constexpr int SparkQueue = 3012;

ParticleSystem& BuildDoomWisps(Engine::SceneObject& champion, const MaterialRef& material) {
    ParticleSystem& wisps = Factory::CreateEmitter(champion, "Vfx_DoomWisps", material,
                                                   {.MaxParticles = 48, .SizeStart = 0.55f, .SizeEnd = 0.85f});
    wisps.GetTransform().SetLocalPosition(Axis::Up * 0.14f);
    Engine::ParticleSettings& settings = wisps.Settings();
    // In local space the wisps travel with the champion instead of trailing behind him.
    settings.Space = Engine::ParticleSpace::Local;
    settings.Emission.Enabled = true;
    // At 16 a second and at most 0.72 seconds of life, about 12 wisps are out at once, well below
    // the limit of 48.
    settings.Emission.PerSecond = 16.0f;
    settings.Shape = {.Kind = Engine::EmitterShape::Form::Circle,
                      .Radius = 0.52f,
                      .RadiusThickness = 0.25f,
                      .Rotation = {90.0f, 0.0f, 0.0f}};
    settings.StartLifetime = {0.45f, 0.72f};
    settings.StartSize = {0.09f, 0.16f};
    settings.StartSpeed = {0.0f, 0.05f};
    settings.Drift.Y = {1.1f, 2.0f};
    settings.Drift.Orbital = 1.8f;
    settings.Drift.Radial = -0.18f;
    return wisps;
}

ParticleSystem& BuildOverdriveSparks(Engine::SceneObject& champion, const MaterialRef& material) {
    ParticleSystem& sparks =
        Factory::CreateEmitter(champion, "Vfx_OverdriveSparks", material,
                               {.MaxParticles = 64, .SizeStart = 0.75f, .Gravity = 0.25f, .Drag = 1.0f});
    sparks.GetTransform().SetLocalPosition(Axis::Up * 0.95f);
    Engine::ParticleSettings& settings = sparks.Settings();
    settings.Space = Engine::ParticleSpace::Local;
    settings.Emission.Enabled = true;
    // With lives of at most 0.32 seconds, about 7 sparks are out at once, far from the limit of
    // 64.
    settings.Emission.PerSecond = 22.0f;
    settings.Shape.Radius = 0.65f;
    settings.StartLifetime = {0.16f, 0.32f};
    settings.StartSize = {0.08f, 0.15f};
    settings.StartSpeed = {1.4f, 3.2f};
    return sparks;
}

/// Particles that are out already finish.
void SetEmitting(ParticleSystem& system, bool on) {
    // This is called every frame with the wanted state, so it acts only on a change and does not
    // restart a system that already runs.
    if (on && !system.IsEmitting()) {
        system.Play();
    } else if (!on && system.IsEmitting()) {
        system.StopEmitting();
    }
}

} // namespace

// The spark material is declared before the shield and the emitters because they are built from
// it. The shield gets the member `_theme`, not the parameter, since it keeps a reference and the
// parameter may not live as long.
ZarnStatusVfxRig::ZarnStatusVfxRig(Engine::SceneObject& object, ZarnAnimationDriver& animation,
                                   const VFX::SkinVfxThemeSnapshot& theme)
    : Component(object), _animation(animation),
      _sparkMaterial(CreateSparkMaterial(GetAssets(), SparkBrightness, SparkQueue)),
      _shield(object, _sparkMaterial, _theme), _doomAura(object, DoomAura), _overdriveAura(object, OverdriveAura),
      _volume(object), _doomWisps(BuildDoomWisps(object, _sparkMaterial)),
      _overdriveSparks(BuildOverdriveSparks(object, _sparkMaterial)), _arcs(object) {
    ApplySkinVfxTheme(theme);
    ResetVisuals();
}

void ZarnStatusVfxRig::ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme) {
    // Must come before the shield is recoloured, which reads this copy. The volume and the arcs
    // need no call here, as they are handed the theme with each update; an arc already lit keeps
    // its old colours until it is next launched.
    _theme = theme;
    _shield.Recolor();
    _doomAura.ApplyTheme(theme);
    _overdriveAura.ApplyTheme(theme);
    const Color wisp = theme.Pick(Core::ArtBible::DoomCyan, &Palette::DoomHighlight);
    _doomWisps.Settings().StartColor = Engine::TwoColors{wisp, VFX::Lighten(wisp, 0.45f)};
    _overdriveSparks.Settings().StartColor =
        Engine::TwoColors{theme.Pick(Core::ArtBible::GloomMagenta, &Palette::OverdrivePrimary),
                          theme.Pick(Core::ArtBible::DoomCyan, &Palette::OverdriveSecondary)};
}

void ZarnStatusVfxRig::Sync(const Core::ZarnCombatLogic& logic) {
    const float dt = GetTime().DeltaTime();
    const bool alive = !logic.IsDead();
    if (alive) {
        _shield.Sync(logic.CurrentShield(), dt);
    } else {
        // Death removes the dome without shattering it, so no shards fly. Syncing with a shield of
        // zero would break it instead.
        _shield.Stop();
    }

    // Gathered after the shield's step, so that `Shielded` tells this frame's state. It is already
    // false while the dome shatters. Death clears all three causes.
    const AuraCauses causes{.DoomReady = alive && logic.Doom().IsDoomReady(),
                            .Overdrive =
                                alive && logic.Massacre().CurrentTier() >= Core::MassacreComboSystem::OverdriveTier,
                            .Shielded = _shield.IsShown()};
    Show(causes, dt);
}

void ZarnStatusVfxRig::Show(const AuraCauses& causes, float dt) {
    _doomAura.SetOn(causes.DoomReady);
    _overdriveAura.SetOn(causes.Overdrive);
    SetEmitting(_doomWisps, causes.DoomReady);
    SetEmitting(_overdriveSparks, causes.Overdrive);
    _volume.Sync(causes, _theme, dt);
    if (causes.Overdrive) {
        _arcs.Tick(dt, _theme);
    } else {
        // Needed because arcs burn out only when ticked; left alone, lit ones would hang in the
        // air once overdrive ends.
        _arcs.Hide();
    }
    _animation.SetDoomReadyVisual(causes.DoomReady);
}

void ZarnStatusVfxRig::ShowAllAhead() {
    constexpr float FullShield = 100.0f;
    constexpr float ParticleSeconds = 0.1f;
    // Zero time makes the dome solid at once.
    _shield.Sync(FullShield, 0.0f);
    // A tenth of a second is longer than the 0.095 between the arcs' rolls, so this always brings
    // a roll, though each dark arc still launches only by chance.
    Show({.DoomReady = true, .Overdrive = true, .Shielded = true}, ParticleSeconds);
    for (ParticleSystem* system : {&_doomWisps, &_overdriveSparks}) {
        // Emission has only just been switched on, so the systems are run ahead to get particles
        // out: at their rates, about two each.
        system->Simulate(ParticleSeconds);
    }
}

void ZarnStatusVfxRig::ResetVisuals() {
    _shield.Reset();
    _doomAura.SetOn(false);
    _overdriveAura.SetOn(false);
    // Unlike the switch used each frame, this also removes particles that are already out.
    _doomWisps.StopAndClear();
    _overdriveSparks.StopAndClear();
    _volume.Reset();
    _arcs.Hide();
    _animation.SetDoomReadyVisual(false);
}

} // namespace Tarnwick::Player
