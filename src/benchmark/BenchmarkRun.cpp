/*
 * Brings the game into the state that a pass needs, and afterwards lifts the time freeze and the
 * world suspension. The waiting steps are coroutines that hand control back each frame. Waits for
 * the director and for the window give up after a fixed number of frames, while the wait for a
 * scene lasts until it has loaded.
 */
#include "benchmark/BenchmarkRun.h"

#include "engine/platform/Display.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Scene.h"
#include "game/SceneNames.h"
#include "game/arena/ArenaGameDirector.h"

namespace Tarnwick::Game {
namespace {

// The first look comes before any wait, so LoadArena waits at most 119 frames.
constexpr int DirectorAttempts = 120;
constexpr int ResizeFrames = 30;

bool HasBuiltDirector(const Engine::Scene& scene) {
    const auto* director = scene.FindComponent<ArenaGameDirector>();
    return director != nullptr && director->IsBuilt();
}

} // namespace

// Config is declared first and so initialised first; Output and Overrides read the member, since
// the parameter has been moved from.
BenchmarkRun::BenchmarkRun(BenchmarkConfig config, Engine::Scene& scene, GameServices& services)
    : Config(std::move(config)), Scene(scene), Context(scene.GetContext()), Services(services),
      Output(Config.OutputDir, Context.Pipeline), Overrides(Config, scene, services), Freeze(Context) {}

// The name is taken by value, so it lives on in the coroutine while the caller's string may be
// gone.
Engine::Routine BenchmarkRun::LoadScene(std::string name) const {
    if (Scene.Name() != name) {
        Scene.Load(std::move(name));
    }
    while (Scene.IsLoading()) {
        co_await Engine::NextFrame();
    }
}

Engine::Routine BenchmarkRun::LoadArena() const {
    co_await LoadScene(ArenaScene);
    for (int attempt = 1; attempt < DirectorAttempts && !HasBuiltDirector(Scene); ++attempt) {
        co_await Engine::NextFrame();
    }
    // A director that is still building by the last attempt may be done by the time that a pass needs it.
    if (Scene.FindComponent<ArenaGameDirector>() == nullptr) {
        throw BenchmarkError("ArenaGameDirector not found");
    }
}

ArenaGameDirector& BenchmarkRun::BuiltDirector() const {
    auto* director = Scene.FindComponent<ArenaGameDirector>();
    if (director == nullptr) {
        throw BenchmarkError("ArenaGameDirector not found");
    }
    if (!director->IsBuilt()) {
        throw BenchmarkError("ArenaGameDirector has not built the run");
    }
    return *director;
}

Engine::Routine BenchmarkRun::ResizeWindow() const {
    Engine::Display& display = Context.Display;
    const Engine::Resolution target{Config.TargetWidth, Config.TargetHeight};
    if (Context.Platform.IsBatch || (display.Size() == target && display.Mode() == Engine::WindowMode::Windowed)) {
        co_return;
    }
    display.SetResolution(target, Engine::WindowMode::Windowed);
    // Running out of frames is no error: the pass goes on at whatever size the window has.
    for (int frame = 0; frame < ResizeFrames && display.Size() != target; ++frame) {
        co_await Engine::NextFrame();
    }
}

void BenchmarkRun::RestoreTimeAndWorld() {
    Freeze.DisableQa0TimeFreeze();
    World.RestoreQaDynamicWorldIfNeeded();
}

} // namespace Tarnwick::Game
