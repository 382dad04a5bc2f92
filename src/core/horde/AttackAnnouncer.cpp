/*
 * Turns the stages of an enemy's attack into events on the shared HordeEvents. The attacker's life
 * is tested again on each call, so callers can announce several stages in a row without checking
 * in between whether a listener has killed it. Nothing is stored here, and the attacker is only
 * read.
 */
#include "core/horde/AttackAnnouncer.h"

#include "core/horde/HordeEvents.h"

namespace Tarnwick::Core {

void AttackAnnouncer::EmitTelegraph(const EnemySimAgent& attacker, const EnemyTelegraphRequest& request) const {
    if (!attacker.Alive) {
        return;
    }
    // Circles raise two events, this general one first and then the plain circle one; other shapes
    // raise only this one.
    _events.OnTelegraphShapeRequested.Raise(request);
    if (request.Shape == EnemyTelegraphShape::Circle) {
        _events.OnTelegraphRequested.Raise(request.Origin, request.Radius, request.Duration);
    }
}

void AttackAnnouncer::ActionStarted(const EnemySimAgent& attacker, EnemyAttackKind kind) const {
    if (attacker.Alive) {
        _events.OnEnemyActionStarted.Raise(attacker, kind);
    }
}

void AttackAnnouncer::EmitAttackEvent(const EnemySimAgent& attacker, EnemyAttackKind kind, Vec2 target,
                                      const AttackArea& area, const PlayerHitEffect& effect) const {
    if (!attacker.Alive) {
        return;
    }
    // Damage is copied out of the hit effect, so the two always agree. Position and facing are
    // read now, so callers must move and turn the attacker first.
    _events.OnEnemyAttackExecuted.Raise({
        .EnemyId = attacker.Id,
        .Archetype = attacker.Def.Id,
        .Kind = kind,
        .Origin = attacker.Position,
        .Target = target,
        .Direction = attacker.Facing,
        .Damage = effect.Damage,
        .Radius = area.Radius,
        .Length = area.Length,
        .Width = area.Width,
        .ConeAngleDeg = area.ConeAngleDeg,
        .Theme = attacker.Def.Theme,
        .HitEffect = effect,
    });
}

void AttackAnnouncer::BeamTick(const EnemySimAgent& attacker, Vec2 end) const {
    if (attacker.Alive) {
        _events.OnEnemyBeamTick.Raise(attacker.Id, attacker.Position, end, attacker.ActionWidth, attacker.Def.Theme);
    }
}

void AttackAnnouncer::HitPlayer(const EnemySimAgent& attacker, const PlayerHitEffect& effect) const {
    if (attacker.Alive) {
        _events.OnDirectPlayerHit.Raise(effect);
    }
}

} // namespace Tarnwick::Core
