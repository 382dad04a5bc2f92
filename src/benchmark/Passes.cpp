#include "benchmark/Passes.h"

#include "benchmark/BenchmarkConfig.h"

namespace Tarnwick::Game {
namespace {

using Config = BenchmarkConfig;

/// Earlier rows win.
constexpr Pass Passes[] = {
    // Step 6: the menu's interface
    // Stage 4: contact shadows in play
    // Stage 5A: rebuilt normals on a few moving models
    // Stage 5A: rebuilt normals on every model
    // QA-0: captures that must repeat exactly
    // Phase 7b: combat effects
    // Phase 7c: the interface
    // Phase 7d: the environment
    {.Flag = &Config::Phase7dShowcaseMode, .InArena = RunPhase7dShowcaseCoroutine},
    // Phase 8b4: ink outlines
    {.Flag = &Config::Phase8b4ShowcaseMode, .InArena = RunPhase8b4ShowcaseCoroutine},
    // Phase 8b5: turrets and brush
    {.Flag = &Config::Phase8b5ShowcaseMode, .InArena = RunPhase8b5ShowcaseCoroutine},
    // Step 3: the skins
    // Step 4: the skins' effects and recalls
    // Phase 7: how the balance changes look
    // Without any other flag
    {.Flag = &Config::Enabled, .InArena = RunPlainBenchmark, .RestoresFirst = true},
};

} // namespace

const Pass& ChoosePass(const BenchmarkConfig& config) {
    for (const Pass& pass : Passes) {
        if (config.*pass.Flag) {
            return pass;
        }
    }
    return *std::rbegin(Passes);
}

} // namespace Tarnwick::Game
