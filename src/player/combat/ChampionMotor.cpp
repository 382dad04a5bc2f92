/*
 * Works out where the champion is each frame and writes it to his transform. On the ground, Walk
 * has Steer turn the combat state into one offset, Advance carry it out and SettleHeight correct
 * the height. In the air, BeginLeap or BeginDive stores an arc, and the matching advance method
 * follows it until it returns true; that method reads the arc unchecked, so call it only while the
 * arc is set. Flight is held to the arena's bounds alone, and obstacles count again on landing,
 * which goes through Place.
 */
#include "player/combat/ChampionMotor.h"

#include "core/Ease.h"
#include "core/champion/ZarnCombatLogic.h"
#include "core/world/ArenaMapData.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Player {

namespace {

// Distances are metres, and speeds metres per second.
constexpr float TurnDegreesPerSecond = 1080.0f;
constexpr float FearedPace = 0.62f;
constexpr float BasicWindupPace = 0.55f;
constexpr float DashPace = 1.4f;
// Given a long enough windup, a lunge covers about speed squared over 72: some 0.32 m from 4.8,
// and 1.8 m from 11.5.
constexpr float LungeDeceleration = 36.0f;
constexpr float KnockUpHeight = 1.65f;
constexpr float GroundTolerance = 0.04f;
/// A knockback faster than this could carry the champion through a thin wall.
constexpr float StrongKnockbackSpeed = 4.0f;
// More than AgentRadius, so the spot in front of the wall already leaves room for his body.
constexpr float WallStopDistance = 0.75f;

constexpr float LeapDistance = 14.0f;

constexpr float DiveRange = 22.0f;
constexpr float DiveSpeed = 42.0f;
constexpr float DiveLandingSlack = 0.5f;
constexpr float MinDivePeak = 2.2f;
constexpr float DiveWallClearance = 1.6f;

float LungeSpeedOf(const Core::BasicAttackRequest& attack) {
    if (attack.IsEmpoweredPassiveCleave) {
        return 9.5f;
    }
    if (attack.IsDashStrike) {
        return 11.5f;
    }
    return attack.ComboIndex == 2 ? 4.8f : 1.8f;
}

bool HasDirection(Vec2 direction) {
    return LengthSquared(direction) >= 0.0001f;
}

} // namespace

Vec3 ChampionMotor::Position() const {
    return _body.Position();
}

void ChampionMotor::Place(Vec2 position) {
    _body.SetPosition(OnGround(_map.ClampAndResolveObstacles(position, AgentRadius)));
}

void ChampionMotor::Face(Vec2 direction) {
    if (HasDirection(direction)) {
        _body.SetRotation(LookRotation(ToWorld(direction)));
    }
}

void ChampionMotor::TurnTowards(Vec2 direction, float dt) {
    if (!HasDirection(direction)) {
        return;
    }
    const Quat current = _body.Rotation();
    const Quat target = LookRotation(ToWorld(direction));
    const float degrees = AngleBetween(current, target);
    const float maxDegrees = TurnDegreesPerSecond * dt;
    // In a frame of 0.02 s he may turn 21.6 degrees, so a turn of 90 goes 0.24 of the way. When he
    // already faces the target, the first case is taken and nothing is divided by zero.
    _body.SetRotation(degrees <= maxDegrees ? target : Slerp(current, target, maxDegrees / degrees));
}

void ChampionMotor::BeginLunge(const Core::BasicAttackRequest& attack) {
    // Snaps round at once, unlike the limited turning in Walk.
    Face(attack.Direction);
    _lungeDirection = attack.Direction;
    _lungeSpeed = LungeSpeedOf(attack);
}

float ChampionMotor::Walk(Vec2 moveInput, float dt) {
    const Stride stride = Steer(moveInput, dt);
    if (LengthSquared(stride.Offset) > 0.00001f) {
        Advance(stride.Offset);
    }
    // Needed even when the stride is too short to move him, since a knock-up changes his height on
    // the spot and he must come down when it ends.
    SettleHeight();
    return stride.Pace;
}

