/*
 * Turns wading and rain into rings on the water. Update first ages the rings already in the pool,
 * then lets the champion, the enemies and the rain add new ones through SpawnRipple, which applies
 * the quality setting and the shore fit. The champion's part is a small state machine kept in
 * _wading: entering, striding or standing, with a ring and timers for each. Enemies and rain run
 * on countdowns of their own and must pass IsWaterInSight, so that fog hides their rings; the
 * champion's rings skip that test.
 */
#include "vfx/environment/QuarnWaterRippleSystem.h"

#include "audio/AudioManager.h"
#include "base/Random.h"
#include "core/world/ArenaMapData.h"
#include "core/world/QuarnFogOfWar.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::VFX {
namespace {

constexpr RippleShape Splash{.StartScale = 0.7f, .EndScale = 2.75f, .Duration = 0.9f, .MaxAlpha = 0.72f};
constexpr RippleShape Standing{.StartScale = 0.52f, .EndScale = 2.15f, .Duration = 1.35f, .MaxAlpha = 0.46f};

// A ring is due after each StrideLength of wading, but a step sound no sooner than SoundSpacing
// after the last, so some rings are silent.
struct Gait {
    float StrideLength;
    RippleShape Ring;
    float Volume;
    float SoundSpacing; ///< seconds
};

constexpr Gait Walk{
    .StrideLength = 1.25f, .Ring = {0.48f, 2.25f, 0.88f, 0.58f}, .Volume = 0.75f, .SoundSpacing = 0.32f};
constexpr Gait Run{.StrideLength = 0.85f, .Ring = {0.65f, 2.85f, 0.75f, 0.72f}, .Volume = 0.85f, .SoundSpacing = 0.18f};
constexpr float WalkingSpeed = 0.85f;
constexpr float RunningSpeed = 13.0f;
/// A jump of this much in one frame is a recall, not a step.
constexpr float TeleportDistance = 8.0f;
constexpr float FootOffset = 0.22f;
/// A shorter move in one frame gives no heading to step beside.
constexpr float MinHeadingDistance = 0.005f;

/// Shrinks a wide ring that would spread over the bank.
float FitToShore(const Core::ArenaMapData& map, Vec2 center, float endScale) {
    // Small rings, such as the rain's at 0.72 to 1.05, skip the four map lookups.
    if (endScale <= 1.25f) {
        return endScale;
    }
    // The probes sit at the ring's final radius, at most 1.5 m out. A splash that ends at 2.75
    // probes at 1.375 m: with two probes wet its factor is 0.775 and it ends at about 2.13, and
    // with none wet it still keeps 0.55 of its size.
    const float reach = std::min(1.5f, 0.5f * endScale);
    const std::array probes{Vec2(reach, 0.0f), Vec2(-reach, 0.0f), Vec2(0.0f, reach), Vec2(0.0f, -reach)};
    const auto wet = std::ranges::count_if(probes, [&](Vec2 probe) { return map.IsInWater(center + probe); });
    return endScale * Lerp(0.55f, 1.0f, static_cast<float>(wet) / probes.size());
}

} // namespace

// Starts from the champion's present position, so that the first update does not read as a jump
// from the origin.
QuarnWaterRippleSystem::QuarnWaterRippleSystem(Engine::SceneObject& object, const Core::ArenaMapData& map,
                                               const Engine::Transform& player, Audio::AudioManager& audio,
                                               Surroundings surroundings)
    : Component(object), _map(map), _player(player), _audio(audio), _surroundings(std::move(surroundings)),
      _pool(object), _lastPlayerPosition(ToGround(player.Position())) {}

void QuarnWaterRippleSystem::ApplyVfxQuality(int vfxQuality) {
    _quality = vfxQuality;
    // Update does nothing at 0, so rings left in the pool would stay frozen on the water.
    if (_quality <= 0) {
        ClearAll();
    }
}

// With the wading state forgotten too, a champion who is still in the river counts as entering it
// on the next update and splashes again.
void QuarnWaterRippleSystem::ClearAll() {
    _wading = {};
    _pool.Clear();
}

void QuarnWaterRippleSystem::Update() {
    const float dt = GetTime().DeltaTime();
    // Quality 0 silences the champion's water sounds as well, since they are played from the ticks
    // below. A frame in which no time passes leaves rings and timers as they are.
    if (_quality <= 0 || dt <= 0.0f) {
        return;
    }
    const Vec2 champion = ToGround(_player.Position());
    // Comes before the spawns, so that a new ring is not aged by the frame that made it.
    _pool.Tick(dt);
    TickChampion(champion, dt);
    TickEnemies(champion, dt);
    TickRain(champion, dt);
}

void QuarnWaterRippleSystem::TickChampion(Vec2 position, float dt) {
    // The old position is swapped out on land as well as in water, so that a walk along the bank
    // does not pile up into one big movement.
    const Vec2 movement = position - std::exchange(_lastPlayerPosition, position);
    const float speed = Length(movement) / std::max(dt, 0.001f);
    _wading.StepSoundCooldown -= dt;

    if (!_map.IsInWater(position)) {
        _wading.InWater = false;
    } else if (!_wading.InWater) {
        // Both timers are held back on entry, so that neither an idle ring nor a step sound
        // follows straight on the splash.
        _wading = {.InWater = true, .SecondsToIdleRing = 0.55f, .StepSoundCooldown = 0.25f};
        SpawnRipple(position, Splash);
        _audio.PlaySfx("sfx_water_splash", 0.85f);
    } else if (speed > WalkingSpeed && Length(movement) < TeleportDistance) {
        _wading.SecondsToIdleRing = 0.45f;
        TickStride(position, movement, speed);
    } else {
        // A jump of TeleportDistance or more also ends up here. The part of a stride already
        // covered is dropped, so the next step is measured from this spot.
        _wading.DistanceSinceStep = 0.0f;
        _wading.SecondsToIdleRing -= dt;
        if (_wading.SecondsToIdleRing <= 0.0f) {
            _wading.SecondsToIdleRing = 0.95f;
            SpawnRipple(position, Standing);
        }
    }
}

