#pragma once

#include "core/horde/EnemyArchetypeId.h"

#include <functional>
#include <vector>

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Core {

/// What one wave brings.
struct WaveSpec {
    int WaveNumber = 0;
    int TotalEnemies = 0;       ///< Plain enemies; a boss or mini-boss comes on top.
    float SpawnInterval = 0.0f; ///< Seconds between plain spawns, before surges.
    float HpMultiplier = 0.0f;
    float DamageMultiplier = 0.0f;
    float EliteChance = 0.0f;
    bool HasBoss = false;
    bool HasMiniBoss = false;
    EnemyArchetypeId EpicBossArchetype = EnemyArchetypeId::BossElementalDragon;
    std::vector<EnemyArchetypeId> AllowedArchetypes;
    std::vector<float> ArchetypeWeights; ///< One for each allowed kind.
};

/// The difficulty curve of a run.
namespace WaveCurveTable {

/// How many enemies of a kind are alive.
using ActiveCountLookup = std::function<int(EnemyArchetypeId)>;

/// Waves count from 1; anything lower gives the first.
WaveSpec GetWave(int wave);

/// Draws the kind of a plain spawn from those that are not capped. When all are, gives the first without a draw.
EnemyArchetypeId PickWeightedArchetype(const WaveSpec& spec, Random& random, const ActiveCountLookup& activeCount = {});

/// Whether as many of the kind are alive as its preset allows. Without a lookup nothing is capped.
bool IsCapped(EnemyArchetypeId archetype, const ActiveCountLookup& activeCount);

} // namespace WaveCurveTable

} // namespace Tarnwick::Core
