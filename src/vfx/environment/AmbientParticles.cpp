/*
 * Fills the air around the view with insects, fireflies, spores, mist, leaves, embers and rain.
 * The constructor makes one looping particle system for each under the parent. Tick bundles the
 * weather, the view and the elapsed time into a Step, and each kind derives a rate from it. For
 * the six swarms, Due turns that rate into whole particles, which are placed by hand; the rain
 * only has its emitter adjusted and spawns by itself. Fractions of particles are carried from tick
 * to tick until SetDensity or SetSuspended drops them.
 */
#include "vfx/environment/AmbientParticles.h"

#include "base/Random.h"
#include "core/world/ArenaMapData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX {
namespace {

using Engine::BlendMode;
using Engine::ParticleSettings;
using Engine::ParticleSystem;
using ZarnVfxFactory::MaterialPtr;
using ZarnVfxFactory::TexturePtr;

constexpr int SoftQueue = 2990;
constexpr int GlowQueue = 3010;
constexpr int RainQueue = 3025;
/// Insects and fireflies stay away altogether rather than come one a minute.
constexpr float MinActivity = 0.05f;

/// White, with `alphaAt` of the texel's centre, which runs from −1 to 1 each way.
TexturePtr PaintAlpha(std::string name, int width, int height, auto alphaAt) {
    auto texture = std::make_shared<Engine::Texture>(Engine::TextureSpec{.Width = width, .Height = height});
    texture->SetName(std::move(name));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half moves from the texel's corner to its centre: across a width of 8, x runs
            // from −0.875 to 0.875 and never touches the border.
            const Vec2 offset = 2.0f * (Vec2(x, y) + 0.5f) / Vec2(width, height) - 1.0f;
            texture->SetPixel(x, y, Colors::White.WithAlpha(alphaAt(offset)));
        }
    }
    return texture;
}

TexturePtr SoftDot() {
    // Clamped before it is squared, or the corners, which are more than 1 away, would brighten
    // again.
    return PaintAlpha("QuarnAtmoSoftDot", 32, 32, [](Vec2 offset) { return Square(Clamp01(1.0f - Length(offset))); });
}

TexturePtr RainStreak() {
    return PaintAlpha("QuarnAtmoRainStreak", 8, 32,
                      [](Vec2 offset) { return std::cos(0.5f * Pi * offset.y) * Square(1.0f - std::abs(offset.x)); });
}

ParticleSettings SwarmSettings(int capacity, Engine::ParticleNoise noise) {
    ParticleSettings settings;
    settings.Capacity = capacity;
    // The system spawns nothing by itself; its particles come from Emit, in the numbers Due
    // allows.
    settings.Emission.Enabled = false;
    settings.Noise = noise;
    Engine::Gradient fade;
    // Fades in over the first 18 % of a life and out over the last 28 %, so nothing pops in or out
    // of view.
    fade.AlphaKeys = {{0.0f, 0.0f}, {0.18f, 1.0f}, {0.72f, 0.85f}, {1.0f, 0.0f}};
    settings.ColorOverLife = fade;
    return settings;
}

// The box's scale and the colour are only starting values, which TickRain overwrites on each call.
// With all its factors at 1, a storm keeps at most 265 × 1.02, about 270 drops, in the air, half
// of the capacity.
ParticleSettings RainSettings() {
    ParticleSettings settings;
    settings.Capacity = 540;
    settings.Shape = {
        .Kind = Engine::EmitterShape::Form::Box, .Rotation = {90.0f, 0.0f, 0.0f}, .Scale = {44.0f, 38.0f, 3.0f}};
    settings.StartLifetime = {0.76f, 1.02f};
    settings.StartSize = {0.055f, 0.095f};
    settings.StartColor = Color{0.7f, 0.84f, 0.98f, 0.28f};
    settings.Look = Engine::ParticleLook::Stretched;
    settings.LengthScale = 2.4f;
    settings.VelocityScale = 0.045f;
    return settings;
}

