#pragma once

#include "engine/scene/Component.h"
#include "horde/HordeCallbacks.h"
#include "horde/WaveSpawner.h"
#include "horde/attacks/EnemyAttackResolver.h"
#include "horde/attacks/EnemyProjectilePool.h"
#include "horde/views/EnemyDeathGhostPool.h"
#include "horde/views/EnemyHealthBarPool.h"
#include "horde/views/EnemyViewRegistry.h"

namespace Tarnwick::Core {
class RunTimeController;
}

namespace Tarnwick::Horde {

/// What the horde host works with. All of it must outlive the host.
struct HordeServices {
    const Core::ArenaMapData& Map;
    const Engine::Transform& Player;
    const Core::RunTimeController& TimeController;
    VFX::QuarnToonInking& Inking;
    const VFX::SkinVfxThemeRuntime& SkinThemes;
};

/// Runs the horde in a scene: steps the waves and the simulation unless paused, carries out the enemies' attacks and
/// shows them. It hears the simulation's events before anyone who subscribes later.
class HordeSimulationManager final : public Engine::Component, public HordeCallbacks {
public:
    HordeSimulationManager(Engine::SceneObject& object, const HordeServices& services);

    Core::HordeSimulationCore& Sim() { return _sim; }
    const Core::HordeSimulationCore& Sim() const { return _sim; }
    Core::WaveDirectorLogic& Waves() { return _waves; }
    const Core::WaveDirectorLogic& Waves() const { return _waves; }
    EnemyProjectilePool& Projectiles() { return _projectiles; }
    EnemyDeathGhostPool& DeathGhosts() { return _deathGhosts; }
    EnemyHealthBarPool& HealthBars() { return _healthBars; }
    const EnemyViewRegistry& Views() const { return _views; }
    /// The boss or mini-boss that came last, while it lives.
    const Core::EnemySimAgent* ActiveBoss() const { return _sim.GetEnemy(_activeBossId); }

    /// Until it is given, every enemy shows.
    void SetFogOfWar(const Core::QuarnFogOfWar* fog) { _field.Fog = fog; }
    float SampleGroundY(Vec2 position) const { return _field.Map.SampleHeight(position); }
    /// Caps the live enemies, within 40..220, and scales the budget of death shards.
    void SetQualityBudget(int maxSimultaneous, float vfxBudget = 1.0f);

    /// Clears the field and begins wave 1.
    void StartNewRun();
    void ClearAllVisuals() { _views.Clear(); }
    /// Puts a view of every kind of enemy under `stage`, to be drawn ahead.
    void BuildEveryKind(Engine::SceneObject& stage) const { _views.BuildEveryKind(stage); }
    /// Brings every view up to date without stepping anything else, for a still picture.
    void SyncViewsImmediateForQa(Vec2 playerPos);

private:
    void Update() override;

    void RelaySimulationEvents();
    void HandleEnemySpawned(const Core::EnemySimAgent& agent);
    void HandleEnemyDied(const Core::EnemyDeathEvent& death);
    Vec2 PlayerPosition() const;

    Battlefield _field;
    const Engine::Transform& _player;
    const Core::RunTimeController& _timeController;
    Random _random;
    Core::HordeSimulationCore _sim;
    Core::WaveDirectorLogic _waves;
    WaveSpawner _spawner;
    EnemyProjectilePool _projectiles;
    EnemyAttackResolver _attacks;
    EnemyViewRegistry _views;
    EnemyDeathGhostPool& _deathGhosts;
    EnemyHealthBarPool _healthBars;
    int _activeBossId = Core::HordeSimulationCore::NoEnemy;
    Connections _connections;
};

} // namespace Tarnwick::Horde
