#include "engine/assets/Image.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <limits>
#include <memory>

namespace Tarnwick::Game {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The whole game as a player launches it, drawing off screen at 1920×1080 on a fresh save. The splash is left out.
std::unique_ptr<Testing::TestGame> Launch() {
    return std::make_unique<Testing::TestGame>(
        Testing::TestOptions{.Assets = Testing::AssetSource::Game, .Draws = true});
}

/// Waits for the frame just drawn to be finished, as a swap of the window's buffers would.
void FinishFrame(const Testing::TestGame& game) {
    benchmark::DoNotOptimize(game.Capture());
}

/// The slowest and quickest of the iterations, beside the mean that the benchmark gives.
class Spread {
public:
    void Add(double seconds) {
        _slowest = std::max(_slowest, seconds);
        _quickest = std::min(_quickest, seconds);
    }
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_min_ms"] = _quickest * 1000.0;
        state.counters[name + "_max_ms"] = _slowest * 1000.0;
    }

private:
    double _slowest = 0.0;
    double _quickest = std::numeric_limits<double>::infinity();
};

double SecondsSince(Clock::time_point start) {
    return Seconds(Clock::now() - start).count();
}

/// From nothing to the first finished frame of the main menu: the window, the renderer, the services and the scene.
void LaunchToMenu(benchmark::State& state) {
    const Testing::LogCapture quiet;
    Spread total;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        auto game = Launch();
        game->LoadMenu();
        FinishFrame(*game);
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        total.Add(seconds);
    }
    total.Report(state, "total");
}
BENCHMARK(LaunchToMenu)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From pressing PLAY on the menu to the first finished frame of the arena, by the wall clock, so that the menu's
/// fade lasts as long as it does for a player. It is told apart into the fade, the frame that loads the arena and the
/// arena's first frame.
void PlayToArena(benchmark::State& state) {
    const Testing::LogCapture quiet;
    Spread total;
    Spread fade;
    Spread load;
    Spread first;
    for ([[maybe_unused]] auto iteration : state) {
        auto game = Launch();
        MainMenuController& menu = game->LoadMenu();
        game->RunFrames(30);
        FinishFrame(*game);

        const auto start = Clock::now();
        auto frameStart = start;
        double lastFrame = 0.0;
        menu.StartGame();
        while (game->GetScene().FindComponent<ArenaGameDirector>() == nullptr) {
            const auto now = Clock::now();
            game->RunFrame(static_cast<float>(Seconds(now - frameStart).count()));
            lastFrame = SecondsSince(now);
            frameStart = now;
        }
        const double untilLoaded = SecondsSince(start);
        const auto drawStart = Clock::now();
        game->RunFrame(static_cast<float>(Seconds(drawStart - frameStart).count()));
        FinishFrame(*game);
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        total.Add(seconds);
        fade.Add(untilLoaded - lastFrame);
        load.Add(lastFrame);
        first.Add(SecondsSince(drawStart));
    }
    total.Report(state, "total");
    fade.Report(state, "fade");
    load.Report(state, "load");
    first.Report(state, "first_frame");
}
BENCHMARK(PlayToArena)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarnwick::Game
