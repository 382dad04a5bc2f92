/*
 * Turns the champion's run into ink blots from a single particle emitter. A tick measures the
 * ground covered since the last one, makes a speed of it, and saves up fractions of a blot until a
 * whole one is due. The stored position and the owed fraction carry over between ticks, so a
 * stretch without ticks counts as travel unless Clear ends it. The dress affects the tint alone,
 * not how many blots fall.
 */
#include "player/shadow/InkWake.h"

#include "base/Random.h"
#include "core/ArtBible.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "player/shadow/ShadowDress.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {
namespace {

using Palette = Core::Skins::SkinVfxPalette;
namespace Factory = VFX::ZarnVfxFactory;

constexpr int WakeQueue = 3001;
constexpr float MinSpeed = 1.4f;
/// Anything faster is a teleport.
constexpr float MaxSpeed = 35.0f;

Engine::ParticleSystem& BuildEmitter(Engine::SceneObject& champion) {
    const auto material =
        Factory::CreateParticleMaterial(champion.GetScene().GetContext().Assets, Factory::BuildInkBlotTexture(64),
                                        Engine::BlendMode::Alpha, Colors::White, WakeQueue);
    Engine::ParticleSystem& blots = Factory::CreateEmitter(
        champion, "ZarnShadow_MoveWakeInk", material,
        {.MaxParticles = 48, .SizeStart = 0.55f, .SizeEnd = 1.35f, .Gravity = -0.02f, .Drag = 2.4f});
    blots.Settings().RotationSpeed = {-1.8f, 1.8f};
    return blots;
}

// Doom readiness picks the glow and how much of it is mixed in; brush lowers the opacity. A share
// of 0.2 lies a fifth of the way from ink to glow.
Color PickBlotColor(const ShadowDress& dress, Random& random) {
    const VFX::SkinVfxThemeSnapshot& theme = dress.Theme;
    const Color ink = theme.Pick(VFX::ZarnInk::InkBlack, &Palette::InkDark);
    const Color glow = dress.DoomReady ? theme.Pick(Core::ArtBible::DoomCyan, &Palette::ShadowWispDoom)
                                       : theme.Pick(Core::ArtBible::ShadowPurple, &Palette::ShadowWispEdge);
    const float share = dress.DoomReady ? random.Range(0.08f, 0.28f) : random.Range(0.06f, 0.24f);
    return Lerp(ink, glow, share).WithAlpha(dress.InBrush ? 0.36f : 0.62f);
}

} // namespace

InkWake::InkWake(Engine::SceneObject& champion)
    : _champion(champion), _blots(BuildEmitter(champion)), _lastPosition(champion.GetTransform().Position()) {}

void InkWake::MountOn(Engine::SceneObject& modelRoot) {
    _anchor = modelRoot.FindDescendant("Shadow_Body2_SKN");
}

void InkWake::Tick(float dt, bool grounded, const ShadowDress& dress) {
    // This returns before the position is stored, so movement in such a frame still counts in the
    // next tick.
    if (dt <= 0.0001f) {
        return;
    }
    const Vec3 position = _champion.GetTransform().Position();
    // The new position is stored even if no blot follows, so a teleport is measured in one tick
    // and not again.
    const Vec2 travel = ToGround(position - std::exchange(_lastPosition, position));
    const float speed = Length(travel) / dt;
    if (!grounded || speed <= MinSpeed || speed >= MaxSpeed) {
        _blotsOwed = 0.0f;
        return;
    }
    // A speed of 5 gives 3.8 × 2.2 = 8.36 blots a second, about one every seven frames at 60
    // frames a second. The floor of 3 holds up to a speed of about 2.56, the cap of 14 from about
    // 7.56.
    const float blotsPerSecond = Clamp((speed - 1.2f) * 2.2f, 3.0f, 14.0f);
    _blotsOwed += dt * blotsPerSecond;
    while (_blotsOwed >= 1.0f) {
        _blotsOwed -= 1.0f;
        EmitBlot(ToWorld(Normalize(travel)), dress);
    }
}

void InkWake::Clear() {
    _blots.Clear();
    _blotsOwed = 0.0f;
    _lastPosition = _champion.GetTransform().Position();
}

void InkWake::EmitBlot(Vec3 heading, const ShadowDress& dress) {
    Random& random = _blots.GetContext().Random;
    const Vec3 origin = (_anchor ? *_anchor : _champion).GetTransform().Position();
    const Vec3 scatter{random.Range(-0.18f, 0.18f), 0.08f, random.Range(-0.18f, 0.18f)};
    const float rise = random.Range(0.18f, 0.45f);
    _blots.Emit({.Position = origin + scatter,
                 .Velocity = Axis::Up * rise - heading * random.Range(0.45f, 1.15f),
                 .Size = random.Range(0.22f, 0.42f),
                 .Lifetime = random.Range(0.24f, 0.42f),
                 .Tint = PickBlotColor(dress, random),
                 .RotationDegrees = random.Range(0.0f, 360.0f)});
}

} // namespace Tarnwick::Player