ParticleSystem* AddSystem(Engine::SceneObject& parent, std::string name, MaterialPtr material,
                          ParticleSettings settings) {
    settings.Loop = true;
    // Particles stay where they were born. Otherwise the drops in the air would be dragged along
    // whenever TickRain moves the cloud.
    settings.Space = Engine::ParticleSpace::World;
    auto& system = parent.CreateChild(std::move(name)).AddComponent<ParticleSystem>(settings, std::move(material));
    system.SetReceivesShadows(false);
    system.Play();
    return &system;
}

/// Without a grid of clearances, everywhere counts as beside a wall.
bool IsFarFromWalls(const Core::QuarnNavGridData& grid, Vec2 point) {
    constexpr float SporeReach = 4.2f;
    const auto cell = grid.WorldToCell(point);
    // The order matters: the cell must exist and the clearances must cover the grid before they
    // are indexed. A point outside the grid also counts as beside a wall.
    return cell && grid.Covers(grid.WallClearance) && grid.WallClearance[cell->Index(grid.Resolution)] > SporeReach;
}

} // namespace

// Carries fractions over, so that slow rates work at any frame rate: at 0.07 a tick, the first
// particle comes on the 15th tick and 0.05 stays owed. What exceeds the cap is not lost either:
// with 5.3 owed and a cap of 3, 2.3 waits for the next ticks.
int AmbientParticles::Swarm::Due(float more, int cap) {
    Owed += more;
    const int due = std::min(cap, FloorToInt(Owed));
    Owed -= static_cast<float>(due);
    return due;
}

AmbientParticles::AmbientParticles(Engine::SceneObject& parent, const Core::ArenaMapData& map,
                                   std::span<const AmbientLightAnchor> anchors)
    : _parent(parent), _map(map), _anchors(anchors), _random(parent.GetScene().GetContext().Random) {
    const auto material = [&parent](std::string_view path, TexturePtr texture, BlendMode blend, int queue) {
        return ZarnVfxFactory::CreateParticleMaterial(parent.GetScene().GetContext().Assets, std::move(texture), blend,
                                                      Colors::White, queue, path);
    };
    // One texture serves both the soft and the glowing material, and each of those is shared by
    // three systems.
    const TexturePtr dot = SoftDot();
    const MaterialPtr soft = material("VFX/Mat_AmbientSoft", dot, BlendMode::Alpha, SoftQueue);
    const MaterialPtr glow = material("VFX/Mat_AmbientGlow", dot, BlendMode::Additive, GlowQueue);
    const MaterialPtr streak = material("VFX/Mat_AmbientRain", RainStreak(), BlendMode::Alpha, RainQueue);

    // At a density of 1, each swarm's capacity holds its highest rate times its longest life. The
    // mist is the tightest, with 3.2 × 8.5 = 27.2 out of 28, so raising a rate or a lifetime below
    // means checking the capacity here.
    _insects.System = AddSystem(parent, "PS_DayInsects", soft, SwarmSettings(48, {0.75f, 1.4f}));
    _fireflies.System = AddSystem(parent, "PS_NightFireflies", glow, SwarmSettings(64, {0.65f, 0.85f}));
    _spores.System = AddSystem(parent, "PS_JungleSpores", glow, SwarmSettings(48, {0.35f, 0.6f}));
    _mist.System = AddSystem(parent, "PS_RiverMist", soft, SwarmSettings(28, {0.25f, 0.3f}));
    _leaves.System = AddSystem(parent, "PS_WindLeaves", soft, SwarmSettings(24, {0.9f, 1.1f}));
    _embers.System = AddSystem(parent, "PS_LandmarkEmbers", glow, SwarmSettings(56, {0.45f, 1.6f}));
    _rain = AddSystem(parent, "PS_RainStreaks", streak, RainSettings());
}

