#pragma once

#include "core/horde/EnemySimAgent.h"

namespace Tarnwick::Core {

class EnemyStore;
class FlowFieldKeeper;
class PatrolPlanner;
struct ArenaMapData;
struct HordeEvents;

/// How strong a new enemy is, beyond its preset.
struct EnemyStrength {
    EliteModifier Elite = EliteModifier::None;
    float HpScale = 1.0f;
    float DamageScale = 1.0f;
};

/// Turns presets into agents.
class EnemySpawner {
public:
    EnemySpawner(const ArenaMapData& map, HordeEvents& events, EnemyStore& store, const FlowFieldKeeper& flow,
                 PatrolPlanner& patrols)
        : _map(map), _events(events), _store(store), _flow(flow), _patrols(patrols) {}

    /// Places the enemy clear of walls, announces it and returns its id. The enemy cap is the caller's business.
    int Spawn(const EnemyArchetypeDefinition& def, Vec2 position, const EnemyStrength& strength);

private:
    bool StartsOutRoaming(const EnemySimAgent& agent) const;

    const ArenaMapData& _map;
    HordeEvents& _events;
    EnemyStore& _store;
    const FlowFieldKeeper& _flow;
    PatrolPlanner& _patrols;
};

} // namespace Tarnwick::Core
