#include "benchmark/Passes.h"

#include "benchmark/BenchmarkConfig.h"

namespace Tarnwick::Game {
namespace {

using Config = BenchmarkConfig;

/// Earlier rows win.
constexpr Pass Passes[] = {
    // Step 6: the menu's interface
    {.Flag = &Config::ZarnStep6UiQaMode, .Unstaged = RunZarnStep6UiQaCoroutine},
    // Stage 4: contact shadows in play
    {.Flag = &Config::GameplayQaMode, .InArena = RunStage4GameplayQaCoroutine},
    // Stage 5A: rebuilt normals on a few moving models
    {.Flag = &Config::Stage5aQaMode, .InArena = RunStage5aPrototypeQaCoroutine},
    // Stage 5A: rebuilt normals on every model
    {.Flag = &Config::Stage5aAll28QaMode, .InArena = RunStage5aAll28QaCoroutine},
    // QA-0: captures that must repeat exactly
    {.Flag = &Config::Qa0ReproMode, .InArena = RunQa0ReproCoroutine, .RestoresFirst = true},
    // Phase 7b: combat effects
    {.Flag = &Config::Phase7bShowcaseMode, .InArena = RunPhase7bShowcaseCoroutine},
    // Phase 7c: the interface
    {.Flag = &Config::Phase7cShowcaseMode, .InArena = RunPhase7cShowcaseCoroutine},
    // Phase 7d: the environment
    {.Flag = &Config::Phase7dShowcaseMode, .InArena = RunPhase7dShowcaseCoroutine, .RestoresFirst = true},
    // Phase 8b4: ink outlines
    {.Flag = &Config::Phase8b4ShowcaseMode, .InArena = RunPhase8b4ShowcaseCoroutine, .RestoresFirst = true},
    // Phase 8b5: turrets and brush
    {.Flag = &Config::Phase8b5ShowcaseMode, .InArena = RunPhase8b5ShowcaseCoroutine, .RestoresFirst = true},
    // Step 3: the skins
    {.Flag = &Config::ZarnSkinShowcaseMode, .InArena = RunZarnSkinShowcaseCoroutine, .RestoresFirst = true},
    // Step 4: the skins' effects and recalls
    {.Flag = &Config::ZarnStep4ShowcaseMode, .InArena = RunZarnStep4ShowcaseCoroutine, .RestoresFirst = true},
    // Phase 7: how the balance changes look
    {.Flag = &Config::Phase7BalanceVisualQaMode, .InArena = RunPhase7BalanceVisualQaCoroutine},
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
