/*
 * Moves a single reusable shot through its phases: idle, flying, dissolving and idle again.
 * `Launch` resets the state, and each `Step` ages the shot, updates its look and moves it along
 * the ground, where a wall, an enemy or its lifetime leads to `End`. Damage, sound and effects are
 * left to the callbacks, which may despawn the shot in the middle of a step.
 */
#include "player/projectiles/PlayerProjectile.h"

#include "core/world/ArenaMapData.h"
#include "engine/scene/SceneObject.h"
#include "player/combat/ChampionCallbacks.h"

namespace Tarnwick::Player {

namespace {

constexpr float IgnitionAge = 0.15f;
constexpr float BurnAcceleration = 95.0f;
/// The share of its speed that a shot keeps while it dissolves.
constexpr float DissolveGlide = 0.08f;

// Normalizing first makes the second test one of steepness, not length. A direction straight down,
// (0, -1, 0), has no level part and yields `Axis::Forward`.
Vec3 LevelDirection(Vec3 direction) {
    const Vec2 level = LengthSquared(direction) > 0.001f ? ToGround(Normalize(direction)) : Vec2{};
    return LengthSquared(level) > 0.0001f ? ToWorld(Normalize(level)) : Axis::Forward;
}

} // namespace

PlayerProjectile::PlayerProjectile(Engine::SceneObject& object, const ProjectileArt& art, const Core::ArenaMapData& map,
                                   const ChampionCallbacks& callbacks)
    : _transform(object.GetTransform()), _map(map), _callbacks(callbacks), _look(object, art) {}

void PlayerProjectile::Launch(const ProjectileShot& shot, Vec3 origin, const VFX::SkinVfxThemeSnapshot& theme) {
    _phase = Phase::Flying;
    _shot = shot;
    _shot.Direction = LevelDirection(shot.Direction);
    _age = 0.0f;
    _dissolveSeconds = 0.0f;
    _ignited = false;
    // `QueryHits` looks for growth of this set, so ids left from the previous flight would hide
    // new hits.
    _hitIds.Clear();

    _transform.SetPositionAndRotation(origin, LookRotation(_shot.Direction));
    _look.Show(_shot, theme);
    // Must follow `_look.Show`, because the event carries the rim colour set there.
    Announce(ProjectileFxEvent::Muzzle);
}

// Leaves the phase alone, so an idle projectile stays idle and `Step` does not move it.
void PlayerProjectile::ShowStill(const ProjectileShot& shot, Vec3 origin, const VFX::SkinVfxThemeSnapshot& theme) {
    _shot = shot;
    _transform.SetPositionAndRotation(origin, LookRotation(LevelDirection(shot.Direction)));
    _look.Show(_shot, theme);
}

void PlayerProjectile::Despawn() {
    _phase = Phase::Idle;
    _look.Hide();
}

Vec3 PlayerProjectile::Position() const {
    return _transform.Position();
}

void PlayerProjectile::Step(float dt) {
    if (_phase == Phase::Dissolving) {
        StepDissolve(dt);
    } else if (_phase == Phase::Flying) {
        _age += dt;
        if (_shot.Kind == PlayerProjectileKind::SorrowindWaveQ && _age > IgnitionAge) {
            StepBurn(dt);
        } else {
            _look.Cruise(_age, dt);
        }
        Fly(dt);
    }
}

// The flag limits the ignition effects and sound to the first burning step. This runs before
// `Fly`, so the gained speed already counts in the same step.
void PlayerProjectile::StepBurn(float dt) {
    if (!_ignited) {
        _ignited = true;
        _look.Ignite();
        Announce(ProjectileFxEvent::Ignite);
        _callbacks.OnProjectileIgniteAudio(_shot.Kind, _shot.TriggersFear, Position());
    }
    // At 60 frames a second this adds up to about 1.6 per step, stopping at `MaxSpeed`.
    _shot.Speed = MoveTowards(_shot.Speed, _shot.MaxSpeed, BurnAcceleration * dt);
    _look.Burn(_age - IgnitionAge, dt);
}

void PlayerProjectile::Fly(float dt) {
    const Vec2 from = ToGround(Position());
    const Vec2 to = from + ToGround(_shot.Direction) * (_shot.Speed * dt);
    // Tests the whole stretch of this step, so a fast shot cannot skip over a thin wall. A wall
    // hit returns before enemies are queried.
    if (const auto wall = _map.RaycastWall(from, to)) {
        _transform.SetPosition(ToWorld(wall->Position, _map.SampleHeight(from) + ProjectileShot::FlightHeight));
        _callbacks.OnProjectileWallHit(Position());
        End(ProjectileFxEvent::Impact);
        return;
    }

    _transform.SetPosition(ToWorld(to, _map.SampleHeight(to) + ProjectileShot::FlightHeight));
    // A piercing shot flies on after a hit, but its age can still end it in the same step.
    if (QueryHits() && !_shot.Piercing) {
        End(ProjectileFxEvent::Impact);
    } else if (_age >= _shot.Lifetime) {
        End(ProjectileFxEvent::Expire);
    }
}

// The query callback records whom it hit in `_hitIds`, so a higher count means a new enemy.
bool PlayerProjectile::QueryHits() {
    const int hitsBefore = _hitIds.Count();
    _callbacks.OnBlastConeHitQuery(Position(), _shot.Radius);
    _callbacks.OnProjectileQuery(_shot, Position(), _hitIds);
    return _hitIds.Count() > hitsBefore;
}

void PlayerProjectile::End(ProjectileFxEvent cause) {
    // A callback of this very step may have despawned it.
    if (_phase == Phase::Flying) {
        _phase = Phase::Dissolving;
        _look.BeginDissolve(cause == ProjectileFxEvent::Impact);
        Announce(cause);
    }
}

void PlayerProjectile::StepDissolve(float dt) {
    _dissolveSeconds += dt;
    // `Speed` itself is unchanged: a shot at 20 glides on at 1.6.
    _transform.SetPosition(Position() + _shot.Direction * (_shot.Speed * DissolveGlide * dt));
    _look.Dissolve(Clamp01(_dissolveSeconds / DissolveTime), dt);
    if (_dissolveSeconds >= DissolveTime) {
        Despawn();
    }
}

void PlayerProjectile::Announce(ProjectileFxEvent event) const {
    _callbacks.OnProjectileFx(event, _shot.Kind, Position(), _shot.Direction, _look.RimColor());
}

} // namespace Tarnwick::Player
