/*
 * Turns queued kills into death events, blasts and split spawns, in batches driven by EnemyDamage.
 * While hits land, Queue gathers ids and ArmChainDread the blast cap. ResolveBatch then kills the
 * batch, removes the dead and spawns the splits, leaving the blasts to be fetched with TakeBlast.
 * Kills that death handlers cause go into _queued, not the batch being worked through, and wait
 * for the next round.
 */
#include "core/horde/EnemyDeaths.h"

#include "core/horde/EnemySpawner.h"
#include "core/horde/EnemyStore.h"
#include "core/horde/HordeEvents.h"
#include "core/horde/HordeUtility.h"
#include "core/world/ArenaMapData.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Core {
namespace {

constexpr int EliteGoldBonus = 5;
constexpr int EliteXpBonus = 8;
constexpr float BlastShareOfMaxHp = 0.24f;
constexpr float DefaultBlastCap = 220.0f;
constexpr float SplitDistance = 1.15f;
constexpr float FirstSplitAngle = 0.5f;
constexpr std::size_t ExpectedDeaths = 64;

EnemyDeathEvent DescribeDeath(const EnemySimAgent& agent) {
    return {
        .EnemyId = agent.Id,
        .Archetype = agent.Def.Id,
        .Position = agent.Position,
        .KillingBlowDir = agent.LastHitDir,
        .GoldReward = agent.Def.GoldReward + (agent.IsElite() ? EliteGoldBonus : 0),
        .XpReward = agent.Def.XpReward + (agent.IsElite() ? EliteXpBonus : 0),
        .WasFeared = agent.FearRemaining > 0.0f,
        .WasGloomed = agent.GloomRemaining > 0.0f,
        .IsElite = agent.IsElite(),
        .IsMiniBoss = agent.Def.IsMiniBoss,
        .IsBoss = agent.Def.IsBoss,
        .IsVolatileElite = agent.Elite == EliteModifier::Volatile,
        .Theme = agent.Def.Theme,
    };
}

} // namespace

EnemyDeaths::EnemyDeaths(const ArenaMapData& map, HordeEvents& events, EnemyStore& store, EnemySpawner& spawner)
    : _map(map), _events(events), _store(store), _spawner(spawner) {
    _queued.reserve(ExpectedDeaths);
    _batch.reserve(ExpectedDeaths);
    _splits.reserve(ExpectedDeaths);
    _blasts.reserve(ExpectedDeaths);
}

void EnemyDeaths::Queue(EnemySimAgent& agent) {
    // The flag is set and tested in one go, so a second lethal hit before the flush does not queue
    // the enemy twice.
    if (!std::exchange(agent.MarkedForDeath, true)) {
        _queued.push_back(agent.Id);
    }
}

void EnemyDeaths::ArmChainDread(float maxDamage) {
    // The highest cap wins. A cap of zero still arms the effect, and Kill then uses
    // DefaultBlastCap.
    _chainDreadCap = std::max(_chainDreadCap.value_or(0.0f), maxDamage);
}

void EnemyDeaths::ResolveBatch() {
    // Taken and reset up front, so a cap armed by a death handler counts for the next batch, not
    // this one.
    const std::optional<float> chainDreadCap = std::exchange(_chainDreadCap, std::nullopt);
    // Appended, not assigned: ids left over when a handler threw during an earlier batch are still
    // resolved, and come first.
    _batch.insert(_batch.end(), _queued.begin(), _queued.end());
    _queued.clear();

    while (const std::optional<int> id = TakeFront(_batch)) {
        if (EnemySimAgent* agent = _store.Find(*id)) {
            Kill(*agent, chainDreadCap);
        }
    }
    // Waits until the whole batch is killed, since Kill works on agents that live in the store.
    // Splits are added only after that.
    _store.RemoveDead();
    while (const std::optional<PendingSplitSpawn> split = TakeFront(_splits)) {
        SpawnSplit(*split);
    }
}

std::optional<ChainDreadBlast> EnemyDeaths::TakeBlast() {
    return TakeFront(_blasts);
}

void EnemyDeaths::Clear() {
    _queued.clear();
    _batch.clear();
    _splits.clear();
    _blasts.clear();
    _chainDreadCap.reset();
}

void EnemyDeaths::Kill(EnemySimAgent& agent, std::optional<float> chainDreadCap) {
    agent.Alive = false;
    agent.CancelActiveAction();
    if (chainDreadCap && agent.FearRemaining > 0.0f) {
        const float cap = *chainDreadCap > 0.0f ? *chainDreadCap : DefaultBlastCap;
        // An enemy with 500 maximum Hp blasts for 120; one with 1000 would reach 240 and is held
        // to 220 under the default cap.
        _blasts.push_back({.Center = agent.Position, .Damage = std::min(agent.MaxHp * BlastShareOfMaxHp, cap)});
    }
    if (agent.Def.SplitOnDeathCount > 0) {
        _splits.push_back({
            .Origin = agent.Position,
            .Archetype = agent.Def.SplitOnDeathArchetype,
            .Count = agent.Def.SplitOnDeathCount,
            .HpScale = agent.HpScale,
            .DamageScale = agent.DamageScale,
        });
    }
    // Raised last, when the blast and the split are already recorded, so a handler that throws
    // does not lose them.
    _events.OnEnemyDied.Raise(DescribeDeath(agent));
}

void EnemyDeaths::SpawnSplit(const PendingSplitSpawn& split) {
    const auto def = EnemyArchetypeDefinition::CreatePreset(split.Archetype);
    for (int index = 0; index < split.Count; ++index) {
        // Spreads the spawns evenly around the origin: two of them stand at 0.5 and about 3.64
        // radians, on opposite sides. A count of zero never enters the loop, so nothing is divided
        // by it.
        const float angle = static_cast<float>(index) / static_cast<float>(split.Count) * TwoPi + FirstSplitAngle;
        const Vec2 spot = split.Origin + UnitFromRadians(angle) * SplitDistance;
        _spawner.Spawn(def, _map.ClampSpellTargetBeforeWall(split.Origin, spot, def.Radius),
                       {.HpScale = split.HpScale, .DamageScale = split.DamageScale});
    }
}

} // namespace Tarnwick::Core