// At zero, whatever was held back by a cap would still trickle out, so it is dropped. Particles
// already in the air live out their lives.
void AmbientParticles::SetDensity(float density) {
    _density = density;
    if (density <= 0.0f) {
        ForgetWhatIsOwed();
    }
}

// Suspending empties the systems before switching their objects off; resuming switches the objects
// on before playing. The air then fills up from nothing, and the rain waits for the next Tick to
// get its rate back. Tick itself does not check for suspension.
void AmbientParticles::SetSuspended(bool suspended) {
    if (suspended) {
        ForgetWhatIsOwed();
    }
    for (ParticleSystem* system : Systems()) {
        if (suspended) {
            system->StopAndClear();
            system->Object().SetActive(false);
        } else {
            system->Object().SetActive(true);
            system->Play();
        }
    }
}

// Removes what is in the air but leaves the owed fractions and the rain's rate alone, so new
// particles keep coming.
void AmbientParticles::Clear() {
    for (ParticleSystem* system : Systems()) {
        system->Clear();
    }
}

void AmbientParticles::Tick(const QuarnAtmosphereSample& sample, ViewFocus view, float dt) {
    // `Share` combines density and time, so a rate per second times `Share` is the number of
    // particles for this tick. `Zoom` stretches distances only; the swarms' rates do not grow with
    // it.
    const Step step{.Air = sample, .Focus = view.Ground, .Zoom = view.AreaScale(), .Share = _density * dt};
    TickRain(step);
    TickDayInsects(step);
    TickFireflies(step);
    TickSpores(step);
    TickRiverMist(step);
    TickLeaves(step);
    TickEmbers(step);
}

// A new system has to be listed here, or suspending and clearing would pass it by. A new swarm
// also belongs in ForgetWhatIsOwed.
std::array<ParticleSystem*, AmbientParticles::SystemCount> AmbientParticles::Systems() const {
    return {_insects.System, _fireflies.System, _spores.System, _mist.System, _rain, _leaves.System, _embers.System};
}

void AmbientParticles::ForgetWhatIsOwed() {
    for (Swarm* swarm : {&_insects, &_fireflies, &_spores, &_mist, &_leaves, &_embers}) {
        swarm->Owed = 0.0f;
    }
    // The rain owes nothing, but its emitter would go on at the last rate until the next TickRain.
    _rain->Settings().Emission.PerSecond = 0.0f;
}

void AmbientParticles::TickRain(const Step& step) {
    constexpr float UsualAspect = 1.778f;
    constexpr float CloudHeight = 15.5f;
    constexpr float MinRain = 0.04f;

    // The cloud grows with what is in view, and the rate with the cloud, so that the rain looks as dense on any screen.
    const Engine::Camera* camera = _parent.GetScene().GetContext().Render.MainCamera();
    // Screens wider than usual widen the cloud, 1.5 times at an aspect of 2.667. Narrower ones, or
    // a missing camera, keep the usual width.
    const float width = camera != nullptr ? std::max(1.0f, camera->Aspect() / UsualAspect) : 1.0f;
    // A trace of rain counts as none, and the rate becomes 0.
    const float rain = step.Air.RainWeight > MinRain ? step.Air.RainWeight : 0.0f;
    const float slant = Lerp(2.4f, 6.2f, step.Air.WindStrength);
    // Drops fall 15.5 at about 29 a second, so they take roughly 0.53 seconds and drift by about
    // 0.53 × slant along x and −0.19 × slant along z. Starting this far upwind brings them down
    // around the focus. A change to the height or the drift has to be matched here.
    const Vec2 upwind = Vec2(-0.48f, 0.18f) * slant;
    _rain->GetTransform().SetPosition(ToWorld(step.Focus + upwind, _map.SampleHeight(step.Focus) + CloudHeight));

    ParticleSettings& settings = _rain->Settings();
    settings.Shape.Scale = {58.0f * step.Zoom * width, 50.0f * step.Zoom, 3.0f};
    // The cloud's area grows with the square of the zoom: at 1.5 it takes 2.25 times as many drops
    // to look as dense.
    settings.Emission.PerSecond =
        Square(step.Zoom) * width * _density * rain * Lerp(115.0f, 265.0f, step.Air.StormWeight);
    settings.Drift.X = {0.85f * slant, 1.15f * slant};
    settings.Drift.Y = {-32.0f, -26.0f};
    settings.Drift.Z = {-0.45f * slant, -0.25f * slant};
    const Color tint = Lerp(Color{0.68f, 0.82f, 0.96f, 0.24f}, Color{0.56f, 0.72f, 0.94f, 0.34f}, step.Air.StormWeight);
    // Light rain is also fainter, not just sparser, down to about half of the tint's alpha.
    settings.StartColor = tint.WithAlpha(tint.A * Lerp(0.55f, 1.0f, step.Air.RainWeight));
}

