/*
 * Runs the plain benchmark from an arranged scene to a written report. It holds the world if
 * asked, stages the champion and a fixed cast, applies the requested overrides, then measures and
 * photographs the result. The order matters: later steps use the camera, the fog and the cast left
 * by earlier ones, and the motion sequence, which lets time and world go again, comes after the
 * stills. A single report travels through the steps and is written last. Everything runs as one
 * coroutine, so the run and the arena must outlive it.
 */
#include "base/Log.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "benchmark/passes/NormalRebuild.h"
#include "benchmark/plain/Measurement.h"
#include "benchmark/plain/MotionSequence.h"
#include "benchmark/plain/PerfReport.h"
#include "benchmark/plain/RenderMetadata.h"
#include "benchmark/plain/ShadowExperiments.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaScreens.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/skin/ZarnSkinBinding.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

using Cast = std::vector<Engine::SceneObject*>;

constexpr Vec2 MapCentre{};
constexpr float ChampionYaw = 35.0f;
constexpr float ChampionIdlePhase = 0.35f;
// Frames given to the reflection probe before measuring starts; without a probe there is no wait.
constexpr int ProbeFrames = 3;
constexpr int StillSettleFrames = 6;

VFX::QuarnLocalLightEvalMode LightModeOf(const BenchmarkConfig& config) {
    return ResolveQaLocalLightMode(config, config.SuspendsWorld());
}

// A local light mode given in the options is reason enough to make the call, but the world itself
// is suspended only if the options say so, which is why that choice is passed separately. Freezing
// time is independent of both.
void HoldWorldIfRequested(BenchmarkRun& run, const ArenaSet& arena) {
    const BenchmarkConfig& config = run.Config;
    if (config.SuspendsWorld() || !config.QaLocalLightsMode.empty()) {
        run.World.SuspendAmbientAndDynamicWorldForQa(arena.Stage, config.SuspendsWorld(), LightModeOf(config),
                                                     ResolveQaLocalLightPhase(config));
    }
    if (config.FreezesTime()) {
        run.Freeze.EnableQa0TimeFreeze(config.QaFreezeTimeSec, false);
    }
}

// Poses the champion last, after any change of skin and the frame that follows it, so that the
// clip is set on the model that stays.
Engine::Routine StageChampion(const BenchmarkConfig& config, const ArenaSet& arena) {
    Player::ZarnCombatController& champion = arena.Stage.Champion;
    arena.PlaceChampion(MapCentre, ChampionYaw);
    if (config.ZarnSkinOverride) {
        Player::ZarnSkinBinding& skin = champion.SkinBinding();
        // A failed override does not stop the benchmark. The log names the skin that is really
        // mounted, which tells whose figures these are.
        const bool applied =
            skin.ApplySkinById(*config.ZarnSkinOverride, {.BypassUnlockCheck = true, .UnloadUnusedPrevious = true});
        Log::Info("[QuarnBenchmark] Applied debug skin override '{}' -> ok={}, mounted='{}'", *config.ZarnSkinOverride,
                  TrueOrFalse(applied), skin.MountedSkinId());
        // The old model goes at the end of this frame.
        co_await Engine::NextFrame();
    }
    champion.AnimDriver().SetUltVisualActive(false);
    champion.AnimDriver().SetDoomReadyVisual(false);
    PlayClipDeterministic(champion.Object(), "Idle_Loop", ChampionIdlePhase);
}

/// From west to east, each facing the champion and at a moment of its own in its idle.
Cast StageCast(const ArenaSet& arena) {
    // A view shows only what the fog lets it see when it is bound, and the held horde never looks again.
    arena.Stage.FogOfWar.ForceUpdateNow(MapCentre);
    arena.SpawnDeterministicCast();
    Cast cast;
    for (const auto* view : arena.Director.GetScene().FindComponents<Horde::EnemyVisualView>()) {
        cast.push_back(&view->Object());
    }
    // Sorts by x, then by z where x is equal. The order decides each view's idle moment here and
    // its path in the motion sequence, so it must not depend on how the scene happens to list its
    // components.
    std::ranges::sort(cast, {}, [](const Engine::SceneObject* view) {
        const Vec3 position = view->GetTransform().Position();
        return std::pair(position.x, position.z);
    });
    for (std::size_t index = 0; index < cast.size(); ++index) {
        Engine::Transform& body = cast[index]->GetTransform();
        const Vec2 ground = ToGround(body.Position());
        // The view is turned along the line from its own place to the centre, so no member of the
        // cast may stand exactly on the centre.
        body.SetPositionAndRotation(arena.OnGround(ground), LookRotation(ToWorld(MapCentre - ground)));
        // Gives the views different moments: the first gets 0.25, the second 0.36, the third 0.47.
        SampleIdlePose(ClipsOf(*cast[index]), 0.25f + 0.11f * static_cast<float>(index));
    }
    return cast;
}

