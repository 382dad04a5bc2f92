/*
 * Starts the game: reads the arguments, builds the runtime and the application on it, loads the
 * main menu and returns the runtime's exit code. A platform error from any of these steps is
 * logged and gives exit code 1, by which time the runtime and application are already destroyed.
 */
#include "base/Log.h"
#include "benchmark/QuarnRenderBenchmarkRunner.h"
#include "engine/Runtime.h"
#include "engine/platform/PlatformError.h"
#include "game/Application.h"
#include "game/SceneNames.h"

using namespace Tarnwick;

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool isBatch = std::ranges::find(arguments, "--batch") != arguments.end();

    Engine::RuntimeOptions options{.Mode = isBatch ? Engine::RunMode::Batch : Engine::RunMode::Window,
                                   .Title = "Tarnwick",
                                   .Platform = Engine::PlatformFacts::Detect("Pellimore", "Tarnwick")};
    // Needs the data folder that Detect has just filled in.
    const Game::BenchmarkConfig benchmark = Game::ParseArgs(arguments, options.Platform.PersistentDataFolder);
    if (benchmark.Enabled) {
        options.Size = {benchmark.TargetWidth, benchmark.TargetHeight};
    }

    // Built before the application that uses it, and so destroyed after it.
    Engine::Runtime runtime(options);
    Game::Application application(runtime);
    Game::QuarnRenderBenchmarkRunner::AutoBootstrapFromCli(runtime.GetScene(), benchmark, application.Services());
    runtime.GetScene().Load(Game::MainMenuScene);
    return runtime.Run();
} catch (const Engine::PlatformError& error) {
    Log::Error("tarnwick: {}", error.what());
    return 1;
}
