#pragma once

#include "core/horde/EnemyAttackKind.h"
#include "core/horde/EnemyTelegraphRequest.h"
#include "core/horde/PlayerHitEffect.h"

namespace Tarnwick::Core {

struct EnemySimAgent;
struct HordeEvents;

/// The ground that an attack covers. Fields its shape does not use are 0.
struct AttackArea {
    float Radius = 0.0f;
    float Length = 0.0f;
    float Width = 0.0f;
    float ConeAngleDeg = 0.0f;
};

/// Raises the events of an enemy's attack. Any of them can get the attacker killed, and a dead enemy's attack goes no
/// further: each call does nothing for one.
class AttackAnnouncer {
public:
    explicit AttackAnnouncer(HordeEvents& events) : _events(events) {}

    void EmitTelegraph(const EnemySimAgent& attacker, const EnemyTelegraphRequest& request) const;
    void ActionStarted(const EnemySimAgent& attacker, EnemyAttackKind kind) const;
    /// The attack goes off from where the attacker stands, the way it faces.
    void EmitAttackEvent(const EnemySimAgent& attacker, EnemyAttackKind kind, Vec2 target, const AttackArea& area,
                         const PlayerHitEffect& effect) const;
    void BeamTick(const EnemySimAgent& attacker, Vec2 end) const;
    void HitPlayer(const EnemySimAgent& attacker, const PlayerHitEffect& effect) const;

private:
    HordeEvents& _events;
};

} // namespace Tarnwick::Core
