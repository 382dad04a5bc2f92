/*
 * Assembles the menu's arena and joins its parts: the map, a champion, the horde, the effect pools
 * and the scenery. The constructor places and strengthens the champion, then hooks up three flows:
 * his hits go to the horde, the horde's hits and deaths come back to him, and both sides' events
 * are turned into effects. Skin and settings are applied once and again on each change.
 * SetSuspended hides and halts all of it without tearing it down.
 */
#include "game/menu/ShowcaseStage.h"

#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Scene.h"
#include "game/ArenaMap.h"
#include "game/GameServices.h"
#include "game/fight/FightBudget.h"
#include "game/menu/MenuShowcaseAiBrain.h"
#include "player/recall/ZarnRecallController.h"
#include "player/skin/ZarnSkinBinding.h"

namespace Tarnwick::Game {
namespace {

// Pushing and popping must use the same token, so that resuming lifts this pause and not
// another's.
constexpr std::string_view PauseToken = "SkinsGallery";
// Leaves room above the 16 that the spawner stops at.
constexpr int EnemyCap = 20;
constexpr float SpawnClearance = 0.7f;
constexpr float EnemyDeathScale = 0.92f;

// Shared by the modifiers below, which marks them as coming from one source.
constexpr std::string_view BuffSource = "MenuShowcaseBuff";
constexpr std::array Buffs{
    Core::StatModifier{BuffSource, Core::StatType::AbilityHaste, 35.0f},
    Core::StatModifier{BuffSource, Core::StatType::AbilityPower, 45.0f},
    Core::StatModifier{BuffSource, Core::StatType::MoveSpeed, 1.0f},
};

/// A little smaller than in the arena, so that the fight does not shout over the menu.
constexpr CombatEffectSizes EffectSizes{
    .DashPuff = 1.05f,
    .PerfectDashNova = 1.15f,
    .CleaveBurst = 1.25f,
    .Muzzle = 0.95f,
    .QMuzzle = 1.25f,
    .RMuzzle = 1.55f,
    .ShotImpact = {0.9f, 1.3f},
    .ShotExpiry = {0.45f, 0.85f},
    .FearNova = 2.0f,
    .WFlashWithFear = 1.25f,
    .WBurst = 2.2f,
    .WMark = {4.2f, 2.8f, 1.3f},
    .EEruption = {1.1f, 1.4f},
    .EInk = 2.0f,
    .EMark = {4.8f, 3.6f, 1.9f},
    .RImpact = {1.25f, 1.6f},
    .RFlash = 1.35f,
    .RMark = {5.6f, 4.2f, 2.2f},
    .RLaunch = {1.25f, 1.0f},
    .Flourishes = false,
    .HitSpark = 0.7f,
    .GloomPop = 1.15f,
    .EnemyImpactPerMetre = 0.45f,
    .WallSlam = 1.35f,
};

// The menu's own object wins over the arena's. The result is null when the scene has neither.
Engine::SceneObject* FindEither(const Engine::Scene& scene, std::string_view menuName, std::string_view arenaName) {
    Engine::SceneObject* found = scene.Find(menuName);
    return found != nullptr ? found : scene.Find(arenaName);
}

// Uses a champion that already stands in the scene, under either name, and creates one only if
// there is none. The skin is bound here, before the caller adds the combat controller to the same
// object.
Engine::SceneObject& PlaceChampion(Engine::Scene& scene, const Core::ArenaMapData& map, GameServices& services) {
    Engine::SceneObject* placed = FindEither(scene, "ZarnShowcase", "ZarnPlayer");
    Engine::SceneObject& champion = placed != nullptr ? *placed : scene.CreateObject("ZarnShowcase");
    // The origin may be blocked, so he starts at the walkable point nearest to it. The height is
    // sampled at that point, not at the origin.
    const Vec2 spawn = map.ResolveNearestWalkable(Vec2(0.0f), SpawnClearance);
    champion.GetTransform().SetPosition(ToWorld(spawn, map.SampleHeight(spawn)));
    champion.AddComponent<Player::ZarnSkinBinding>(services.ForChampion()).BindDefaultOrActive();
    return champion;
}

Engine::SceneObject* PrepareEnvironment(const Engine::Scene& scene, VFX::GlbGeometricNormalBuilder& normals) {
    Engine::SceneObject* environment = FindEither(scene, "MenuQuarnmoor", "Environment_Quarn");
    // A scene without scenery is allowed: the null is passed on, and SetSuspended checks for it.
    if (environment != nullptr) {
        normals.ApplyToHierarchyIfEnabled(*environment);
    }
    return environment;
}

} // namespace

// The initialisers build on one another: the champion needs the map, the status rig needs the
// champion's animation driver, and the culler and the horde need his transform. Members initialise
// in the order of their declaration, so that has to keep to these dependencies.
ShowcaseStage::ShowcaseStage(Engine::SceneObject& host, GameServices& services)
    : Map(LoadArenaMap(host.GetScene().GetContext().Assets)),
      Champion(PlaceChampion(host.GetScene(), *Map, services)
                   .AddComponent<Player::ZarnCombatController>(services.ForChampion(), *Map, TimeController, nullptr)),
      StatusRig(Champion.Object().AddComponent<Player::ZarnStatusVfxRig>(Champion.AnimDriver(),
                                                                         services.SkinThemes.ActiveZarnTheme())),
      Vfx(host.AddComponent<VFX::VfxPoolManager>()), Telegraphs(host.AddComponent<VFX::GroundTelegraphPool>()),
      Environment(PrepareEnvironment(host.GetScene(), services.Normals)),
      Culler(host.AddComponent<VFX::QuarnChunkCuller>(Environment, VFX::FocusOn(Champion.GetTransform()))),
      Enemies(host.AddComponent<Horde::HordeSimulationManager>(
          Horde::HordeServices{*Map, Champion.GetTransform(), TimeController, services.Inking, services.SkinThemes})),
      _effects(Vfx, Telegraphs, EffectSizes) {
    // Comes before the wiring below, so the resets in it run before these callbacks are in place.
    StrengthenChampion();
    Champion.RecallController().SetVfxPool(&Vfx);
    Enemies.Sim().SetEnableRelocation(false);
    WireChampionHits();
    WireChampionEffects();
    WireEnemies();

    // The skin was bound while the champion was being placed, before anything listened, so the
    // first sync is done by hand. The connection covers later changes.
    SyncSkinVfx();
    _connections += Champion.SkinBinding().OnSkinBound.Connect([this](const auto&) { SyncSkinVfx(); });
    const Persistence::SettingsRuntime& settings = services.Settings;
    ApplySettings(settings);
    // The settings are captured by reference and read afresh on each signal. The callback also
    // holds this stage, so the connection must not outlive it.
    _connections += settings.OnSettingsApplied.Connect([this, &settings](const auto&) { ApplySettings(settings); });
}

// His own height is dropped first, so it does not reach the camera or the spawner, which take
// their point from here.
Vec3 ShowcaseStage::ChampionGround() const {
    return OnGround(ToGround(Champion.GetTransform().Position()));
}

// Expects to be called only on a change, suspending first, so that pushes and pops match. The
// showcase sees to that.
void ShowcaseStage::SetSuspended(bool suspended) {
    if (suspended) {
        TimeController.PushPause(PauseToken);
    } else {
        TimeController.PopPause(PauseToken);
    }
    if (Environment != nullptr) {
        Environment->SetActive(!suspended);
    }
    Champion.Object().SetActive(!suspended);
    Enemies.SetEnabled(!suspended);
    // The pools sit on the host object, which stays active, so effects already on show are not
    // hidden along with the champion and have to be cleared.
    if (suspended) {
        Vfx.ClearAll();
        Telegraphs.ClearAll();
    }
}

// The modifiers go in before the resets, so that the run starts from the raised stats.
void ShowcaseStage::StrengthenChampion() const {
    for (const Core::StatModifier& buff : Buffs) {
        Champion.Stats().AddModifier(buff);
    }
    Champion.Logic().ResetRun();
    Champion.ResetForNewRun();
}

// The champion's side only reports hits. These callbacks translate them into damage payloads and
// ground positions for the horde.
void ShowcaseStage::WireChampionHits() {
    Core::HordeSimulationCore& horde = Enemies.Sim();
    // Knockback starts from the centre of the hit, so enemies are pushed outwards from there.
    Champion.OnAreaHit = [&horde](const Player::PlayerSpellHitArgs& hit) {
        const Core::DamagePayload payload{.Damage = hit.Damage,
                                          .AppliesGloom = hit.AppliesGloom,
                                          .TriggersFear = hit.TriggersFear,
                                          .IsSpell = hit.IsSpell,
                                          .Knockback = hit.Knockback,
                                          .HeavyKnockback = hit.HeavyKnockback,
                                          .KnockbackOrigin = ToGround(hit.Position),
                                          .KnockbackForce = hit.KnockbackForce};
        horde.DamageInRadius(ToGround(hit.Position), hit.Radius, payload);
    };
    // Knockback starts from the champion and not from the projectile, so enemies are driven away
    // from him. The caller's set of ids goes along to the horde, which an area hit does without.
    Champion.OnProjectileQuery = [this, &horde](const Player::ProjectileShot& shot, Vec3 position,
                                                Core::EnemyIdSet& hitIds) {
        const Core::DamagePayload payload{.Damage = shot.Damage,
                                          .AppliesGloom = shot.AppliesGloom,
                                          .TriggersFear = shot.TriggersFear,
                                          .IsSpell = IsSpellShot(shot.Kind),
                                          .Knockback = shot.Knockback,
                                          .KnockbackOrigin = ToGround(Champion.GetTransform().Position()),
                                          .KnockbackForce = shot.KnockbackForce};
        horde.DamageInRadius(ToGround(position), shot.Radius, payload, &hitIds);
    };
    Champion.OnPullEnemies = [&horde](Vec3 center, float radius, float metres) {
        horde.PullTowards(ToGround(center), radius, metres);
    };
}

// The bound callbacks keep a plain pointer to _effects, so the stage must stay at its address
// while they can be called.
void ShowcaseStage::WireChampionEffects() {
    Champion.OnDashVisual = std::bind_front(&CombatEffects::PlayDash, &_effects);
    Champion.OnPerfectDashVisual = [this] { _effects.PlayPerfectDash(Champion.GetTransform().Position()); };
    Champion.OnBasicVisual = std::bind_front(&CombatEffects::PlayBasic, &_effects);
    Champion.OnSlashArcVisual = std::bind_front(&CombatEffects::PlaySlash, &_effects);
    Champion.OnProjectileFx = std::bind_front(&CombatEffects::PlayProjectile, &_effects);
    Champion.OnDelayedEZone = std::bind_front(&CombatEffects::PlayDelayedEZone, &_effects);
    // Adds his rotation at the moment of the call, since the event itself carries only a position.
    Champion.OnSpellVisual = [this](Player::SpellVisual visual, Vec3 position, bool feared) {
        _effects.PlaySpell(visual, position, Champion.GetTransform().Rotation(), feared);
    };
}

// The horde's requests go through single callbacks, while damage and death are signals whose
// connections the stage keeps.
void ShowcaseStage::WireEnemies() {
    Enemies.GetPlayerVelocity = [this] { return Champion.Velocity2D(); };
    Enemies.OnPlayerHitByEnemy = [this](Core::PlayerHitEffect hit) {
        Champion.ApplyEnemyHit(hit);
        // Restores the floor within the hit itself, so he does not stay below it until the
        // showcase's next update.
        MenuShowcaseAiBrain::EnsureImmortalZarn(Champion.Logic());
    };
    Enemies.OnEnemyTelegraphShape = std::bind_front(&VFX::GroundTelegraphPool::ShowRequest, &Telegraphs);
    Enemies.OnMortarOrSlamImpact = std::bind_front(&CombatEffects::PlayEnemyImpact, &_effects);
    Enemies.OnGloomDetonatedHop = [this](int hop) { Champion.Logic().OnGloomDetonated(hop); };
    Enemies.OnGloomChainArc = std::bind_front(&CombatEffects::PlayChainArc, &_effects);
    Enemies.OnWallSlam = [this](Vec3 position, Vec3, int, float) { _effects.PlayWallSlam(position); };

    _connections += Enemies.Sim().OnEnemyDamaged.Connect(
        [this](const Core::EnemyHitResult& hit) { _effects.PlayEnemyHit(hit, OnGround(hit.Position)); });
    _connections += Enemies.Sim().OnEnemyDied.Connect([this](const Core::EnemyDeathEvent& death) {
        // Passes on whether the victim was feared or elite, so the champion's logic can take the
        // kill into account.
        Champion.Logic().NotifyEnemyKilled({.WasFeared = death.WasFeared, .IsElite = death.IsElite});
        Vfx.PlayThemedEnemyDeath(OnGround(death.Position), EnemyDeathScale, death.Theme, /*isBossTier=*/false);
    });
}

void ShowcaseStage::SyncSkinVfx() const {
    Vfx.ApplySkinVfxTheme(Champion.SkinBinding().ActiveVfxTheme());
}

// The enemy cap is the same at every quality; what varies with the settings and with mobile is the
// budget for death shards and the tighter culling. Cliff shadows follow the shadow profile
// instead.
void ShowcaseStage::ApplySettings(const Persistence::SettingsRuntime& settings) const {
    const FightBudget budget = FightBudget::Of(settings.Settings(), Champion.GetContext().Platform.IsMobile);
    Vfx.ApplyVfxQuality(settings.Settings().VfxQuality);
    Enemies.SetQualityBudget(EnemyCap, budget.DeathShards);
    Culler.ApplyMobileCulling(budget.TighterCulling);
    Culler.SetEnvironmentShadowsEnabled(settings.ShadowProfile().EnvironmentCliffShadows);
}

} // namespace Tarnwick::Game
