/*
 * Drives the shader properties, scale and wake of one projectile. `Show` takes style and colours
 * from the shot and theme, after which the flight calls `Cruise` or `Burn` each frame, and later
 * `BeginDissolve` and `Dissolve`. They share the rim colour, its intensity and a flash that fades
 * with time, which `PaintBody` writes to the renderer.
 */
#include "player/projectiles/ProjectileLook.h"

#include "core/ArtBible.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"

namespace Tarnwick::Player {

namespace {

namespace Props = VFX::ZarnShaderProps;
namespace ZarnInk = VFX::ZarnInk;
using Palette = Core::Skins::SkinVfxPalette;

constexpr float MuzzleFlash = 0.65f;
constexpr float ExpiryFlash = 0.4f;
constexpr int IgnitionSparks = 16;
constexpr int ImpactSparks = 10;

constexpr float CometThrob = 1.1f;
// About six throbs a second, as 38 / 2π is roughly 6.
constexpr float CometThrobRadiansPerSecond = 38.0f;

constexpr float HeatUpSeconds = 0.11f;
constexpr float SwellSeconds = 0.08f;
// Factors on the style's own body scale: at full heat the shot has 0.42 of its width and 2.3 times
// its length.
constexpr Vec3 StreakScale{0.42f, 1.1f, 2.3f};
constexpr float StreakTrailWidthPerRadius = 0.42f;

} // namespace

// The renderer starts without a mesh, since the shape depends on the shot and is set in `Show`.
ProjectileLook::ProjectileLook(Engine::SceneObject& object, const ProjectileArt& art)
    : _art(art), _body(object.AddComponent<Engine::MeshRenderer>(nullptr, art.Materials.Body)), _wake(object, art) {
    _body.SetCastsShadows(false);
    _body.SetReceivesShadows(false);
    object.SetActive(false);
}

void ProjectileLook::Show(const ProjectileShot& shot, const VFX::SkinVfxThemeSnapshot& theme) {
    _shot = shot;
    _style = ProjectileStyle::Of(shot);
    _deepInk = theme.Pick(ZarnInk::InkDeep, &Palette::DeepShadow);
    _igniteColor = theme.Pick(Core::ArtBible::DoomCyan, &Palette::SpellQIgnite);
    _rim = shot.Tint;
    _rimIntensity = _style.RimIntensity;
    // Rim, intensity and flash must all be set before `PaintBody` below reads them.
    _flash = MuzzleFlash;

    Engine::PropertyBlock& block = _body.Properties();
    block.SetColor(Props::CoreColor, theme.Pick(ZarnInk::InkCore, &Palette::InkCore));
    block.SetColor(Props::SecondaryColor, theme.Pick(_style.VanillaVeins, _style.SkinVeins));
    block.SetColor(Props::DissolveEdgeColor, _igniteColor);
    block.SetFloat(Props::EdgeSharpness, _style.Sharpness);
    block.SetFloat(Props::TailFade, _style.TailFade);
    // The object is reused, and its last flight may have left this at 1, fully dissolved.
    block.SetFloat(Props::Dissolve, 0.0f);
    block.SetFloat(Props::Alpha, 1.0f);
    PaintBody();

    // The style holds a pointer to a member of `ProjectileArt`, which picks the mesh out of the
    // shared art.
    _body.SetMesh(_art.*_style.Mesh);
    _body.GetTransform().SetLocalScale(_style.BodyScale);
    _body.Object().SetActive(true);
    _wake.Begin(_style, shot.Tint, theme);
}

void ProjectileLook::Hide() {
    _wake.Clear();
    _body.Object().SetActive(false);
}

void ProjectileLook::Cruise(float age, float dt) {
    if (_shot.Kind == PlayerProjectileKind::VorrakDiveR) {
        // Computed from the style's base value, so the throb swings 1.1 either way without
        // drifting.
        _rimIntensity = _style.RimIntensity + CometThrob * std::sin(age * CometThrobRadiansPerSecond);
    }
    // A muzzle flash of 0.65 is gone after about 0.11 s.
    FadeFlash(6.0f, dt);
}

void ProjectileLook::Ignite() {
    _flash = 1.0f;
    _wake.EmitSparks(IgnitionSparks);
}

void ProjectileLook::Burn(float secondsSinceIgnition, float dt) {
    // Rises from 0 to 1 in 0.11 s and then stays. Each value below is blended from its starting
    // value by this, not from the last frame, so the frame rate does not alter the result.
    const float heat = Clamp01(secondsSinceIgnition / HeatUpSeconds);
    // One half sine wave: 1 at ignition, 1.3 after 0.04 s, and 1 again from 0.08 s on.
    const float swell = 1.0f + 0.3f * std::sin(Pi * Clamp01(secondsSinceIgnition / SwellSeconds));
    _body.GetTransform().SetLocalScale(_style.BodyScale * Lerp(Vec3(1.0f), StreakScale, heat) * swell);

    _rim = Lerp(_shot.Tint, VFX::Lighten(_igniteColor, 0.4f), heat);
    _rimIntensity = _style.RimIntensity + 3.9f * heat;
    _body.Properties().SetColor(Props::SecondaryColor, VFX::Lighten(_igniteColor, heat * 0.5f));
    _body.Properties().SetFloat(Props::EdgeSharpness, _style.Sharpness + 2.3f * heat);
    // Also repaints the body, so it has to come after the new rim colour and intensity.
    FadeFlash(7.0f, dt);

    _wake.SetTrailWidth(Lerp(_style.TrailWidth, _shot.Radius * StreakTrailWidthPerRadius, heat));
    _wake.SetTrailEdge(_rim, _style.TrailEdgeIntensity + 2.1f * heat);
}

void ProjectileLook::BeginDissolve(bool hitSomething) {
    _flash = hitSomething ? 1.0f : ExpiryFlash;
    _wake.StopEmitting();
    if (hitSomething) {
        _wake.EmitSparks(ImpactSparks);
    }
}

void ProjectileLook::Dissolve(float progress, float dt) {
    _body.Properties().SetFloat(Props::Dissolve, progress);
    // Even a full flash fades in 0.125 s, just inside the 0.14 s that the dissolve lasts.
    FadeFlash(8.0f, dt);
}

Color ProjectileLook::RimColor() const {
    // Half the rim intensity, but at least 1: an intensity of 3 gives 1.5, and one of 1.2 gives 1.
    return ZarnInk::Hdr(_rim, std::max(1.0f, _rimIntensity * 0.5f));
}

void ProjectileLook::FadeFlash(float perSecond, float dt) {
    _flash = MoveTowards(_flash, 0.0f, perSecond * dt);
    PaintBody();
}

void ProjectileLook::PaintBody() {
    Engine::PropertyBlock& block = _body.Properties();
    block.SetColor(Props::RimColor, _rim);
    block.SetFloat(Props::RimIntensity, _rimIntensity);
    block.SetFloat(Props::Flash, _flash);
    block.SetColor(Props::BaseColor, Lerp(_deepInk, _rim, 0.35f));
    // The glow is 3.5 times the rim colour at full flash and settles at 1.5 times.
    block.SetColor(Props::EmissionColor, _rim * (_flash * 2.0f + 1.5f));
}

} // namespace Tarnwick::Player
