#pragma once

#include "benchmark/BenchmarkConfig.h"
#include "benchmark/BenchmarkError.h"
#include "benchmark/CaptureSink.h"
#include "benchmark/QaTimeFreeze.h"
#include "benchmark/QaWorldSuspension.h"
#include "benchmark/RenderOverrides.h"

namespace Tarnwick::Game {

class ArenaGameDirector;
struct GameServices;

/// What every pass works with. It outlives the pass, and any scene that the pass loads.
class BenchmarkRun {
public:
    BenchmarkRun(BenchmarkConfig config, Engine::Scene& scene, GameServices& services);

    const BenchmarkConfig Config;
    Engine::Scene& Scene;
    const Engine::Context& Context;
    GameServices& Services;
    CaptureSink Output;
    RenderOverrides Overrides;
    QaTimeFreeze Freeze;
    QaWorldSuspension World;

    /// Does nothing when that scene is up already.
    Engine::Routine LoadScene(std::string name) const;
    /// Loads the arena, and waits a while for its director to build the run. Throws `BenchmarkError` when there is no
    /// director by then; one that is still building is let be.
    Engine::Routine LoadArena() const;
    /// Throws `BenchmarkError` unless the arena's director has built the run.
    ArenaGameDirector& BuiltDirector() const;
    /// Asks for a window of the configured size, and gives it a while to come. Batch mode keeps the size it began with.
    Engine::Routine ResizeWindow() const;

    /// Lifts the freeze and the suspension.
    void RestoreTimeAndWorld();
};

} // namespace Tarnwick::Game
