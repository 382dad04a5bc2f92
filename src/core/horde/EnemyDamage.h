#pragma once

#include "core/horde/DamagePayload.h"
#include "core/horde/EnemyDeaths.h"
#include "core/horde/GloomChains.h"

namespace Tarnwick::Core {

class EnemyIdSet;

/// The one way in for damage to enemies. Handlers may deal more damage from inside any event: their hits land at once,
/// but deaths wait until the outermost call has landed all of its own.
class EnemyDamage {
public:
    EnemyDamage(const ArenaMapData& map, HordeEvents& events, EnemyStore& store, EnemySpawner& spawner);

    /// `hop` is how many Gloom chains lie between the champion's own hit and this one.
    int InRadius(Vec2 center, float radius, const DamagePayload& payload, EnemyIdSet* excludeIds, int hop = 0);
    bool Single(int enemyId, const DamagePayload& payload, int hop = 0);
    int ApplyGloomInRadius(Vec2 center, float radius);

    void TickGloomChains(float dt);
    /// Drops every death, blast and chain that is still to come.
    void Clear();

private:
    template <typename Hits>
    void DeferringDeaths(const DamagePayload& payload, Hits landHits);
    void FlushDeaths();

    bool IsExposed(const EnemySimAgent& agent, Vec2 from) const;
    void ApplyDamageToAgent(EnemySimAgent& agent, const DamagePayload& payload, Vec2 hitOrigin, int hop);
    float DetonateGloom(EnemySimAgent& agent, float damage, int hop);
    void MarkWithGloom(EnemySimAgent& agent);
    float AbsorbWithShield(EnemySimAgent& agent, float damage);
    void PopChain(const PendingGloomChain& chain);

    const ArenaMapData& _map;
    HordeEvents& _events;
    EnemyStore& _store;
    EnemyDeaths _deaths;
    GloomChains _chains;
    int _depth = 0; ///< Damage calls under way. A flush counts as one, so that it is never entered twice.
};

} // namespace Tarnwick::Core