// Needs the staged cast. The casting experiment changes the renderers it finds at this moment, and
// the contact shadows are attached to the champion and to the views passed in.
void ApplyStage4OverridesIfRequested(const BenchmarkRun& run, const ArenaSet& arena, const Cast& cast) {
    run.Overrides.ApplyShadowOverridesIfRequested();
    ApplyShadowCastingExperiment(run.Scene, run.Config.ShadowCastMode);
    if (run.Config.ReflectionProbeTest) {
        AddTestReflectionProbe(run.Scene);
    }
    if (run.Config.ContactShadowsOverride == 1) {
        SpawnBenchmarkContactShadows(arena.Stage.Champion.Object(), cast);
    }
}

// The caller must have set the camera already, because the culling is refreshed here for the view
// as it stands. The fog is then kept off its own step for the settling frames and switched on
// again afterwards, so each still starts from its own viewer.
Engine::Routine CaptureStill(BenchmarkRun& run, const ArenaSet& arena, std::string_view name, Vec2 fogViewer) {
    // Left to its own step, the fog would creep back to what the champion sees, and further on a slower machine.
    VFX::QuarnFogOfWarRenderer& fog = arena.Stage.FogOfWar;
    fog.ForceUpdateNow(fogViewer);
    fog.SetEnabled(false);
    arena.Stage.Culler.ForceRefresh();

    const std::string file = fmt::format("{}.png", name);
    co_await run.Output.CaptureAfter(StillSettleFrames, file);
    fog.SetEnabled(true);
    // Logs success only for a file that was really written; otherwise the benchmark carries on
    // with the next picture.
    if (run.Output.WasWritten(file)) {
        Log::Info("[QuarnBenchmark] Captured {} ({}x{}) -> {}", name, run.Context.Display.Width(),
                  run.Context.Display.Height(), run.Output.PathOf(file));
    }
}

Engine::Routine CaptureBookmarks(BenchmarkRun& run, const ArenaSet& arena) {
    for (const CameraBookmark& bookmark : CanonicalBookmarks) {
        arena.ShowHud(bookmark.ShowHud);
        arena.ApplyBookmarkCamera(bookmark);
        if (bookmark.ShowHud) {
            // The held director feeds the HUD no longer, which would show the champion where the run left him.
            arena.Director.Screens().Refresh();
        }
        // Only lights frozen in their phase are gathered around the bookmark; in the other modes
        // they are left alone.
        if (LightModeOf(run.Config) == VFX::QuarnLocalLightEvalMode::FrozenPhase) {
            arena.FocusLocalLights(bookmark.FocusXZ);
        }
        const Vec2 viewer =
            run.Config.SuspendsWorld() ? ResolveNonBrushFowViewerXZ(arena.Map, bookmark.FocusXZ) : bookmark.FocusXZ;
        co_await CaptureStill(run, arena, bookmark.Name, viewer);
    }
}

/// Near enough to judge the normals by.
Engine::Routine CaptureCloseUps(BenchmarkRun& run, const ArenaSet& arena) {
    const Engine::SceneObject* turret = run.Scene.Find("Turret_Blue_T1_Mid");
    // A map without this turret still gets its picture, aimed at a fixed point on the ground.
    const Vec2 turretGround = turret != nullptr ? ToGround(turret->GetTransform().Position()) : Vec2{-25.4f, -14.2f};
    const std::pair<std::string_view, FocusPointShot> closeUps[] = {
        {"Shot5A_ZarnClose", {arena.OnGround(MapCentre, 1.05f), 28.0f, 28.0f, 5.0f, 32.0f}},
        {"Shot5A_MinionClose", {arena.OnGround(DeterministicCast[0].Position, 0.95f), 28.0f, 24.0f, 4.5f, 32.0f}},
        {"Shot5A_TurretBlueClose", {arena.OnGround(turretGround, 3.2f), 24.0f, 36.0f, 9.8f, 34.0f}},
    };
    arena.ShowHud(false);
    // The shots live in the coroutine's own frame, so they survive the waits inside the loop.
    // Their names are literals, which the views may point to for as long as the program runs.
    for (const auto& [name, shot] : closeUps) {
        arena.ApplyFocusPointCamera(shot);
        co_await CaptureStill(run, arena, name, ToGround(shot.FocusPoint));
    }
}

