/*
 * Draws the trail behind the champion's leaps and dives: an ink streak with two particle emitters,
 * ink and sparks, attached to it. The constructor builds all three once, and flights reuse them.
 * ApplyTheme colours the particles, while the streak takes its colours from the theme given to
 * Start. Between Start and Stop, Tick adds small bursts to what the emitters shed by distance.
 * Whether the streak is emitting is the one sign that a flight is on, and Start, Stop and Tick all
 * go by it.
 */
#include "player/combat/DiveTrail.h"

#include "core/ArtBible.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "player/projectiles/ShadowInkMaterials.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {

namespace {

namespace ArtBible = Core::ArtBible;
namespace Props = VFX::ZarnShaderProps;
using Palette = Core::Skins::SkinVfxPalette;
using VFX::ZarnVfxFactory::CreateEmitter;

constexpr float ChestHeight = 0.95f;
constexpr float AfterimageSeconds = 0.035f;
constexpr int InkPerAfterimage = 2;
constexpr int SparksPerAfterimage = 3;
constexpr float Breakup = 0.44f;

// What sets one kind of flight apart from the other. The edge has two sources, a fixed colour for
// the vanilla theme and a palette slot for skins, and Pick is given both.
struct StreakLook {
    float Width;
    float EdgeIntensity;
    Color VanillaEdge;
    VFX::PaletteSlot SkinEdge;
};

constexpr StreakLook DiveLook{1.28f, 3.15f, ArtBible::GloomMagenta, &Palette::SpellRImpactColor};
constexpr StreakLook LeapLook{1.08f, 2.65f, ArtBible::ShadowPurple, &Palette::PrimaryMagic};

Engine::TrailRenderer& BuildStreak(Engine::SceneObject& champion, const ShadowInkMaterials& materials) {
    Engine::SceneObject& object = champion.CreateChild("Vfx_RDiveInkTrail");
    // Raised to 0.95 m in the champion's local space. The emitters are children of this object, so
    // they share the height.
    object.GetTransform().SetLocalPosition(Axis::Up * ChestHeight);
    auto& streak = object.AddComponent<Engine::TrailRenderer>(materials.Trail);
    streak.SetDuration(0.38f);
    streak.SetMinVertexDistance(0.08f);
    // Silent until Start, which would otherwise take a flight to be under way and return early.
    streak.SetEmitting(false);
    // If the material colours the edge itself, the tail stays white so as not to tint it a second
    // time.
    const Color tail = materials.TrailTakesEdgeColor ? Colors::White : ArtBible::GloomMagenta;
    streak.Style() = {
        .Width = {{0.0f, 0.86f}, {0.14f, 1.0f}, {0.55f, 0.62f}, {1.0f, 0.0f}},
        .Tint = {.ColorKeys = {{0.0f, Colors::White}, {1.0f, tail}},
                 .AlphaKeys = {{0.0f, 1.0f}, {0.4f, 0.8f}, {1.0f, 0.0f}}},
        .CapVertices = 5,
        .CornerVertices = 6,
    };
    return streak;
}

Engine::ParticleSystem& BuildInk(Engine::SceneObject& parent, const ShadowInkMaterials& materials) {
    auto& ink =
        CreateEmitter(parent, "DiveInkAfterimage", materials.InkWisp,
                      {.MaxParticles = 96, .SizeStart = 0.8f, .SizeEnd = 1.8f, .Gravity = -0.05f, .Drag = 3.0f});
    Engine::ParticleSettings& settings = ink.Settings();
    settings.StartLifetime = {0.3f, 0.55f};
    settings.StartSize = {0.7f, 1.3f};
    settings.StartSpeed = {0.2f, 1.2f};
    settings.StartRotation = {0.0f, TwoPi};
    settings.Shape.Radius = 0.45f;
    settings.Emission.Enabled = true;
    // Emission by distance keeps the ink even along the path whatever the speed; the bursts from
    // Tick come on top of it, by time.
    settings.Emission.PerMetre = 4.5f;
    return ink;
}

Engine::ParticleSystem& BuildSparks(Engine::SceneObject& parent, const ShadowInkMaterials& materials) {
    auto& sparks = CreateEmitter(parent, "DiveSparks", materials.Spark,
                                 {.Stretched = true, .MaxParticles = 96, .Gravity = 0.2f, .Drag = 1.2f});
    Engine::ParticleSettings& settings = sparks.Settings();
    settings.LengthScale = 1.22f;
    settings.VelocityScale = 0.018f;
    settings.StartLifetime = {0.18f, 0.42f};
    settings.StartSize = {0.06f, 0.14f};
    settings.StartSpeed = {1.5f, 5.0f};
    settings.Shape.Radius = 0.55f;
    settings.Emission.Enabled = true;
    settings.Emission.PerMetre = 5.0f;
    return sparks;
}

/// Ink must not glow, however bright a skin paints its shadows.
Color ClampedRgb(Color color) {
    // Alpha is passed through as it is; ApplyTheme sets its own afterwards.
    return {Clamp01(color.R), Clamp01(color.G), Clamp01(color.B), color.A};
}

} // namespace