// The order of the cases is their priority: a knock-up overrides fear, fear a dash, a dash a
// windup, and a windup plain walking. Knockback is added in all of them but the dash.
ChampionMotor::Stride ChampionMotor::Steer(Vec2 moveInput, float dt) {
    const Vec2 knockback = _logic.KnockbackVelocity2D();
    const Vec2 shove = LengthSquared(knockback) > 0.05f ? knockback * dt : Vec2{};
    const float fullStep = _logic.Stats().MoveSpeed() * _logic.SlowMultiplier() * dt;
    const Vec2 move = LengthSquared(moveInput) > 0.01f ? moveInput : Vec2{};

    if (_logic.KnockUpRemaining() > 0.0f) {
        return {shove, 0.0f};
    }
    if (_logic.FearRemaining() > 0.0f) {
        TurnTowards(_logic.FearDirection(), dt);
        return {shove + _logic.FearDirection() * (fullStep * FearedPace), FearedPace};
    }
    if (_logic.IsDashing()) {
        Face(_logic.DashDirection());
        return {_logic.DashDirection() * (_logic.DashSpeed() * dt), DashPace};
    }
    if (_logic.IsInWindup()) {
        // In a basic attack's windup he can still shuffle, at 0.55 of his normal step. Any other
        // windup ignores the movement input, leaving knockback and what remains of the lunge.
        const Vec2 shuffle = _logic.IsInBasicWindup() ? move * BasicWindupPace : Vec2{};
        return {shove + shuffle * fullStep + StepLunge(dt), Length(shuffle)};
    }
    TurnTowards(move, dt);
    return {shove + move * fullStep, Length(move) * _logic.SlowMultiplier()};
}

Vec2 ChampionMotor::StepLunge(float dt) {
    const Vec2 offset = _lungeDirection * (_lungeSpeed * dt);
    // Braking comes after the step. At 4.8 and 0.02 s he moves 0.096 m, and the next frame starts
    // from 4.08.
    _lungeSpeed = MoveTowards(_lungeSpeed, 0.0f, LungeDeceleration * dt);
    return offset;
}

void ChampionMotor::Advance(Vec2 offset) {
    const Vec2 from = ToGround(Position());
    // Place corrects the end point without looking at the path, so a long step could come out on
    // the far side of a thin wall. Fast moves therefore cast a ray along the step first.
    const bool isFast =
        _logic.IsDashing() || LengthSquared(_logic.KnockbackVelocity2D()) > Square(StrongKnockbackSpeed);
    const auto wall = isFast ? _map.RaycastWall(from, from + offset) : std::nullopt;
    Place(wall ? wall->Position + wall->Normal * WallStopDistance : from + offset);
}

void ChampionMotor::SettleHeight() {
    const Vec3 position = Position();
    const Vec3 ground = OnGround(ToGround(position));
    if (_logic.KnockUpRemaining() > 0.0f) {
        // Runs from 0 to 1 as the knock-up wears off, so the sine lifts him to the full 1.65 m at
        // half time and back to the ground at the end. The floor of 0.1 keeps a zero duration from
        // dividing by zero.
        const float progress = 1.0f - Clamp01(_logic.KnockUpRemaining() / std::max(0.1f, _logic.KnockUpDuration()));
        _body.SetPosition(ground + Axis::Up * (std::sin(progress * Pi) * KnockUpHeight));
    } else if (std::abs(position.y - ground.y) > GroundTolerance) {
        Place(ToGround(position));
    }
}

Vec2 ChampionMotor::BeginLeap(Vec3 coneCenter) {
    const Vec2 start = ToGround(Position());
    const Vec2 away = start - ToGround(coneCenter);
    const Vec2 facing = ToGround(_body.Forward());
    // On the cone itself there is no away: it throws him the way he faces, or north if he faces the sky.
    const Vec2 fallback = LengthSquared(facing) > Square(0.1f) ? facing : ToGround(Axis::Forward);
    // Closer than 0.1 m to the cone, the direction away from it is too short to rely on.
    const Vec2 direction = Normalize(LengthSquared(away) < 0.01f ? fallback : away);
    const Core::LeapLanding landing = _map.ComputeBlastLeapLanding(start, direction, LeapDistance, AgentRadius);

    _dive.reset();
    _leap = Arc{OnGround(start), OnGround(landing.Position), landing.RequiredArcPeak};
    _leapElapsed = 0.0f;
    Face(direction);
    return direction;
}

