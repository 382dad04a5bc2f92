/*
 * Readies the arena for still pictures: it freezes the world, steers the fog of war, finds
 * landmarks to aim a shot at and fills in the HUD. The detailed preparation sets texture filtering
 * and scenery shadows, then runs the plain one. FogOfWarSwitch and HoldFogOfWarAt work on the same
 * fog renderer of the stage, so the last call decides whether it is enabled. FowParams is state
 * shared with the shaders, which the switch saves when built and puts back on Show.
 */
#include "benchmark/passes/SceneryStaging.h"

#include "benchmark/BenchmarkRun.h"
#include "benchmark/ModelStaging.h"
#include "benchmark/QaWorldSuspension.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "game/GameServices.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/RunProgress.h"
#include "persistence/QuarnTextureQualityRuntime.h"
#include "vfx/environment/EnvironmentGlobals.h"

namespace Tarnwick::Game {

using VFX::EnvironmentGlobals::FowParams;

// The parameters are read once, here, so build the switch while they hold the values to come back
// to; a later change to them is overwritten by the next Show.
FogOfWarSwitch::FogOfWarSwitch(const ArenaSet& arena)
    : _fog(arena.Stage.FogOfWar), _globals(arena.Director.GetContext().Render.Globals),
      _savedParams(_globals.GetVector(FowParams)) {}

// The destructor ends here too. When the handle yields no renderer, nothing is written and the
// shaders keep what Hide left them.
void FogOfWarSwitch::Show() const {
    if (VFX::QuarnFogOfWarRenderer* fog = _fog.Get()) {
        fog->SetEnabled(true);
        _globals.SetVector(FowParams, _savedParams);
    }
}

void FogOfWarSwitch::Hide() const {
    if (VFX::QuarnFogOfWarRenderer* fog = _fog.Get()) {
        fog->SetEnabled(false);
    }
    // Cleared outside the check, so the shaders drop the fog even when there is no renderer to
    // switch off.
    _globals.SetVector(FowParams, Vec4(0.0f));
}

void PrepareSceneryForStills(BenchmarkRun& run, const ArenaSet& arena, float frozenSeconds) {
    arena.HoldActors();
    arena.ShowAllScenery();
    run.Services.Normals.ApplyToAllSceneRenderers(run.Scene, VFX::GlbNormalReconstructionMode::CreaseAngleWeighted,
                                                  {.CreaseAngleDeg = 60.0f, .RespectSubmeshBoundaries = true});
    // The same frozenSeconds goes to the suspended world and to the time freeze below, so that
    // both stand at one moment.
    run.World.SuspendAmbientAndDynamicWorldForQa(arena.Stage, true, VFX::QuarnLocalLightEvalMode::FrozenPhase,
                                                 frozenSeconds);
    run.Freeze.EnableQa0TimeFreeze(frozenSeconds, false);
}

void PrepareDetailedSceneryForStills(BenchmarkRun& run, const ArenaSet& arena) {
    constexpr float DefaultFrozenSeconds = 12.0f;
    constexpr int SharpestAnisotropy = 8;
    Persistence::QuarnTextureQualityRuntime::ApplyWorldTextureFiltering(run.Scene, true, SharpestAnisotropy);
    arena.Stage.Culler.SetEnvironmentShadowsEnabled(true);
    PrepareSceneryForStills(run, arena, run.Config.FreezesTime() ? run.Config.QaFreezeTimeSec : DefaultFrozenSeconds);
    run.Services.Inking.ApplyToCharacterHierarchy(arena.Stage.Champion.Object());
}

void HoldFogOfWarAt(const ArenaSet& arena, Vec2 viewer) {
    VFX::QuarnFogOfWarRenderer& fog = arena.Stage.FogOfWar;
    // Enabled just for the forced update. The fog ends up disabled, whatever it was before.
    fog.SetEnabled(true);
    fog.ForceUpdateNow(viewer);
    fog.SetEnabled(false);
}

Vec3 LandmarkPosition(const ArenaSet& arena, std::string_view name, Vec3 fallback) {
    // Inactive objects count here, so a landmark that is switched off still gives its place.
    const Engine::SceneObject* landmark = arena.Director.GetScene().Find(name, Engine::Search::IncludeInactive);
    return landmark != nullptr ? landmark->GetTransform().Position() : fallback;
}

FocusPointShot FitWholeLandmark(const ArenaSet& arena, std::string_view name, const FocusPointShot& shot) {
    const Engine::SceneObject* landmark = arena.Director.GetScene().Find(name);
    return landmark != nullptr ? arena.FitToPicture(shot, ComputeVisualBounds(*landmark)) : shot;
}

void RefreshHudForStill(const ArenaSet& arena, Vec2 player, Vec2 facing) {
    const ArenaScreens& screens = arena.Director.Screens();
    const RunProgress& progress = arena.Director.Progress();
    const Core::HordeSimulationCore& horde = arena.Stage.Enemies.Sim();
    screens.Hud.UpdateHud({.Logic = arena.Stage.Champion.Logic(),
                           .Xp = progress.Xp,
                           .Inventory = progress.Inventory,
                           .Waves = arena.Stage.Enemies.Waves(),
                           .ActiveEnemies = horde.ActiveCount(),
                           .Boss = nullptr,
                           .InFountain = false,
                           .Enemies = horde.ActiveAgents(),
                           .Fog = arena.Stage.FogOfWar.Fog(),
                           .PlayerPosition = player,
                           .PlayerFacing = facing,
                           .Map = &arena.Map,
                           .Recall = std::nullopt});
    // After UpdateHud, so that nothing the update does to the banner reaches the still.
    if (Engine::UiNode* banner = screens.Root.Find("MilestoneBanner")) {
        banner->SetActive(false);
    }
}

} // namespace Tarnwick::Game