void AmbientParticles::TickDayInsects(const Step& step) {
    constexpr Color Gnat{0.95f, 0.96f, 0.84f, 0.42f};
    constexpr Color Butterflies[] = {{0.98f, 0.92f, 0.66f, 0.68f}, {0.7f, 0.94f, 1.0f, 0.65f}};

    // Either factor alone can drive the insects off: the first is 0 from a NightFactor of about
    // 0.65, the second from a RainWeight of about 0.45.
    const float activity = Clamp01(1.0f - 1.55f * step.Air.NightFactor) * Clamp01(1.0f - 2.2f * step.Air.RainWeight);
    if (activity <= MinActivity) {
        // Leaves before Due, so the fraction owed stays as it is until the insects return.
        return;
    }
    for (int due = _insects.Due(4.2f * activity * step.Share, 3); due > 0; --due) {
        const bool isButterfly = _random.Chance(0.28);
        _insects.System->Emit({.Position = Above(PickAround(step, {-18.0f, -15.0f}, {18.0f, 18.0f}), 0.55f, 2.2f),
                               .Velocity = Scatter(0.9f, -0.18f, 0.28f),
                               .Size = isButterfly ? _random.Range(0.11f, 0.16f) : _random.Range(0.055f, 0.09f),
                               .Lifetime = _random.Range(3.2f, 5.6f),
                               .Tint = isButterfly ? Butterflies[_random.NextInt(2)] : Gnat});
    }
}

void AmbientParticles::TickFireflies(const Step& step) {
    constexpr Color Gold{1.0f, 0.92f, 0.38f, 0.85f};
    constexpr Color Green{0.55f, 1.0f, 0.78f, 0.8f};

    // Starts at a NightFactor of 0.22 and is full at 0.87. A storm thins the fireflies but leaves
    // 22 % of them.
    const float activity =
        Clamp01((step.Air.NightFactor - 0.22f) / 0.65f) * Clamp01(1.0f - 0.78f * step.Air.StormWeight);
    if (activity <= MinActivity) {
        return;
    }
    for (int due = _fireflies.Due(6.5f * activity * step.Share, 4); due > 0; --due) {
        _fireflies.System->Emit({.Position = Above(PickNearBrush(step.Focus, 21.0f * step.Zoom), 0.45f, 2.3f),
                                 .Velocity = Scatter(0.55f, 0.08f, 0.34f),
                                 .Size = _random.Range(0.1f, 0.18f),
                                 .Lifetime = _random.Range(3.4f, 6.2f),
                                 .Tint = _random.Chance(0.68) ? Gold : Green});
    }
}

