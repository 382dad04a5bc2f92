#pragma once

#include "base/Random.h"
#include "core/horde/DamagePayload.h"
#include "core/horde/EnemyBehaviour.h"
#include "core/horde/EnemyDamage.h"
#include "core/horde/EnemyIdSet.h"
#include "core/horde/EnemyKnockback.h"
#include "core/horde/EnemyRelocator.h"
#include "core/horde/EnemySpawner.h"
#include "core/horde/EnemyStore.h"
#include "core/horde/FlowFieldKeeper.h"
#include "core/horde/HazardZones.h"
#include "core/horde/HordeEvents.h"
#include "core/horde/PatrolPlanner.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Tarnwick::Core {

class QuarnFogOfWar;

/// Whether a spawn gives way to the cap on simultaneous enemies.
enum class SpawnCap { Respect, Bypass };

/// What an enemy must satisfy to count as the nearest.
struct EnemySearchFilter {
    bool RequireLineOfSight = false;
    const QuarnFogOfWar* Fog = nullptr; ///< When given, enemies that it hides are passed over.
};

struct NearestEnemy {
    int Id = 0;
    Vec2 Position{};
};

/// Every enemy of a run: spawning, movement, attacks, damage and death. See docs/horde.md.
///
/// Operations on an area go by where enemies stood when the last step began, so they miss an enemy spawned since.
class HordeSimulationCore : public HordeEvents {
public:
    /// The id that no enemy has.
    static constexpr int NoEnemy = -1;

    /// The map must outlive the simulation. The cap starts at no less than 10.
    explicit HordeSimulationCore(const ArenaMapData& map, int maxSimultaneous = 120);

    HordeSimulationCore(const HordeSimulationCore&) = delete;
    HordeSimulationCore& operator=(const HordeSimulationCore&) = delete;

    /// Advances everything. The champion's velocity only serves to lead lobbed attacks. Not to be called by a handler.
    void Step(float dt, Vec2 playerPos, Vec2 playerVel = {});
    /// Removes every enemy, without announcing a death, and every hazard zone. Ids keep counting and settings stay.
    void ClearAll();

    /// The new enemy's id, or `NoEnemy` when the cap is reached. Bosses and mini-bosses always spawn.
    int SpawnEnemy(const EnemyArchetypeDefinition& def, Vec2 position, const EnemyStrength& strength = {},
                   SpawnCap cap = SpawnCap::Respect);
    /// The new zone's id.
    int SpawnHazardZone(const HazardZoneRequest& request) { return _hazards.Spawn(request); }

    /// Hits every enemy in the radius that no wall shelters, and returns how many. Enemies in `excludeIds` are spared
    /// and those hit are added to it, so that one cast can hit each enemy once over several calls.
    int DamageInRadius(Vec2 center, float radius, DamagePayload payload, EnemyIdSet* excludeIds = nullptr) {
        return _damage.InRadius(center, radius, payload, excludeIds);
    }
    /// Hits one enemy from `payload.KnockbackOrigin`. False when it is already dead or dying.
    bool DamageSingle(int enemyId, DamagePayload payload) { return _damage.Single(enemyId, payload); }
    /// Marks without hurting, and returns how many enemies it reached.
    int ApplyGloomInRadius(Vec2 center, float radius) { return _damage.ApplyGloomInRadius(center, radius); }
    /// Drags all but bosses up to `pullStep` metres towards the centre.
    void PullTowards(Vec2 center, float radius, float pullStep) { _knockback.PullTowards(center, radius, pullStep); }

    EnemyList ActiveAgents() const { return _store.Active(); }
    int ActiveCount() const { return _store.ActiveCount(); }
    int CountActiveByArchetype(EnemyArchetypeId archetype) const;
    /// Null once the enemy has died. Keep the id between frames, not the pointer.
    EnemySimAgent* GetEnemy(int id) { return _store.Find(id); }
    const EnemySimAgent* GetEnemy(int id) const { return _store.Find(id); }
    /// The nearest enemy strictly within range.
    std::optional<NearestEnemy> FindNearestEnemyId(Vec2 position, float maxRange,
                                                   const EnemySearchFilter& filter = {}) const;
    /// Oldest first.
    std::span<const ActiveHazardZone> ActiveHazardZones() const { return _hazards.Active(); }
    /// Null on a map without a navigation grid.
    const QuarnFlowField* FlowField() const { return _flow.Field(); }

    /// The brush that the champion stands in; 0 for none.
    std::uint8_t PlayerBrushId() const { return _playerBrushId; }
    void SetPlayerBrushId(std::uint8_t brushId) { _playerBrushId = brushId; }
    /// Attacking from a brush gives the champion away for a while.
    void NotifyPlayerCombatAction(float revealDuration = 1.75f);
    float PlayerStealthRevealRemaining() const { return _playerStealthRevealRemaining; }

    int MaxSimultaneous() const { return _maxSimultaneous; }
    void SetMaxSimultaneous(int count) { _maxSimultaneous = count; }
    /// Enemies the wave still holds, living ones included. The last few stop roaming.
    void SetWaveRemainingCount(int count) { _waveRemainingCount = count; }
    /// Whether enemies left far behind are brought back, as they are at first.
    void SetEnableRelocation(bool enable) { _relocator.SetEnabled(enable); }
    /// Replaces the map's choice of portal for relocated enemies.
    void SetCustomRelocatePortalPicker(EnemyRelocator::PortalPicker picker) {
        _relocator.SetPortalPicker(std::move(picker));
    }
    void SetWallSlamDamageMultiplier(float multiplier) { _knockback.SetWallSlamDamageMultiplier(multiplier); }
    void SetWallSlamBonusStunSeconds(float seconds) { _knockback.SetWallSlamBonusStunSeconds(seconds); }

private:
    void StepAgent(EnemySimAgent& agent, const HordeFrame& frame);

    const ArenaMapData& _map;
    Random _random;
    EnemyStore _store;
    FlowFieldKeeper _flow;
    PatrolPlanner _patrols;
    EnemyRelocator _relocator;
    EnemySpawner _spawner;
    HazardZones _hazards;
    EnemyDamage _damage;
    EnemyKnockback _knockback;
    EnemyBehaviour _behaviour;

    int _maxSimultaneous;
    int _waveRemainingCount = 999;
    std::uint8_t _playerBrushId = 0;
    float _playerStealthRevealRemaining = 0.0f;
};

} // namespace Tarnwick::Core
