/*
 * Hosts the horde simulation in a scene and joins it to the waves, spawner, projectiles, attacks
 * and views. Each unpaused Update takes one reading of the player through them in a fixed order:
 * waves, simulation, projectiles, delayed mortars, then the pictures. What happens in between
 * arrives as events: the handlers here keep views, ghosts and the boss id in step, and the relays
 * pass the rest to the owner's callbacks, with ground points lifted into world space.
 */
#include "horde/HordeSimulationManager.h"

#include "core/FrameOrder.h"
#include "core/RunTimeController.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Tarnwick::Horde {
namespace {

// Both caps hold until SetQualityBudget sets another.
constexpr int StartingCapOnPhones = 90;
constexpr int StartingCap = 170;
constexpr float PlayerHitRadius = 0.72f;
constexpr float BeamHeight = 1.15f;
constexpr float WallSlamHeight = 0.25f;

} // namespace

// Members are built in declaration order, and several are handed earlier ones: the spawner takes
// the simulation, waves and random source, and the attacks take the projectiles' flights.
// Reordering the fields in the class would pass on objects not yet built.
HordeSimulationManager::HordeSimulationManager(Engine::SceneObject& object, const HordeServices& services)
    : Component(object, Core::FrameOrder::HordeHost), _field{services.Map}, _player(services.Player),
      _timeController(services.TimeController), _random(GetTime().TickCount()),
      _sim(services.Map, GetContext().Platform.IsMobile ? StartingCapOnPhones : StartingCap),
      _spawner(services.Map, _sim, _waves, _random), _projectiles(object, _field),
      _attacks({.Field = _field,
                .Sim = _sim,
                .Waves = _waves,
                .Projectiles = _projectiles.Flights(),
                .Host = *this,
                .Chance = _random}),
      _views(object, _field, services.Inking, services.SkinThemes),
      _deathGhosts(object.AddComponent<EnemyDeathGhostPool>()), _healthBars(object, _field) {
    _connections += _sim.OnEnemySpawned.Connect([this](const auto& agent) { HandleEnemySpawned(agent); });
    _connections += _sim.OnEnemyDied.Connect([this](const auto& death) { HandleEnemyDied(death); });
    // Position and velocity are read when the attack fires, not when the handler is connected.
    _connections += _sim.OnEnemyAttackExecuted.Connect([this](const Core::EnemyAttackEvent& attack) {
        _attacks.HandleEnemyAttack(attack, {PlayerPosition(), GetPlayerVelocity()});
    });
    RelaySimulationEvents();
}

void HordeSimulationManager::SetQualityBudget(int maxSimultaneous, float vfxBudget) {
    // A request for 10 gives 40, and one for 500 gives 220.
    _sim.SetMaxSimultaneous(Clamp(maxSimultaneous, 40, 220));
    _deathGhosts.SetBudgetMultiplier(vfxBudget);
}

void HordeSimulationManager::StartNewRun() {
    _views.Clear();
    _attacks.ClearAll();
    _sim.ClearAll();
    _projectiles.ClearAll();
    _deathGhosts.ClearAll();
    _healthBars.HideAll();
    // Forgets the last run's boss, so ActiveBoss does not look up an old id.
    _activeBossId = Core::HordeSimulationCore::NoEnemy;
    // The seed comes from the clock and is set before StartRun, so it is in place when wave 1
    // begins.
    _waves.SetBossSeed(GetTime().TickCount());
    _waves.StartRun();
}

// The health bars are not synced here, unlike in Update.
void HordeSimulationManager::SyncViewsImmediateForQa(Vec2 playerPos) {
    _views.Sync(_sim.ActiveAgents(), playerPos, GetTime().DeltaTime());
}

void HordeSimulationManager::Update() {
    if (_timeController.IsPaused()) {
        return;
    }
    const float dt = GetTime().DeltaTime();
    const Vec2 playerPos = PlayerPosition();
    const Vec2 playerVelocity = GetPlayerVelocity();

    // The waves go first, so an enemy spawned now is handed to the simulation before it steps.
    _waves.Tick(dt, _sim.ActiveCount(), _sim.MaxSimultaneous(),
                [&](bool isBoss) { _spawner.Spawn(isBoss, playerPos); });
    // Enemies still to come plus those alive, counted again after the spawns above: 12 to come and
    // 30 alive give 42. The sum stops at the limit of int instead of overflowing.
    _sim.SetWaveRemainingCount(SaturatingAdd(_waves.RemainingToSpawn(), _sim.ActiveCount()));
    _sim.Step(dt, playerPos, playerVelocity);
    _projectiles.Tick(dt, playerPos, PlayerHitRadius);
    _attacks.TickDelayedMortars(dt, playerPos);
    // Views and bars come after the steps that move, hurt or kill, so they show this frame's
    // outcome and not the last one's.
    _views.Sync(_sim.ActiveAgents(), playerPos, dt);
    _healthBars.SyncAll(_sim.ActiveAgents());
}

