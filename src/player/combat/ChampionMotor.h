#pragma once

#include "base/Vector.h"

#include <optional>

namespace Tarnwick::Core {
class ZarnCombatLogic;
struct ArenaMapData;
struct BasicAttackRequest;
} // namespace Tarnwick::Core

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::Player {

/// Moves the champion's transform: on the ground as the combat rules dictate, or through the air along a leap or a
/// dive. It decides nothing and tells nobody.
class ChampionMotor {
public:
    static constexpr float AgentRadius = 0.65f;
    static constexpr float LeapSeconds = 0.36f;

    ChampionMotor(Engine::Transform& body, const Core::ArenaMapData& map, const Core::ZarnCombatLogic& logic)
        : _body(body), _map(map), _logic(logic) {}

    Vec3 Position() const;
    Vec3 Velocity() const { return _velocity; }
    /// Unlike `Velocity`, it keeps its value through a frame that takes no time.
    Vec2 GroundVelocity() const { return _groundVelocity; }
    bool IsLeaping() const { return _leap.has_value(); }
    bool IsDiving() const { return _dive.has_value(); }

    /// On the ground, pushed out of walls and obstacles.
    void Place(Vec2 position);
    /// A direction too short to have one is ignored.
    void Face(Vec2 direction);

    /// Turns towards the attack, and steps into it during its windup.
    void BeginLunge(const Core::BasicAttackRequest& attack);
    /// One frame on the ground. Returns the pace for the run animation, where 1 is a full walk.
    float Walk(Vec2 moveInput, float dt);

    /// Away from the cone, over any wall. It ends a dive. Returns the direction.
    Vec2 BeginLeap(Vec3 coneCenter);
    /// True on landing.
    bool AdvanceLeap(float dt);

    /// To the nearest ground that will do, over any wall. Returns the seconds it will take.
    float BeginDive(Vec2 aimOffset);
    /// True on landing.
    bool AdvanceDive(float dt);
    void CancelDive() { _dive.reset(); }

    /// Drops to the ground, wherever a leap or a dive has got to.
    void Fall();
    /// Ends every motion on the spot.
    void Halt();

    void MeasureVelocity(Vec3 positionBefore, float dt);
    void ClearGroundVelocity() { _groundVelocity = {}; }

private:
    struct Arc {
        Vec3 Start{};
        Vec3 End{};
        float Peak = 0.0f;
    };
    struct Stride {
        Vec2 Offset{};
        float Pace = 0.0f;
    };

    Stride Steer(Vec2 moveInput, float dt);
    Vec2 StepLunge(float dt);
    void TurnTowards(Vec2 direction, float dt);
    void Advance(Vec2 offset);
    void SettleHeight();
    void FlyOver(Vec2 position, const Arc& arc, float progress);
    Vec3 OnGround(Vec2 position) const;

    Engine::Transform& _body;
    const Core::ArenaMapData& _map;
    const Core::ZarnCombatLogic& _logic;

    std::optional<Arc> _leap;
    float _leapElapsed = 0.0f;
    std::optional<Arc> _dive;
    float _diveDistance = 1.0f;
    Vec2 _lungeDirection{};
    float _lungeSpeed = 0.0f;
    Vec3 _velocity{};
    Vec2 _groundVelocity{};
};

} // namespace Tarnwick::Player
