#include "base/Log.h"
#include "engine/Runtime.h"
#include "engine/platform/PlatformError.h"
#include "game/Application.h"
#include "game/SceneNames.h"

using namespace Tarnwick;

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool isBatch = std::ranges::find(arguments, "--batch") != arguments.end();

    Engine::Runtime runtime({.Mode = isBatch ? Engine::RunMode::Batch : Engine::RunMode::Window,
                             .Title = "Tarnwick",
                             .Platform = Engine::PlatformFacts::Detect("Pellimore", "Tarnwick")});
    const Game::Application application(runtime);
    runtime.GetScene().Load(Game::MainMenuScene);
    return runtime.Run();
} catch (const Engine::PlatformError& error) {
    Log::Error("tarnwick: {}", error.what());
    return 1;
}
