/*
 * Lands damage on enemies and settles what follows from it: shields, Gloom marks, deaths, blasts
 * and chains. InRadius and Single land their hits inside DeferringDeaths, which counts nesting in
 * _depth, and only the outermost call flushes the deaths. A flush resolves them batch by batch,
 * lands the resulting blasts through InRadius and repeats until none is queued. A detonated mark
 * queues a chain instead, which waits until TickGloomChains pops it and sends its hits back in
 * through Single.
 */
#include "core/horde/EnemyDamage.h"

#include "base/ScopeGuard.h"
#include "core/horde/EnemyHitRules.h"
#include "core/horde/EnemyIdSet.h"
#include "core/horde/EnemyStore.h"
#include "core/horde/HordeEvents.h"
#include "core/horde/HordeUtility.h"
#include "core/world/ArenaMapData.h"

#include <algorithm>

namespace Tarnwick::Core {
namespace {

constexpr float DetonationFactor = 1.32f;
/// A mark this close to fading counts as none, so renewing it is announced.
constexpr float FadedGloom = 0.01f;
constexpr float HitFlashSeconds = 0.11f;
constexpr float BrokenShield = 0.001f;
constexpr float BlastRadius = 3.6f;
constexpr int BlastHop = 1;
/// Keeps a chain off the enemy it started from.
constexpr float ChainDeadZoneSquared = 0.04f;
constexpr int MaxArcsPerChain = 3;

} // namespace

EnemyDamage::EnemyDamage(const ArenaMapData& map, HordeEvents& events, EnemyStore& store, EnemySpawner& spawner)
    : _map(map), _events(events), _store(store), _deaths(map, events, store, spawner) {}

// Arms the Chain Dread cap before the first hit, so that it is in place when the deaths of this
// call are resolved.
template <typename Hits>
void EnemyDamage::DeferringDeaths(const DamagePayload& payload, Hits landHits) {
    if (payload.ChainDreadActive) {
        _deaths.ArmChainDread(payload.ChainDreadMaxCap);
    }
    try {
        // Lives only inside the try block, so the depth is back to its former value before either
        // FlushDeaths runs. If it lasted longer, even the outermost call would see a depth above
        // zero and flush nothing.
        const ScopedValue nested(_depth, _depth + 1);
        landHits();
    } catch (...) {
        // Whoever was killed before the handler failed must still die.
        FlushDeaths();
        throw;
    }
    // Stands outside the try, so that a failure during the flush itself does not start a second
    // one.
    FlushDeaths();
}

// excludeIds may be null. Otherwise enemies in it are skipped and each one hit is added, so
// passing the same set again hits nobody twice. The result counts hits, not kills.
int EnemyDamage::InRadius(Vec2 center, float radius, const DamagePayload& payload, EnemyIdSet* excludeIds, int hop) {
    int hitCount = 0;
    DeferringDeaths(payload, [&] {
        for (EnemySimAgent* agent : _store.Near(center, radius)) {
            if ((excludeIds && excludeIds->Contains(agent->Id)) || !IsExposed(*agent, center)) {
                continue;
            }
            ApplyDamageToAgent(*agent, payload, center, hop);
            if (excludeIds) {
                excludeIds->Add(agent->Id);
            }
            ++hitCount;
        }
    });
    return hitCount;
}

// Returns false, with nothing landed, when the id is unknown or the enemy cannot be targeted. Line
// of sight is not tested here.
bool EnemyDamage::Single(int enemyId, const DamagePayload& payload, int hop) {
    EnemySimAgent* agent = _store.Find(enemyId);
    if (!agent || !agent->IsTargetable()) {
        return false;
    }
    DeferringDeaths(payload, [&] { ApplyDamageToAgent(*agent, payload, payload.KnockbackOrigin, hop); });
    return true;
}

// Deals no damage and so needs no deferring. The count includes enemies whose mark was merely
// renewed.
int EnemyDamage::ApplyGloomInRadius(Vec2 center, float radius) {
    int markedCount = 0;
    for (EnemySimAgent* agent : _store.Near(center, radius)) {
        if (IsExposed(*agent, center)) {
            agent->Reveal(EnemySimAgent::CombatRevealDuration);
            MarkWithGloom(*agent);
            ++markedCount;
        }
    }
    return markedCount;
}

void EnemyDamage::TickGloomChains(float dt) {
    _chains.Tick(dt);
    // Takes one chain at a time, because popping it can detonate further marks and queue new
    // chains while this loop runs.
    while (const std::optional<PendingGloomChain> chain = _chains.TakeDue()) {
        PopChain(*chain);
    }
}

void EnemyDamage::Clear() {
    _deaths.Clear();
    _chains.Clear();
}

void EnemyDamage::FlushDeaths() {
    if (_depth > 0) {
        return;
    }
    // Holding the depth above zero makes the blasts' own calls to FlushDeaths return at once.
    // Their kills stay queued, and the outer loop picks them up in its next round.
    const ScopedValue flushing(_depth, _depth + 1);
    while (_deaths.HasQueued()) {
        _deaths.ResolveBatch();
        if (_deaths.HasBlasts()) {
            _store.Reindex(); // so that the blasts catch the splits just spawned
        }
        while (const std::optional<ChainDreadBlast> blast = _deaths.TakeBlast()) {
            InRadius(blast->Center, BlastRadius, {.Damage = blast->Damage, .AppliesGloom = true}, nullptr, BlastHop);
        }
    }
}

bool EnemyDamage::IsExposed(const EnemySimAgent& agent, Vec2 from) const {
    return agent.IsTargetable() && _map.HasLineOfSight(from, agent.Position);
}

// Any event in here may hit the same enemy again, so nothing read from the agent is carried across one.
void EnemyDamage::ApplyDamageToAgent(EnemySimAgent& agent, const DamagePayload& payload, Vec2 hitOrigin, int hop) {
    // The direction stored from this becomes the KillingBlowDir of the death event if the hit
    // kills.
    const Vec2 origin = payload.Knockback ? payload.KnockbackOrigin : hitOrigin;
    agent.LastHitDir = DirectionOr(agent.Position - origin, 0.0001f, agent.LastHitDir);

    const bool detonates = agent.GloomRemaining > 0.0f && !payload.IsTrueDamage;
    const float rawDamage = detonates ? DetonateGloom(agent, payload.Damage, hop) : payload.Damage;
    const WeighedDamage damage = WeighDamage(rawDamage, payload, agent, detonates);

    // Must follow the detonation check: a Gloom hit on a marked enemy sets off the old mark and
    // leaves a fresh one. Marking first would make every such hit detonate its own mark.
    if (payload.AppliesGloom) {
        MarkWithGloom(agent);
    }
    ApplyCrowdControl(payload, agent);
    agent.MacroMode = EnemyMacroMode::Hunt;
    agent.HitFlashRemaining = HitFlashSeconds;
    agent.Reveal(EnemySimAgent::CombatRevealDuration);

    // With a shield of 20, a hit of 50 takes 20 from the shield and 30 from Hp, while the event
    // still reports 50. True damage leaves the shield as it is.
    const float absorbed = payload.IsTrueDamage ? 0.0f : AbsorbWithShield(agent, damage.Amount);
    agent.Hp -= damage.Amount - absorbed;
    const bool killed = agent.Hp <= 0.0f;
    // Queued before the event goes out, so hits that handlers land from it find the enemy already
    // marked for death.
    if (killed) {
        _deaths.Queue(agent);
    }
    _events.OnEnemyDamaged.Raise({
        .EnemyId = agent.Id,
        .Position = agent.Position,
        .FinalDamage = damage.Amount,
        .DetonatedGloom = detonates,
        .WasBasicAttack = payload.IsBasicAttack,
        .WasCrit = damage.IsCrit,
        .Killed = killed,
    });
}

float EnemyDamage::DetonateGloom(EnemySimAgent& agent, float damage, int hop) {
    // Cleared before the events, or a handler hitting this enemy again would detonate the same
    // mark twice. A hit of 100 becomes 132, and that raised figure is also what the chain is
    // queued with.
    agent.GloomRemaining = 0.0f;
    _events.OnGloomDetonatedHop.Raise(hop);
    _events.OnGloomDetonated.Raise();
    const float raised = damage * DetonationFactor;
    _chains.Queue(agent.Position, raised, hop);
    return raised;
}

void EnemyDamage::MarkWithGloom(EnemySimAgent& agent) {
    const bool wasUnmarked = agent.GloomRemaining <= FadedGloom;
    agent.GloomRemaining = EnemySimAgent::GloomDuration;
    if (wasUnmarked) {
        _events.OnGloomApplied.Raise();
    }
}

float EnemyDamage::AbsorbWithShield(EnemySimAgent& agent, float damage) {
    if (agent.Shield <= 0.0f) {
        return 0.0f;
    }
    const float absorbed = std::min(agent.Shield, damage);
    agent.Shield -= absorbed;
    // A sliver such as 0.0005 counts as broken and is set to zero, so the next hit returns at the
    // top and the break is not announced again.
    if (agent.Shield <= BrokenShield) {
        agent.Shield = 0.0f;
        _events.OnEnemyShieldBroken.Raise(agent);
    }
    return absorbed;
}

void EnemyDamage::PopChain(const PendingGloomChain& chain) {
    const DamagePayload payload{.Damage = chain.Damage, .IsSpell = true, .KnockbackOrigin = chain.SourcePos};
    int arcCount = 0;
    for (const EnemySimAgent* agent : _store.Near(chain.SourcePos, chain.Radius)) {
        // The squared limit of 0.04 is a distance of 0.2 around the source.
        if (DistanceSquared(agent->Position, chain.SourcePos) < ChainDeadZoneSquared ||
            !IsExposed(*agent, chain.SourcePos)) {
            continue;
        }
        // The limit is on arcs shown, not on hits: with five exposed enemies, three arcs are
        // raised and all five are damaged.
        if (arcCount++ < MaxArcsPerChain) {
            _events.OnGloomChainArc.Raise(chain.SourcePos, agent->Position, chain.HopIndex);
        }
        Single(agent->Id, payload, chain.HopIndex);
    }
}

} // namespace Tarnwick::Core
