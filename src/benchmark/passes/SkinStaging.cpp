/*
 * Brings the arena to the still, empty and evenly lit state that skins are shown in, and reads the
 * heap in the signed type that the reports store.
 */
#include "benchmark/passes/SkinStaging.h"

#include "benchmark/BenchmarkRun.h"
#include "benchmark/QaWorldSuspension.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/render/RenderWorld.h"
#include "vfx/environment/EnvironmentGlobals.h"

namespace Tarnwick::Game {

void PrepareEmptyPlazaForSkins(BenchmarkRun& run, const ArenaSet& arena, float phaseSeconds) {
    ArenaStage& stage = arena.Stage;
    run.World.SuspendAmbientAndDynamicWorldForQa(stage, true, VFX::QuarnLocalLightEvalMode::FrozenPhase, phaseSeconds);
    arena.HoldActors();
    arena.ShowHud(false);
    arena.ClearEnemies();

    arena.ClearFowBrushFadeForQa();
    stage.FogOfWar.SetEnabled(false);
    // Overwritten as well as switching the renderer off, so that no earlier fog parameters stay in
    // the shader globals.
    run.Context.Render.Globals.SetVector(VFX::EnvironmentGlobals::FowParams, Vec4(0.0f));
    stage.Atmosphere.ForcePreview(ClearDay);
}

std::int64_t HeapBytes() {
    return static_cast<std::int64_t>(Engine::HeapBytesInUse());
}

} // namespace Tarnwick::Game
