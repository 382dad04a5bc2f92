/*
 * Runs one chosen pass from the component's start to an exit code. The outer routine starts the
 * pass, catches its errors and finishes; the inner ones make the output folder, choose the pass
 * and, if it needs the arena, load and prepare that first. Failures travel up as exceptions, so a
 * pass need not handle them itself.
 */
#include "benchmark/QuarnRenderBenchmarkRunner.h"

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/QuitRequest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Tarnwick::Game {
namespace {

constexpr int ArenaSettleFrames = 4;

} // namespace

QuarnRenderBenchmarkRunner::QuarnRenderBenchmarkRunner(Engine::SceneObject& object, BenchmarkConfig config,
                                                       GameServices& services)
    : Component(object), _run(std::move(config), GetScene(), services) {}

QuarnRenderBenchmarkRunner* QuarnRenderBenchmarkRunner::AutoBootstrapFromCli(Engine::Scene& scene,
                                                                             const BenchmarkConfig& config,
                                                                             GameServices& services) {
    // The flags of the single passes are not looked at here, so one of them without this flag
    // starts nothing.
    if (!config.Enabled) {
        return nullptr;
    }
    Engine::SceneObject& object = scene.CreateObject("QuarnRenderBenchmarkRunner");
    // The pass may load the arena, and the routine doing so lives on this object, so it has to
    // outlast the load.
    scene.KeepAcrossLoads(object);
    return &object.AddComponent<QuarnRenderBenchmarkRunner>(config, services);
}

void QuarnRenderBenchmarkRunner::Start() {
    StartRoutine(RunBenchmarkCoroutine());
}

Engine::Routine QuarnRenderBenchmarkRunner::RunBenchmarkCoroutine() {
    // Runs when the routine's frame goes away, be it after the finish or because the routine was
    // destroyed while waiting.
    const ScopeGuard restore([this] { _run.RestoreTimeAndWorld(); });
    bool completed = false;
    try {
        co_await RunPass();
        completed = true;
    } catch (const std::exception& error) {
        Log::Error("[QuarnBenchmark] {} — aborting.", error.what());
    }
    // A pass can reach its end with some output unwritten, so exit code 0 needs both.
    const bool wroteEverything = !_run.Output.HasFailed();
    FinishAndExit(completed && wroteEverything ? 0 : 1);
}

Engine::Routine QuarnRenderBenchmarkRunner::RunPass() {
    const BenchmarkConfig& config = _run.Config;
    if (const Result<> folder = _run.Output.CreateFolder(); !folder) {
        throw BenchmarkError(folder.Reason());
    }
    const Engine::GraphicsFacts& graphics = GetContext().Platform.Graphics;
    Log::Info(
        "[QuarnBenchmark] Starting '{}' -> {} (runs={} x {:.1f}s, warmup={:.1f}s, texFilter='{}', gpu={}, api={})",
        config.StageTag, config.OutputDir, config.Repetitions, config.MeasureSeconds, config.WarmupSeconds,
        config.TexFilterOverride, graphics.DeviceName, graphics.ApiName);

    const Pass& pass = ChoosePass(config);
    // A pass without an arena routine must have the other one, which is called without a check.
    Engine::Routine routine = pass.InArena != nullptr ? RunInArena(pass) : pass.Unstaged(_run);
    co_await routine;
    // The guard in RunBenchmarkCoroutine restores once more later, so restoring has to bear being
    // repeated.
    if (pass.RestoresFirst) {
        _run.RestoreTimeAndWorld();
    }
}

Engine::Routine QuarnRenderBenchmarkRunner::RunInArena(const Pass& pass) {
    co_await _run.LoadArena();
    co_await Engine::WaitFrames(ArenaSettleFrames);
    // A director still building would apply the saved settings over the baseline as it finished.
    const ArenaSet arena(_run.BuiltDirector());
    // The baseline and then the window size have to be in place before the pass starts, as its
    // routine counts on both.
    _run.Overrides.ApplyDeterministicHighBaselineInMemory();
    co_await _run.ResizeWindow();
    co_await pass.InArena(_run, arena);
}

void QuarnRenderBenchmarkRunner::FinishAndExit(int exitCode) {
    const BenchmarkConfig& config = _run.Config;
    // Read before the freeze is lifted below. The options are asked too, since a pass that
    // restores first has already ended its freeze by now.
    const bool frozeTime = _run.Freeze.IsQaTimeFreezeActive() || config.FreezesTime() || config.Qa0ReproMode;
    _run.Freeze.DisableQa0TimeFreeze();
    if (frozeTime) {
        Log::Info("[QA-0] Post-exit restoration check (exitCode={}, quitOnComplete={}): freezeActive={}, "
                  "timeScale={:.2f}.",
                  exitCode, TrueOrFalse(config.QuitOnComplete), TrueOrFalse(_run.Freeze.IsQaTimeFreezeActive()),
                  GetTime().TimeScale());
    }
    // Kept even when the program is not asked to quit.
    _exitCode = exitCode;
    if (config.QuitOnComplete) {
        GetContext().Quit.Request(exitCode);
    }
}

} // namespace Tarnwick::Game