// The lambdas look up the owner's callback when an event fires, so callbacks may be assigned or
// changed after construction. Direct hits and projectile hits share one lambda and reach the owner
// the same way.
void HordeSimulationManager::RelaySimulationEvents() {
    const auto hitPlayer = [this](const Core::PlayerHitEffect& hit) { OnPlayerHitByEnemy(hit); };
    _connections += _sim.OnDirectPlayerHit.Connect(hitPlayer);
    _connections += _projectiles.Flights().OnHitPlayer.Connect(hitPlayer);
    _connections += _projectiles.Flights().OnWallHit.Connect([this](Vec3 point) { OnEnemyProjectileWallHit(point); });

    _connections += _sim.OnTelegraphShapeRequested.Connect([this](const Core::EnemyTelegraphRequest& request) {
        OnEnemyTelegraphShape(request, SampleGroundY(request.Origin));
    });
    _connections += _sim.OnEnemyBeamTick.Connect([this](int enemyId, Vec2 from, Vec2 to, float width, auto theme) {
        // Each end is lifted from its own ground, so a beam tilts with the terrain: over heights 0
        // and 2 it runs from 1.15 to 3.15.
        OnEnemyBeamTick(enemyId, _field.AboveGround(from, BeamHeight), _field.AboveGround(to, BeamHeight), width,
                        theme);
    });
    _connections += _sim.OnEnemyShieldBroken.Connect([this](const auto& agent) { OnEnemyShieldBroken(agent); });
    _connections += _sim.OnEnemyActionStarted.Connect([this](const auto& agent, Core::EnemyAttackKind kind) {
        // An enemy without a view is no error here: the owner is still told of the action.
        if (EnemyVisualView* view = _views.Find(agent.Id)) {
            view->NotifyActionStarted(kind);
        }
        OnEnemyActionStarted(agent, kind);
    });
    _connections += _sim.OnWallSlam.Connect([this](Vec2 position, Vec2 normal, int enemyId, float damage) {
        OnWallSlam(_field.AboveGround(position, WallSlamHeight), ToWorld(normal), enemyId, damage);
    });

    _connections += _sim.OnGloomApplied.Connect([this] { OnGloomApplied(); });
    _connections += _sim.OnGloomDetonatedHop.Connect([this](int hop) { OnGloomDetonatedHop(hop); });
    _connections += _sim.OnGloomChainArc.Connect([this](Vec2 from, Vec2 to, int hop) {
        OnGloomChainArc(_field.AboveGround(from), _field.AboveGround(to), hop);
    });
}

void HordeSimulationManager::HandleEnemySpawned(const Core::EnemySimAgent& agent) {
    if (agent.Def.IsBossTier()) {
        // A later boss takes the place of an earlier one, even if that one still lives. The id is
        // not cleared at death, so ActiveBoss relies on the lookup to find nobody then.
        _activeBossId = agent.Id;
    }
    _views.Show(agent);
}

void HordeSimulationManager::HandleEnemyDied(const Core::EnemyDeathEvent& death) {
    if (death.IsBoss || death.IsMiniBoss) {
        _views.PlayDeathOf(death.EnemyId);
    } else if (const EnemyVisualView* view = _views.Find(death.EnemyId)) {
        // Read before Hide gives the view up, so that the ghost is as large as the enemy looked.
        // Only x is taken, which suits a view scaled evenly.
        const float scale = view->GetTransform().LocalScale().x;
        _views.Hide(death.EnemyId);
        _deathGhosts.Spawn(_field.AboveGround(death.Position), death.KillingBlowDir, scale, death.Theme);
    }
    // Kept outside the branches above, so a volatile elite bursts even if it had no view.
    if (death.IsVolatileElite) {
        _attacks.DetonateVolatileElite(death.Position, PlayerPosition());
    }
}

Vec2 HordeSimulationManager::PlayerPosition() const {
    return ToGround(_player.Position());
}

} // namespace Tarnwick::Horde