void AmbientParticles::TickSpores(const Step& step) {
    constexpr Color Violet{0.76f, 0.45f, 1.0f};
    constexpr Color Cyan{0.28f, 0.94f, 1.0f};

    // Some spores drift even without any glow in the air, 0.72 a second, and the rate is full from
    // an intensity of about 0.96.
    const float rate = 4.0f * Clamp01(0.18f + 0.85f * step.Air.BiolumIntensity);
    for (int due = _spores.Due(rate * step.Share, 3); due > 0; --due) {
        const Vec2 point = PickAround(step, {-22.0f, -18.0f}, {22.0f, 22.0f});
        if (IsFarFromWalls(_map.NavGrid, point)) {
            // Due has already counted this spore, so over open ground there are simply fewer of
            // them, and none are made up for elsewhere.
            continue;
        }
        // The colour depends on the place in the arena, not on the view. `y` is the second ground
        // coordinate, not the height.
        const Color tint = point.y > 0.0f && point.x < 10.0f ? Violet : Cyan;
        _spores.System->Emit({.Position = Above(point, 0.2f, 1.2f),
                              .Velocity = Scatter(0.22f, 0.24f, 0.55f),
                              .Size = _random.Range(0.08f, 0.16f),
                              .Lifetime = _random.Range(3.6f, 6.0f),
                              .Tint = tint.WithAlpha(0.72f * Lerp(0.35f, 1.0f, step.Air.NightFactor))});
    }
}

void AmbientParticles::TickRiverMist(const Step& step) {
    constexpr int Tries = 4;

    const QuarnAtmosphereSample& air = step.Air;
    const float rate = 3.2f * Clamp01(0.14f + 0.9f * air.MistWeight + 0.25f * air.NightFactor + 0.3f * air.RainWeight);
    const Color tint = Lerp(Color{0.76f, 0.88f, 0.96f, 0.065f}, Color{0.5f, 0.66f, 0.92f, 0.095f}, air.NightFactor);
    for (int due = _mist.Due(rate * step.Share, 2); due > 0; --due) {
        // Points are drawn blindly until one hits water. If all four miss, the puff is dropped, so
        // the mist thins out away from the water and the cost per puff stays bounded.
        for (int attempt = 0; attempt < Tries; ++attempt) {
            const Vec2 point = PickAround(step, {-24.0f, -20.0f}, {24.0f, 24.0f});
            if (_map.IsInWater(point)) {
                _mist.System->Emit({.Position = ToWorld(point, _map.SampleHeight(point) + 0.3f),
                                    .Velocity = {0.45f + 0.9f * air.WindStrength, 0.05f, -0.35f},
                                    .Size = _random.Range(2.8f, 5.4f),
                                    .Lifetime = _random.Range(5.5f, 8.5f),
                                    .Tint = tint.WithAlpha(tint.A * Clamp01(0.45f + 0.7f * air.MistWeight))});
                break;
            }
        }
    }
}

void AmbientParticles::TickLeaves(const Step& step) {
    constexpr Color Fresh{0.46f, 0.76f, 0.38f, 0.68f};
    constexpr Color Withered{0.86f, 0.68f, 0.34f, 0.62f};

    // The cap is 1, so a single test replaces the loop of the other swarms.
    if (_leaves.Due(1.8f * Clamp01(0.25f + 0.85f * step.Air.WindStrength) * step.Share, 1) > 0) {
        const float speed = Lerp(1.6f, 5.2f, step.Air.WindStrength);
        // The area reaches further towards −x because the wind carries leaves to +x. In full wind,
        // a leaf that lives 4 seconds crosses about 21 units.
        _leaves.System->Emit({.Position = Above(PickAround(step, {-20.0f, -14.0f}, {12.0f, 20.0f}), 2.4f, 5.5f),
                              .Velocity = {speed, _random.Range(-0.95f, -0.45f), -0.35f * speed},
                              .Size = _random.Range(0.11f, 0.19f),
                              .Lifetime = _random.Range(3.2f, 5.2f),
                              .Tint = Lerp(Fresh, Withered, 0.45f * _random.NextFloat())});
    }
}