bool ChampionMotor::AdvanceLeap(float dt) {
    // Copied, because the landing resets the optional and still needs the arc's end afterwards.
    const Arc arc = *_leap;
    _leapElapsed += dt;
    const float progress = Clamp01(_leapElapsed / LeapSeconds);
    if (progress >= 1.0f) {
        _leap.reset();
        Place(ToGround(arc.End));
        return true;
    }
    // The easing applies to the way along the ground; the height follows the plain progress.
    FlyOver(ToGround(Lerp(arc.Start, arc.End, Core::Ease::OutQuad(progress))), arc, progress);
    return false;
}

float ChampionMotor::BeginDive(Vec2 aimOffset) {
    const Vec3 start = Position();
    const Vec2 from = ToGround(start);
    const Vec2 aimed = _map.ClampToBoundsOnly(from + ClampLength(aimOffset, DiveRange), AgentRadius);
    // The aim is cut to the range and the bounds before the nearest walkable spot is sought, so
    // that search starts from a point he could reach.
    const Vec2 to = _map.ResolveNearestWalkable(aimed, AgentRadius);
    const Vec3 end = OnGround(to);
    // The wall's top is measured from the mean height of the two ends. With both at 0 and a wall
    // of 3 m, the peak is 3 + 1.6 = 4.6 m; with a wall of 0.5 m, the minimum of 2.2 wins.
    const float wallRise = _map.SampleMaxWallTopAlongSegment(from, to) - (start.y + end.y) * 0.5f;

    _dive = Arc{start, end, std::max(MinDivePeak, wallRise + DiveWallClearance)};
    // At least 1, as AdvanceDive divides by it. A dive on the spot thus reports 1/42 of a second.
    _diveDistance = std::max(1.0f, Distance(from, to));
    return _diveDistance / DiveSpeed;
}

bool ChampionMotor::AdvanceDive(float dt) {
    const Arc arc = *_dive;
    const Vec2 from = ToGround(Position());
    const Vec2 way = ToGround(arc.End) - from;
    const float distance = Length(way);
    const float step = DiveSpeed * dt;
    // Landing within the slack avoids overshooting the end, and it also means that the division by
    // the distance below never meets zero.
    if (distance <= step + DiveLandingSlack) {
        _dive.reset();
        Place(ToGround(arc.End));
        return true;
    }
    Face(way);
    // Progress comes from the distance left after this step, not from time: with 5 m left of 20,
    // it is 0.75.
    FlyOver(from + way / distance * step, arc, Clamp01(1.0f - (distance - step) / _diveDistance));
    return false;
}

void ChampionMotor::FlyOver(Vec2 position, const Arc& arc, float progress) {
    const float height = Core::ArenaMapData::EvaluateCliffClearingArcY(arc.Start.y, arc.End.y, progress, arc.Peak);
    _body.SetPosition(ToWorld(_map.ClampToBoundsOnly(position, AgentRadius), height));
}

void ChampionMotor::Fall() {
    _leap.reset();
    _dive.reset();
    Place(ToGround(Position()));
}

// Leaves his height alone, so in mid-air he stays there until something places him; Fall is the
// one that brings him down.
void ChampionMotor::Halt() {
    _leap.reset();
    _dive.reset();
    _lungeSpeed = 0.0f;
    _velocity = {};
    _groundVelocity = {};
}

// Call it after the frame's movement, with the position read before it. Any placement in between
// counts as speed.
void ChampionMotor::MeasureVelocity(Vec3 positionBefore, float dt) {
    if (dt > 0.0001f) {
        _velocity = (Position() - positionBefore) / dt;
        _groundVelocity = ToGround(_velocity);
    } else {
        _velocity = {};
    }
}

Vec3 ChampionMotor::OnGround(Vec2 position) const {
    return ToWorld(position, _map.SampleHeight(position));
}

} // namespace Tarnwick::Player