// The emitters hang from the streak's object, so the streak has to exist first. Members are
// initialised in the order of their declaration, not of this list, so keep _streak declared ahead
// of the other two.
DiveTrail::DiveTrail(Engine::SceneObject& champion, const ShadowInkMaterials& materials)
    : _streak(BuildStreak(champion, materials)), _ink(BuildInk(_streak.Object(), materials)),
      _sparks(BuildSparks(_streak.Object(), materials)) {}

void DiveTrail::ApplyTheme(const VFX::SkinVfxThemeSnapshot& theme) {
    const Color dark = theme.Pick(VFX::ZarnInk::InkBlack, &Palette::InkDark);
    // A skin's shadow is darkened to 0.8 before the clamp, so a channel of 1.5 becomes 1.2 and
    // ends at 1.
    const Color pale =
        theme.IsVanilla ? Color{0.1f, 0.03f, 0.16f} : ClampedRgb(theme.Palette.DeepShadow.ScaledRgb(0.8f));
    _ink.Settings().StartColor = Engine::TwoColors{dark.WithAlpha(0.95f), pale.WithAlpha(0.8f)};
    _sparks.Settings().StartColor = Engine::TwoColors{theme.Pick(ArtBible::GloomMagenta, &Palette::SpellRImpactColor),
                                                      theme.Pick(ArtBible::DoomCyan, &Palette::DoomHighlight)};
}

void DiveTrail::Start(Flight flight, const VFX::SkinVfxThemeSnapshot& theme) {
    // A second Start during a flight changes nothing, so the look of the first one stays until
    // Stop.
    if (_streak.IsEmitting()) {
        return;
    }
    const StreakLook& look = flight == Flight::Dive ? DiveLook : LeapLook;
    Engine::PropertyBlock& block = _streak.Properties();
    block.SetColor(Props::CoreColor, theme.Pick(VFX::ZarnInk::InkCore, &Palette::InkCore));
    block.SetColor(Props::EdgeColor, theme.Pick(look.VanillaEdge, look.SkinEdge));
    block.SetFloat(Props::EdgeIntensity, look.EdgeIntensity);
    block.SetFloat(Props::Breakup, Breakup);
    block.SetColor(Props::BaseColor, Colors::White);
    _streak.Style().WidthMultiplier = look.Width;
    // Stop lets the old streak fade out over its 0.38 s. A flight that starts within that time
    // must not be joined to the remains of the last one.
    _streak.Clear();
    _streak.SetEmitting(true);

    for (Engine::ParticleSystem* emitter : {&_ink, &_sparks}) {
        emitter->Clear();
        emitter->Play();
    }
    // At zero, the first Tick emits a burst straight away.
    _untilAfterimage = 0.0f;
}

void DiveTrail::Stop() {
    if (_streak.IsEmitting()) {
        // What has already been drawn is left to fade; only new emission ends.
        _streak.SetEmitting(false);
        _ink.StopEmitting();
        _sparks.StopEmitting();
    }
}

void DiveTrail::Clear() {
    Stop();
    // Wipes the streak at once, as after a jump to another place. Particles already in the air are
    // left to live out their time.
    _streak.Clear();
}

void DiveTrail::Tick(float dt) {
    if (!_streak.IsEmitting()) {
        return;
    }
    _untilAfterimage -= dt;
    if (_untilAfterimage <= 0.0f) {
        // Set afresh rather than added to, so a tick gives one burst at most: a frame of 0.1 s
        // emits one, not the three that would fit.
        _untilAfterimage = AfterimageSeconds;
        _ink.Emit(InkPerAfterimage);
        _sparks.Emit(SparksPerAfterimage);
    }
}

} // namespace Tarnwick::Player
