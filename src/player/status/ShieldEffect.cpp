/*
 * Runs a shield dome through three states: off, shown and shattering. The caller passes the shield
 * points in every frame, and the change since the last call decides whether the dome rises,
 * ripples, holds or breaks. Rising, flinching and breaking only set starting values for pulse and
 * dissolve; holding and shattering then move these with time, scale the sphere and paint the
 * result onto each dome. Shards are a separate burst of particles, sent out once at the break, and
 * outlive the dome.
 */
#include "player/status/ShieldEffect.h"

#include "base/Random.h"
#include "core/ArtBible.h"
#include "core/Ease.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {
namespace {

namespace Factory = VFX::ZarnVfxFactory;
namespace Props = VFX::ZarnShaderProps;

constexpr Engine::PropertyId GroundHeight{"_GroundHeight"};
constexpr Engine::PropertyId InteriorColor{"_InteriorColor"};

constexpr AuraLoop::Definition Sphere{.Effect = VFX::CuratedVfxId::SpellW_ShieldLoop,
                                      .Name = "Vfx_WShieldSphere",
                                      .Height = 0.72f,
                                      .StandInScale = 0.72f};

constexpr float ShieldWorldDiameter = 2.35f;
constexpr float ShieldCenterY = 0.95f;
constexpr float MinShownShield = 1.0f;
constexpr float MinFeltHit = 0.5f;
constexpr float GrowSeconds = 0.16f;
constexpr float FadeInSeconds = 0.1f;
constexpr int ShardCount = 26;

Engine::ParticleSystem& BuildShards(Engine::SceneObject& champion, std::shared_ptr<const Engine::Material> material) {
    Engine::ParticleSystem& shards =
        Factory::CreateEmitter(champion, "Vfx_StatusBurstSparks", std::move(material),
                               {.Stretched = true, .MaxParticles = 96, .Gravity = 0.3f, .Drag = 2.0f});
    shards.Settings().LengthScale = 1.2f;
    shards.Settings().VelocityScale = 0.018f;
    return shards;
}

} // namespace

// The members are set up in the order the header declares them: the sphere has to exist before its
// scale and renderers are read. The base scale is taken here, before any animation, because every
// later scale is a multiple of it.
ShieldEffect::ShieldEffect(Engine::SceneObject& champion, std::shared_ptr<const Engine::Material> sparkMaterial,
                           const VFX::SkinVfxThemeSnapshot& theme)
    : _champion(champion), _theme(theme), _sphere(champion, Sphere),
      _baseScale(_sphere.Object().GetTransform().LocalScale()),
      _domes(_sphere.Object().GetComponentsInChildren<Engine::MeshRenderer>()),
      _shards(BuildShards(champion, std::move(sparkMaterial))) {
    // The sphere's effect may bring its own meshes; a dome is built only when it has none.
    if (_domes.empty()) {
        BuildDome();
    }
}

void ShieldEffect::BuildDome() {
    const auto material = Factory::TryCreateZarnMaterial(_shards.GetAssets(), Props::MatShield, Props::ShaderShield);
    if (!material) {
        return;
    }
    Engine::MeshRenderer& dome = Factory::CreateMeshView(
        _sphere.Object(), "ZarnShieldDome", Factory::BuildIcosphere(4, 0.5f, "ProcZarnShieldDome"), material);
    // The dome hangs under the sphere and inherits its scale, so offset and size are divided by it
    // to come out in world units. With a sphere scale of 0.5, the size becomes 4.7 and the offset
    // 0.46. The floor keeps the division from blowing up.
    const float sphereScale = std::max(_baseScale.x, 0.01f);
    dome.GetTransform().SetLocalPosition(Axis::Up * ((ShieldCenterY - Sphere.Height) / sphereScale));
    dome.GetTransform().SetLocalScale(ShieldWorldDiameter / sphereScale);
    _domes.push_back(&dome);
}

void ShieldEffect::Sync(float shield, float dt) {
    // Stored before any branch, so the next call compares with this one even if nothing is shown.
    const float lastShield = std::exchange(_lastShield, shield);
    if (shield > MinShownShield) {
        if (!IsShown()) {
            // A shield that comes back while the old one shatters lands here too, and the dome
            // starts over.
            Rise();
        } else if (shield < lastShield - MinFeltHit) {
            // The loss is measured per call: from 40 to 39.4 ripples, from 40 to 39.6 does not,
            // and a slow drain never does.
            Flinch();
        }
        Hold(dt);
        return;
    }
    if (IsShown()) {
        Break();
    }
    // Not an else: breaking has just set this state, so the first step of the shattering falls in
    // the same frame.
    if (_state == State::Shattering) {
        Shatter(dt);
    }
}

// Leaves pulse, dissolve and the last shield as they are, since rising sets the look afresh.
void ShieldEffect::Stop() {
    _state = State::Off;
    _sphere.SetOn(false);
}

void ShieldEffect::Reset() {
    Stop();
    _shards.Clear();
    _dissolve = 1.0f;
    _pulse = 0.0f;
    _lastShield = 0.0f;
    _hitDirection = {};
}

void ShieldEffect::Recolor() {
    _sphere.ApplyTheme(_theme);
    PaintDomes();
}

