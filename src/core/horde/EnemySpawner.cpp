/*
 * Fills an agent taken from the store with a preset, its strength and a starting place, then
 * announces it. The id decides the flank side, the slot around the champion and whether the enemy
 * may begin by roaming, so a given id gives the same side and slot each time. The event comes
 * last, when handlers can read a finished agent.
 */
#include "core/horde/EnemySpawner.h"

#include "core/horde/EnemyStore.h"
#include "core/horde/FlowFieldKeeper.h"
#include "core/horde/HordeEvents.h"
#include "core/horde/PatrolPlanner.h"
#include "core/world/ArenaMapData.h"

#include <cmath>

namespace Tarnwick::Core {
namespace {

constexpr float EliteHpFactor = 1.65f;
constexpr float BulwarkHpFactor = 2.4f;
constexpr float EliteDamageFactor = 1.25f;
constexpr float ShieldedShieldRatio = 0.45f;
constexpr float FirstAttackDelay = 0.5f;
/// Stepping by the golden angle spreads any run of consecutive ids evenly around the champion.
constexpr float GoldenAngle = 2.3999631f;
constexpr int OneRoamerIn = 3;
constexpr float MinRoamerSpeed = 0.1f;
constexpr float MinRoamerDistance = 36.0f;

float HpFactor(EliteModifier elite) {
    if (elite == EliteModifier::None) {
        return 1.0f;
    }
    return elite == EliteModifier::Bulwark ? BulwarkHpFactor : EliteHpFactor;
}

void ApplyStrength(EnemySimAgent& agent, const EnemyStrength& strength) {
    agent.Elite = strength.Elite;
    agent.HpScale = strength.HpScale;
    agent.DamageScale = strength.DamageScale * (agent.IsElite() ? EliteDamageFactor : 1.0f);
    agent.MaxHp = agent.Def.BaseHp * strength.HpScale * HpFactor(agent.Elite);
    agent.Hp = agent.MaxHp;
    // The shield is a share of the scaled maximum health, so that must be set first. A Shielded
    // enemy with 100 base health and a health scale of 2 has 330 health and a shield of 148.5; a
    // base shield ratio of 0.1 adds another 33.
    agent.Shield = agent.Elite == EliteModifier::Shielded ? agent.MaxHp * ShieldedShieldRatio : 0.0f;
    if (agent.Def.BaseShieldRatio > 0.0f) {
        agent.Shield += agent.MaxHp * agent.Def.BaseShieldRatio;
    }
}

} // namespace

int EnemySpawner::Spawn(const EnemyArchetypeDefinition& def, Vec2 position, const EnemyStrength& strength) {
    EnemySimAgent& agent = _store.Add();
    agent.Def = def;
    ApplyStrength(agent, strength);

    agent.Position = _map.ClampAndResolveObstacles(position, def.Radius);
    agent.StuckCheckPos = agent.PatrolTarget = agent.ActionStartPos = agent.ActionTargetPos = agent.Position;
    agent.ActionDir = agent.Facing;
    agent.AttackCdRemaining = FirstAttackDelay;
    agent.FlankSign = agent.Id % 2 == 0 ? 1.0f : -1.0f;
    // Ids 1, 2 and 3 get about 2.40, 4.80 and 0.92 radians, the last having wrapped past a full
    // turn.
    agent.SurroundSlotAngle = std::fmod(static_cast<float>(agent.Id) * GoldenAngle, TwoPi);
    // This needs the resolved position, because the distance to the goal is part of the test.
    if (StartsOutRoaming(agent)) {
        agent.MacroMode = EnemyMacroMode::Roam;
        agent.PatrolTarget = _patrols.PickPatrolTarget(agent.Position);
    }

    _events.OnEnemySpawned.Raise(agent);
    return agent.Id;
}

bool EnemySpawner::StartsOutRoaming(const EnemySimAgent& agent) const {
    // Without a goal there is no distance to judge, so the enemy starts out hunting.
    const std::optional<Vec2> goal = _flow.Goal();
    return goal && agent.Id % OneRoamerIn == 0 && !agent.Def.IsBossTier() && agent.Def.MoveSpeed > MinRoamerSpeed &&
           DistanceSquared(agent.Position, *goal) > Square(MinRoamerDistance);
}

} // namespace Tarnwick::Core