void AmbientParticles::TickEmbers(const Step& step) {
    constexpr float Reach = 38.0f;

    int due = _embers.Due(10.0f * step.Share, 3);
    // An anchor gives at most one ember a tick. What is still due when the anchors run out is
    // dropped, because Due has already deducted it.
    for (auto anchor = _anchors.begin(); due > 0 && anchor != _anchors.end(); ++anchor) {
        // Measured on the ground, so an anchor's height does not count, and the reach does not
        // grow with the zoom.
        if (DistanceSquared(ToGround(anchor->WorldPos), step.Focus) > Square(Reach)) {
            continue;
        }
        const bool isFire = anchor->Flicker;
        // Fires burn equally bright by day and by night; the other anchors fade to 0.32 in
        // daylight.
        const float alpha = isFire ? 0.82f : Lerp(0.32f, 0.84f, step.Air.NightFactor);
        // Embers start close around a fire but are spread widely around any other anchor.
        _embers.System->Emit({.Position = anchor->WorldPos + Scatter(isFire ? 0.65f : 2.2f, -0.2f, 0.5f),
                              .Velocity = Scatter(0.25f, 0.75f, 1.85f) + 0.5f * step.Air.WindStrength * Axis::Right,
                              .Size = isFire ? _random.Range(0.14f, 0.28f) : _random.Range(0.12f, 0.24f),
                              .Lifetime = _random.Range(1.2f, 2.4f),
                              .Tint = anchor->BaseColor.WithAlpha(alpha)});
        --due;
    }
}

// `min` and `max` are offsets from the focus at a zoom of 1; at 1.5, an offset of −18 becomes −27.
Vec2 AmbientParticles::PickAround(const Step& step, Vec2 min, Vec2 max) {
    return step.Focus + Vec2{_random.Range(min.x, max.x), _random.Range(min.y, max.y)} * step.Zoom;
}

Vec2 AmbientParticles::PickNearBrush(Vec2 focus, float radius) {
    constexpr std::size_t Tries = 6;

    const std::vector<Core::BrushZone>& brushes = _map.Brushes;
    // Only about half of the picks try for a brush, so the open ground between them is not left
    // empty.
    if (!brushes.empty() && _random.Chance(0.55)) {
        const auto first = static_cast<std::size_t>(_random.NextInt(static_cast<int>(brushes.size())));
        for (std::size_t attempt = 0; attempt < Tries; ++attempt) {
            // Goes through the brushes from a random start and wraps at the end: with 4 brushes
            // and a start of 3, it looks at 3, 0, 1, 2, 3, 0. With more than six, a brush in reach
            // may be missed, and the pick then falls through to open ground.
            const Core::BrushZone& brush = brushes[(first + attempt) % brushes.size()];
            if (DistanceSquared(brush.Center, focus) <= Square(radius)) {
                // A point on the brush's centre line plus one in a disc of its half width, which
                // also rounds the ends.
                const Vec2 onSpine = Lerp(brush.Start, brush.End, _random.NextFloat());
                return onSpine + brush.HalfWidth * _random.InsideUnitCircle();
            }
        }
    }
    // Reaches a little less far towards −y than in the other directions.
    return focus + Vec2{_random.Range(-radius, radius), _random.Range(-0.85f * radius, radius)};
}

// The height counts from the ground at that very point, so particles follow slopes.
Vec3 AmbientParticles::Above(Vec2 ground, float minHeight, float maxHeight) {
    return ToWorld(ground, _map.SampleHeight(ground) + _random.Range(minHeight, maxHeight));
}

// Draws each axis separately, with the same spread for x and z. It serves for velocities and for
// the embers' offsets alike.
Vec3 AmbientParticles::Scatter(float spread, float minY, float maxY) {
    return {_random.Range(-spread, spread), _random.Range(minY, maxY), _random.Range(-spread, spread)};
}

} // namespace Tarnwick::VFX