void ShieldEffect::Rise() {
    _state = State::Shown;
    _age = 0.0f;
    // Mostly dissolved at first; at 5.6 a second it is solid after about 0.14 seconds, a little
    // before it is fully grown.
    _dissolve = 0.78f;
    _pulse = 0.65f;
    _hitDirection = {};
    _sphere.SetOn(true);
}

// The rules do not say where a hit came from, so each ripple starts somewhere new.
void ShieldEffect::Flinch() {
    // The hit count turns the direction by 2.15 radians a hit, and the clock adds to that, so hits
    // in a row do not ripple from the same side.
    const double angle = 2.15 * ++_hitCount + 1.7 * _shards.GetTime().Now();
    _hitDirection = Vec4(Normalize(Vec3(std::cos(angle), 0.35, std::sin(angle))), 1.0f);
    _pulse = 1.0f;
}

void ShieldEffect::Hold(float dt) {
    _age += dt;
    _pulse = MoveTowards(_pulse, 0.0f, 3.5f * dt);
    // With no time passing the dome would stay half dissolved, so it goes solid at once. Drawing
    // ahead relies on this.
    _dissolve = dt > 0.0f ? MoveTowards(_dissolve, 0.0f, 5.6f * dt) : 0.0f;
    // The floor keeps the scale above zero in the first moments.
    const float growth = std::max(Core::Ease::OutBack(_age / GrowSeconds), 0.05f);
    const float breath = 0.022f * static_cast<float>(std::sin(7.5 * _shards.GetTime().Now()));
    _sphere.Object().GetTransform().SetLocalScale(_baseScale * (growth * (1.0f + breath + 0.065f * _pulse)));
    PaintDomes();
}

void ShieldEffect::Break() {
    _state = State::Shattering;
    _pulse = 1.0f;
    // Starts the dissolve visibly even from a solid dome, while a dome broken as it rises keeps
    // the higher value it has. From 0.08 it takes about a quarter of a second to reach the end at
    // 0.99.
    _dissolve = std::max(_dissolve, 0.08f);
    _sphere.StopEmitting();
    EmitShards();
}

void ShieldEffect::Shatter(float dt) {
    _dissolve = MoveTowards(_dissolve, 1.0f, 3.6f * dt);
    _pulse = MoveTowards(_pulse, 0.0f, 3.0f * dt);
    // A step without time ends the shattering at once, rather than leaving a dome frozen halfway.
    if (dt <= 0.0f || _dissolve >= 0.99f) {
        Stop();
        return;
    }
    _sphere.Object().GetTransform().SetLocalScale(_baseScale * (1.0f + 0.14f * _dissolve));
    PaintDomes();
}

void ShieldEffect::EmitShards() {
    Random& random = _shards.GetContext().Random;
    const Vec3 center = _champion.GetTransform().Position() + Axis::Up * ShieldCenterY;
    for (int index = 0; index < ShardCount; ++index) {
        Vec3 outward = random.OnUnitSphere();
        if (outward.y < -0.2f) {
            outward.y = -outward.y; // it would only fly into the ground
        }
        // Shards start on the dome's surface, 1.175 from its centre, and fly straight out from
        // there.
        _shards.Emit({.Position = center + outward * (0.5f * ShieldWorldDiameter),
                      .Velocity = outward * random.Range(4.0f, 9.0f),
                      .Size = random.Range(0.08f, 0.16f),
                      .Lifetime = random.Range(0.18f, 0.34f),
                      .Tint = VFX::Lighten(_theme.PickConfettiOrBase(index, EdgeColor()), random.Range(0.0f, 0.45f)),
                      .RotationDegrees = {}});
    }
}

Color ShieldEffect::EdgeColor() const {
    return _theme.Pick(Core::ArtBible::DoomCyan, &Core::Skins::SkinVfxPalette::SpellWShieldSecondary);
}

void ShieldEffect::PaintDomes() {
    for (Engine::MeshRenderer* dome : _domes) {
        Engine::PropertyBlock& block = dome->Properties();
        // Cleared each time, so that colours from a skin do not linger once the theme is vanilla.
        block.Clear();
        block.SetFloat(Props::ShieldStyle, 0.0f);
        // The fade-in counts only while shown: 0.05 seconds in, alpha is 0.5. A shattering dome
        // stays at 1 and leaves by its dissolve instead.
        block.SetFloat(Props::Alpha, IsShown() ? Clamp01(_age / FadeInSeconds) : 1.0f);
        block.SetFloat(Props::Pulse, _pulse);
        block.SetFloat(Props::Dissolve, _dissolve);
        block.SetColor(Props::DissolveEdgeColor, EdgeColor());
        block.SetVector(Props::HitDir, _hitDirection);
        block.SetFloat(GroundHeight, _champion.GetTransform().Position().y);
        if (!_theme.IsVanilla) {
            block.SetColor(Props::RimColor, _theme.Palette.SpellWShieldRim);
            block.SetColor(Props::SecondaryColor, _theme.Palette.SpellWShieldSecondary);
            block.SetColor(InteriorColor, _theme.Palette.InkCore.WithAlpha(0.04f));
        }
    }
}

} // namespace Tarnwick::Player