// The line with COMPLETE appears only after the file was written, so its absence shows that there
// is no new report. The stage tag goes through SafeFileName because it becomes part of a file
// name.
void WritePerfReport(BenchmarkRun& run, const PerfReport& report) {
    const std::string file = fmt::format("perf_{}_standalone.json", SafeFileName(run.Config.StageTag));
    if (!run.Output.WriteReport(file, ToJson(report))) {
        return;
    }
    Log::Info("[QuarnBenchmark] COMPLETE '{}': MeanFPS={:.1f} (±{:.1f}), MeanMs={:.3f} (±{:.3f}), P99Ms={:.2f}, "
              "GPUms={:.2f} (supported={}), Batches={:.1f}, SetPass={:.1f}, DrawCalls={:.1f}, Tris={:.0f} -> {}",
              report.stageTag, report.avgFps, report.stddevFps, report.avgFrameMs, report.stddevFrameMs,
              report.p99FrameMs, report.avgGpuFrameMs, TrueOrFalse(report.gpuTimingSupported), report.avgBatches,
              report.avgSetPassCalls, report.avgDrawCalls, report.avgTriangles, run.Output.PathOf(file));
}

} // namespace

Engine::Routine RunPlainBenchmark(BenchmarkRun& run, const ArenaSet& arena) {
    const BenchmarkConfig& config = run.Config;
    HoldWorldIfRequested(run, arena);
    arena.Stage.Atmosphere.ForcePreview(ClearDay);
    // Actors are held and the old enemies removed before staging, so that only the chosen cast is
    // there to be measured.
    arena.HoldActors();
    arena.ClearEnemies();
    co_await StageChampion(config, arena);
    const Cast cast = StageCast(arena);

    PerfReport report;
    run.Overrides.ApplyTexFilterOverrideIfRequested();
    run.Overrides.ApplyAaModeOverrideIfRequested(arena.Camera);
    ApplyStage4OverridesIfRequested(run, arena, cast);
    ApplyStage5aPrototypeIfRequested(run, report);

    // The view comes before the wait, so that the probe takes its picture with the scenery around it.
    arena.ApplyBookmarkCamera(CanonicalBookmarks[0]);
    arena.Stage.Culler.ForceRefresh();
    co_await Engine::WaitFrames(config.ReflectionProbeTest ? ProbeFrames : 0);
    // Frames may have passed since the cast was staged, so the fog is set again for the centre
    // before anything is measured.
    arena.Stage.FogOfWar.ForceUpdateNow(MapCentre);
    arena.ShowHud(false);
    // Comes after the casting experiment, which changes what is counted, and after the culling
    // refresh for the first bookmark.
    AuditActiveShadowCasters(run.Scene, report);
    if (!config.SkipPerf) {
        co_await WarmUp(run, report);
        co_await MeasurePerformanceMultiRunCoroutine(run, report);
    }
    // Must come before the bookmarks, which move the camera and refresh the culling: the visible
    // chunks should be those of the measured view.
    PopulateStaticRenderMetadata(run, arena, report);

    co_await CaptureBookmarks(run, arena);
    if (!config.Stage5aNormalsMode.empty()) {
        co_await CaptureCloseUps(run, arena);
    }
    if (!config.SkipMotionShots) {
        // Restores time and world as its first act, so a still taken after it would no longer show
        // the held scene.
        co_await CaptureMotionSequence(run, arena, cast);
    }
    if (config.SuspendsWorld()) {
        LogBlastConePoseIntegrityForQa(run.Scene);
    }
    WritePerfReport(run, report);
}

} // namespace Tarnwick::Game
