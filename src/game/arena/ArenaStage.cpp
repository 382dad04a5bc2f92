/*
 * Builds the arena's world on the host object and ties its parts together. The map comes first,
 * since nearly everything that moves or draws on the ground reads it; then come the time
 * controller, the camera rig and the champion, which the horde, the fog and the effects refer to.
 * Links to parts that are built later are made in the constructor's body. Between runs, ClearWorld
 * empties what the last run left behind and SendChampionHome puts the champion back at the
 * fountain.
 */
#include "game/arena/ArenaStage.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/ArenaMap.h"
#include "game/GameServices.h"
#include "player/recall/ZarnRecallController.h"
#include "player/skin/ZarnSkinBinding.h"

namespace Tarnwick::Game {
namespace {

// A unit vector along the diagonal, as 0.7071 squared twice makes 1, so it can serve as a facing
// without being normalized.
constexpr Vec2 TowardsTheField{0.70710678f, 0.70710678f};

// The spawn depends on the champion's radius, and its height is sampled at that very spot so that
// the champion stands on the ground.
Vec3 ResolveBlueFountainSpawnWorldPos(const Core::ArenaMapData& map) {
    const Vec2 spawn = map.GetBlueFountainSpawnPosition(Player::ZarnCombatController::AgentRadius);
    return ToWorld(spawn, map.SampleHeight(spawn));
}

// Null when the scene has no main camera. The arena still runs then, so whoever uses the rig must
// check it first.
Player::CameraRigController* AddCameraRig(const Engine::Scene& scene, const Core::ArenaMapData& map,
                                          const Core::RunTimeController& time) {
    Engine::Camera* camera = scene.GetContext().Render.MainCamera();
    return camera != nullptr ? &camera->Object().AddComponent<Player::CameraRigController>(*camera, map, time)
                             : nullptr;
}

// Uses the champion that the scene file placed, or creates one, and moves it to the fountain in
// either case. The skin is bound here, before the caller adds the combat controller to the same
// object.
Engine::SceneObject& PlaceChampion(Engine::Scene& scene, const Core::ArenaMapData& map, GameServices& services) {
    Engine::SceneObject* placed = scene.Find("ZarnPlayer");
    Engine::SceneObject& champion = placed != nullptr ? *placed : scene.CreateObject("ZarnPlayer");
    champion.GetTransform().SetPositionAndRotation(ResolveBlueFountainSpawnWorldPos(map),
                                                   LookRotation(ToWorld(TowardsTheField)));
    champion.AddComponent<Player::ZarnSkinBinding>(services.ForChampion()).BindDefaultOrActive();
    return champion;
}

// The normals are applied before the culler gets the environment. A scene without one is allowed,
// and the culler is then given null.
const Engine::SceneObject* PrepareEnvironment(const Engine::Scene& scene, VFX::GlbGeometricNormalBuilder& normals) {
    const Engine::SceneObject* environment = scene.Find("Environment_Quarn");
    if (environment != nullptr) {
        normals.ApplyToHierarchyIfEnabled(*environment);
    }
    return environment;
}

} // namespace

// Each part takes references to those before it, so the order of the list matters. Focus() is
// already called for the culler, which works because the camera rig and the champion exist by
// then. Several callbacks capture this, so the stage must not move once it is built.
ArenaStage::ArenaStage(Engine::SceneObject& host, GameServices& services)
    : Map(LoadArenaMap(host.GetScene().GetContext().Assets)),
      TimeController([&time = host.GetScene().GetContext().Time](float scale) { time.SetTimeScale(scale); }),
      CameraRig(AddCameraRig(host.GetScene(), *Map, TimeController)),
      Champion(
          PlaceChampion(host.GetScene(), *Map, services)
              .AddComponent<Player::ZarnCombatController>(services.ForChampion(), *Map, TimeController, CameraRig)),
      StatusRig(Champion.Object().AddComponent<Player::ZarnStatusVfxRig>(Champion.AnimDriver(),
                                                                         services.SkinThemes.ActiveZarnTheme())),
      ThreatRing(host.GetScene().CreateObject("ZarnThreatRing").AddComponent<VFX::ZarnThreatRingVisual>()),
      Enemies(host.AddComponent<Horde::HordeSimulationManager>(
          Horde::HordeServices{*Map, Champion.GetTransform(), TimeController, services.Inking, services.SkinThemes})),
      BlastCones(host.AddComponent<Horde::BlastConeManager>(*Map, TimeController, services.Normals)),
      FogOfWar(host.AddComponent<VFX::QuarnFogOfWarRenderer>(*Map, Champion.GetTransform(),
                                                             host.GetScene().Find("BrushesRoot"))),
      Pickups(host.AddComponent<Progression::PickupManager>(Champion.Object(), TimeController, *Map, FogOfWar.Fog())),
      Culler(host.AddComponent<VFX::QuarnChunkCuller>(PrepareEnvironment(host.GetScene(), services.Normals), Focus())),
      Ripples(host.AddComponent<VFX::QuarnWaterRippleSystem>(
          *Map, Champion.GetTransform(), services.Audio,
          VFX::QuarnWaterRippleSystem::Surroundings{.Enemies = [this] { return Enemies.Sim().ActiveAgents(); },
                                                    .Fog = FogOfWar.Fog()})),
      Atmosphere(host.AddComponent<VFX::QuarnAtmosphereController>(*Map, Champion.GetTransform(), Focus(), Ripples,
                                                                   services.Audio)),
      Vfx(host.AddComponent<VFX::VfxPoolManager>()), Telegraphs(host.AddComponent<VFX::GroundTelegraphPool>()),
      HazardZones(host.AddComponent<VFX::EnemyHazardZonePool>()), Beams(host.AddComponent<VFX::EnemyBeamPool>()),
      DamageNumbers(host.AddComponent<VFX::DamageNumberPool>()) {
    ThreatRing.Initialize(&Champion.Object());
    Enemies.GetPlayerVelocity = [this] { return Champion.Velocity2D(); };
    // The fog and the effect pool are built after the horde and the champion, so they can only be
    // handed over here.
    Enemies.SetFogOfWar(FogOfWar.Fog());
    Champion.RecallController().SetVfxPool(&Vfx);

    // The champion's skin was bound while it was being placed, before anyone listened, so the
    // first theme is applied by hand and later ones through the signal.
    SyncSkinVfxToScene();
    _skinBound = Champion.SkinBinding().OnSkinBound.Connect([this](const auto&) { SyncSkinVfxToScene(); });
}

// The order matters: the camera snaps to where the champion now stands, and only then does the
// culler refresh, since its focus comes from the camera.
void ArenaStage::SendChampionHome() {
    Champion.TeleportToWorldPosition(ResolveBlueFountainSpawnWorldPos(*Map), TowardsTheField);
    if (CameraRig != nullptr) {
        CameraRig->SnapToTarget();
    }
    Culler.ForceRefresh();
}

// Clears effects, drops, fog and blast cones, but neither moves the champion nor resets the horde.
void ArenaStage::ClearWorld() {
    FogOfWar.ResetForNewRun();
    StatusRig.ResetVisuals();
    ThreatRing.ResetVisuals();
    Pickups.ClearAll();
    Telegraphs.ClearAll();
    HazardZones.ClearAll();
    Beams.ClearAll();
    Vfx.ClearAll();
    Ripples.ClearAll();
    Atmosphere.ResetForNewRun();
    BlastCones.ResetAll();
}

// Without a rig the view follows the champion and FocusOverride is not consulted. With one, the
// override is looked up at each call, so setting or clearing it takes effect at once.
VFX::ViewFocusSource ArenaStage::Focus() const {
    if (CameraRig == nullptr) {
        return VFX::FocusOn(Champion.GetTransform());
    }
    return [this] {
        return FocusOverride.value_or(VFX::ViewFocus{CameraRig->CurrentGroundFocusXZ(), CameraRig->CurrentZoomScale()});
    };
}

void ArenaStage::SyncSkinVfxToScene() {
    Vfx.ApplySkinVfxTheme(Champion.SkinBinding().ActiveVfxTheme());
}

} // namespace Tarnwick::Game
