#pragma once

#include "core/horde/EnemySimAgent.h"

#include <optional>
#include <vector>

namespace Tarnwick::Core {

class EnemySpawner;
class EnemyStore;
struct ArenaMapData;
struct HordeEvents;

/// What a feared enemy's death does to its neighbours under chain dread.
struct ChainDreadBlast {
    Vec2 Center{};
    float Damage = 0.0f;
};

/// Holds deaths back until it is safe to announce them, then sees to what they leave: splits and blasts.
class EnemyDeaths {
public:
    EnemyDeaths(const ArenaMapData& map, HordeEvents& events, EnemyStore& store, EnemySpawner& spawner);

    /// Marks an enemy that has run out of health. A second call for the same enemy does nothing.
    void Queue(EnemySimAgent& agent);
    /// Makes the feared among the next batch of deaths leave a blast.
    void ArmChainDread(float maxDamage);

    bool HasQueued() const { return !_queued.empty() || !_batch.empty(); }
    /// Announces and removes the enemies queued so far, then spawns their splits. Deaths that the handlers cause wait
    /// for the next batch.
    void ResolveBatch();

    bool HasBlasts() const { return !_blasts.empty(); }
    std::optional<ChainDreadBlast> TakeBlast();

    void Clear();

private:
    struct PendingSplitSpawn {
        Vec2 Origin{};
        EnemyArchetypeId Archetype{};
        int Count = 0;
        float HpScale = 1.0f;
        float DamageScale = 1.0f;
    };

    void Kill(EnemySimAgent& agent, std::optional<float> chainDreadCap);
    void SpawnSplit(const PendingSplitSpawn& split);

    const ArenaMapData& _map;
    HordeEvents& _events;
    EnemyStore& _store;
    EnemySpawner& _spawner;

    std::vector<int> _queued;
    std::vector<int> _batch; ///< Outlives `ResolveBatch` only when a handler throws; the next batch then finishes it.
    std::vector<PendingSplitSpawn> _splits;
    std::vector<ChainDreadBlast> _blasts;
    std::optional<float> _chainDreadCap; ///< Set while chain dread is armed.
};

} // namespace Tarnwick::Core
