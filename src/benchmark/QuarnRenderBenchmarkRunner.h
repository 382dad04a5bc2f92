#pragma once

#include "benchmark/BenchmarkRun.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Game {

struct Pass;

/// Runs the one pass that the options ask for, from its first step on, and then quits: with 1 when the pass failed or
/// a file could not be written, and otherwise with 0, whatever its report says. See docs/benchmark.md.
class QuarnRenderBenchmarkRunner final : public Engine::Component {
public:
    QuarnRenderBenchmarkRunner(Engine::SceneObject& object, BenchmarkConfig config, GameServices& services);

    /// Adds a runner that outlives every scene, if the options enable the harness; else returns null.
    static QuarnRenderBenchmarkRunner* AutoBootstrapFromCli(Engine::Scene& scene, const BenchmarkConfig& config,
                                                            GameServices& services);

    /// Nothing until it has finished.
    std::optional<int> ExitCode() const { return _exitCode; }

private:
    void Start() override;

    Engine::Routine RunBenchmarkCoroutine();
    Engine::Routine RunPass();
    Engine::Routine RunInArena(const Pass& pass);
    void FinishAndExit(int exitCode);

    BenchmarkRun _run;
    std::optional<int> _exitCode;
};

} // namespace Tarnwick::Game
