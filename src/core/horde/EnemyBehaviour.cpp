/*
 * Gives each enemy's step to a single branch, in fixed priority: stun, stagger, fear, running
 * action, wind-up, then the stationary or the walking routine. Timers and state on the agent
 * choose the branch, so one part hands over to another by changing them, as when a finished
 * wind-up starts an action that the next step continues.
 */
#include "core/horde/EnemyBehaviour.h"

#include "core/horde/HordeUtility.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Core {
namespace {

constexpr float HastedSpeedFactor = 1.32f;
constexpr float SlowedSpeedFactor = 0.72f;
constexpr float FleeSpeedFactor = 0.75f;
/// An enemy sliding this fast has lost its footing.
constexpr float StaggerSpeed = 4.0f;

// The factors multiply: a hasted enemy that is slowed walks at 1.32 * 0.72, about 0.95 of its base
// speed.
float WalkingSpeed(const EnemySimAgent& agent) {
    return agent.Def.MoveSpeed * (agent.Elite == EliteModifier::Hasted ? HastedSpeedFactor : 1.0f) *
           (agent.SlowRemaining > 0.0f ? SlowedSpeedFactor : 1.0f);
}

void Flee(EnemySimAgent& agent, const PlayerBearing& bearing, float dt) {
    if (!agent.Def.IsStationary()) {
        agent.Facing = -bearing.Direction;
        agent.Position += agent.Facing * WalkingSpeed(agent) * FleeSpeedFactor * dt;
    }
    CountDown(agent.FearRemaining, dt);
    if (agent.FearRemaining <= 0.0f) {
        // The slow owed after fear is taken once and zeroed. The longer one wins: 0.5 seconds left
        // against 1.2 owed gives 1.2, not 1.7.
        agent.SlowRemaining = std::max(agent.SlowRemaining, std::exchange(agent.PostFearSlowDuration, 0.0f));
    }
}

} // namespace

// _attacks keeps a reference to _actions, and _attacks is passed on to the next two, so the
// members must stay declared in this order.
EnemyBehaviour::EnemyBehaviour(const ArenaMapData& map, HordeEvents& events, const EnemyStore& store,
                               const FlowFieldKeeper& flow, PatrolPlanner& patrols, HazardZones& hazards)
    : _actions(map, events), _attacks(map, events, _actions, hazards, patrols), _baron(map, events, _attacks),
      _steering(map, store, flow, patrols, _attacks) {}

void EnemyBehaviour::Step(EnemySimAgent& agent, const HordeFrame& frame, const PlayerBearing& bearing,
                          float knockbackSpeed) {
    if (agent.StunRemaining > 0.0f) {
        agent.Interrupt();
        CountDown(agent.StunRemaining, frame.Dt);
    } else if (knockbackSpeed >= StaggerSpeed) {
        // A burrowed enemy keeps its action, yet still loses this step, as no later branch runs.
        if (!agent.IsBurrowed) {
            agent.Interrupt();
        }
    } else if (agent.FearRemaining > 0.0f) {
        Flee(agent, bearing, frame.Dt);
    } else if (agent.ActionState != EnemyActionState::None) {
        _actions.StepActiveAction(agent, frame);
    } else if (agent.WindupRemaining > 0.0f) {
        _attacks.StepWindup(agent, frame, bearing);
    } else if (agent.Def.IsStationary()) {
        _baron.Step(agent, frame, bearing);
    } else {
        _steering.Step(agent, frame, bearing, WalkingSpeed(agent));
    }
}

} // namespace Tarnwick::Core