void QuarnWaterRippleSystem::TickStride(Vec2 position, Vec2 movement, float speed) {
    const Gait& gait = speed > RunningSpeed ? Run : Walk;
    _wading.DistanceSinceStep += Length(movement);
    if (_wading.DistanceSinceStep < gait.StrideLength) {
        return;
    }
    // Any overshoot is dropped, so one frame makes at most one ring.
    _wading.DistanceSinceStep = 0.0f;
    _footSide = -_footSide;
    const float moved = Length(movement);
    // At a high frame rate a wading move can be tiny: 0.9 m/s at 200 frames a second is 0.0045 m.
    // The heading is then zero, which puts the ring at the champion's own position.
    const Vec2 heading = moved > MinHeadingDistance ? movement / moved : Vec2{};
    SpawnRipple(position + Perpendicular(heading) * (FootOffset * _footSide), gait.Ring);
    // At 5 m/s a walking ring comes every 0.25 s, but the cooldown is 0.32 s, so every other ring
    // is heard.
    if (_wading.StepSoundCooldown <= 0.0f) {
        _wading.StepSoundCooldown = gait.SoundSpacing;
        _audio.PlaySfx("sfx_water_step", gait.Volume);
    }
}

/// Looks at a few enemies at a time, taking turns, so that a horde costs no more than a handful.
void QuarnWaterRippleSystem::TickEnemies(Vec2 champion, float dt) {
    constexpr float ScanInterval = 0.22f;
    constexpr std::size_t EnemiesPerScan = 12;
    constexpr int RingsPerScan = 2;
    constexpr float Reach = 26.0f;

    _secondsToEnemyScan -= dt;
    if (!_surroundings.Enemies || _secondsToEnemyScan > 0.0f) {
        return;
    }
    _secondsToEnemyScan = ScanInterval;

    const Core::EnemyList enemies = _surroundings.Enemies();
    int rings = 0;
    // An empty list gives no turns, so the remainders below never divide by zero. With 100 enemies
    // a full round takes nine scans, about 2 s; after two rings a scan stops early, and the next
    // goes on from the following enemy.
    for (std::size_t left = std::min(EnemiesPerScan, enemies.size()); left > 0 && rings < RingsPerScan; --left) {
        // The list may have shrunk since the offset was stored, hence the remainder here as well.
        const Core::EnemySimAgent& enemy = *enemies[_enemyScanOffset % enemies.size()];
        _enemyScanOffset = (_enemyScanOffset + 1) % enemies.size();
        if (enemy.Alive && DistanceSquared(enemy.Position, champion) <= Square(Reach) &&
            IsWaterInSight(enemy.Position, enemy.RevealRemaining)) {
            const float bulk = enemy.Def.IsBoss ? 1.55f : 0.82f;
            SpawnRipple(enemy.Position,
                        {.StartScale = 0.42f * bulk, .EndScale = 1.75f * bulk, .Duration = 0.9f, .MaxAlpha = 0.36f});
            ++rings;
        }
    }
}

void QuarnWaterRippleSystem::TickRain(Vec2 champion, float dt) {
    constexpr float MinIntensity = 0.15f;
    constexpr int Tries = 5;

    // The countdown stands still in light rain, because the first test then skips the subtraction.
    if (_rainIntensity <= MinIntensity || (_secondsToRainRing -= dt) > 0.0f) {
        return;
    }
    // At an intensity of 0.5 the next turn comes after 0.215 s.
    _secondsToRainRing = Lerp(0.32f, 0.11f, _rainIntensity);

    Random& random = GetContext().Random;
    // The first point on visible water gets the ring. If all five miss, the turn passes without
    // one, which bounds the cost when no river is near.
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const Vec2 point = champion + Vec2{random.Range(-22.0f, 22.0f), random.Range(-18.0f, 22.0f)};
        if (IsWaterInSight(point, 0.0f)) {
            SpawnRipple(point, {.StartScale = 0.22f,
                                .EndScale = random.Range(0.72f, 1.05f),
                                .Duration = random.Range(0.55f, 0.85f),
                                .MaxAlpha = 0.28f * _rainIntensity});
            return;
        }
    }
}

// Without fog, all water counts as seen.
bool QuarnWaterRippleSystem::IsWaterInSight(Vec2 point, float revealSeconds) const {
    const Core::QuarnFogOfWar* fog = _surroundings.Fog;
    return _map.IsInWater(point) && (fog == nullptr || fog->IsWorldPosVisible(point, revealSeconds));
}

void QuarnWaterRippleSystem::SpawnRipple(Vec2 point, RippleShape shape) {
    constexpr float MinGrowth = 0.15f;
    // Starting from false, the flag lets the first ring through and drops the second. Champion,
    // enemies and rain share it, while sounds are played by the callers and are not thinned out.
    if (_quality == 1 && std::exchange(_dropNextRing, !_dropNextRing)) {
        return;
    }
    // The ring still grows by at least MinGrowth, whatever the shore fit takes off.
    shape.EndScale = std::max(shape.StartScale + MinGrowth, FitToShore(_map, point, shape.EndScale));
    _pool.Spawn(ToWorld(point, _map.SampleHeight(point)), shape, GetContext().Random.Range(0.0f, 360.0f));
}

} // namespace Tarnwick::VFX
