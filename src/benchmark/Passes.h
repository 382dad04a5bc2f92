#pragma once

#include "engine/scene/Routine.h"

namespace Tarnwick::Game {

class ArenaSet;
class BenchmarkRun;
struct BenchmarkConfig;

/// One thing that the harness can do. It has either of the two routines.
struct Pass {
    bool BenchmarkConfig::*Flag;
    /// Begins in the running arena, with the baseline applied and the window at its size.
    Engine::Routine (*InArena)(BenchmarkRun& run, const ArenaSet& arena) = nullptr;
    /// Begins in whatever scene is up, with nothing prepared.
    Engine::Routine (*Unstaged)(BenchmarkRun& run) = nullptr;
    /// Lifts the freeze and the suspension before the finish is logged, rather than after.
    bool RestoresFirst = false;
};

/// The first pass whose flag is set, and without any the plain benchmark.
const Pass& ChoosePass(const BenchmarkConfig& config);

Engine::Routine RunPlainBenchmark(BenchmarkRun& run, const ArenaSet& arena);

// Each of these has a file in passes/.
Engine::Routine RunZarnStep6UiQaCoroutine(BenchmarkRun& run);
Engine::Routine RunStage4GameplayQaCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunStage5aPrototypeQaCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunStage5aAll28QaCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunQa0ReproCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunPhase7bShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunPhase7cShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunPhase7dShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunPhase8b4ShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunPhase8b5ShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunZarnSkinShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunZarnStep4ShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena);
Engine::Routine RunPhase7BalanceVisualQaCoroutine(BenchmarkRun& run, const ArenaSet& arena);

} // namespace Tarnwick::Game
