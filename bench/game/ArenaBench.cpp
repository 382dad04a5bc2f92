#include "engine/render/RenderWorld.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"
#include "support/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <string>
#include <string_view>

namespace Tarnwick::Game {
namespace {

using Core::EnemyArchetypeId;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The time that every thread of the process has spent, the software renderer's included. It varies less with the
/// load on a shared machine than the wall clock does.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1.0e6;
}

/// The real arena, with the champion fighting in the middle of a horde that is kept at full strength.
class Melee {
public:
    Melee(int preset, int enemies, bool draws)
        : _game({.Assets = Testing::AssetSource::Game, .Draws = draws}), _enemies(enemies) {
        Persistence::SettingsData settings = _game.Services().Settings.Settings();
        settings.ApplyQualityPreset(preset);
        settings.FullscreenMode = Persistence::ScreenModes::Windowed;
        settings.ResolutionWidth = 1280;
        settings.ResolutionHeight = 720;
        _game.Services().Settings.ApplyAndSave(settings);
        _stage.Champion.TeleportToWorldPosition({});
        _stage.Enemies.Waves().JumpToWaveForTest(17);
    }

    /// Nothing is collected, so that no hand of augments stops the fight.
    void PlayFrame() {
        _stage.Pickups.OnXpCollected = nullptr;
        Reinforce();
        _player.KeepAlive();
        _player.PlayFrame();
    }

    Testing::TestGame& Game() { return _game; }

    void SpawnNear(EnemyArchetypeId kind, float nearest, float furthest) {
        const Vec2 spot = ToGround(_stage.Champion.GetTransform().Position()) +
                          _random.OnUnitCircle() * _random.Range(nearest, furthest);
        _stage.Enemies.Sim().SpawnEnemy(Core::EnemyArchetypeDefinition::CreatePreset(kind),
                                        _stage.Map->ResolveNearestWalkable(spot, 1.0f), {.HpScale = 4.0f},
                                        Core::SpawnCap::Bypass);
    }

private:
    static constexpr std::array Mix{
        EnemyArchetypeId::MeleeMinion,  EnemyArchetypeId::CasterMinion,  EnemyArchetypeId::SkelvarWolf,
        EnemyArchetypeId::MeleeMinion,  EnemyArchetypeId::VoidSkitterer, EnemyArchetypeId::MeleeMinion,
        EnemyArchetypeId::CasterMinion, EnemyArchetypeId::SkelvarWolf,   EnemyArchetypeId::MiniBrokka,
    };
    static constexpr std::array Heavies{EnemyArchetypeId::QuarnGolem, EnemyArchetypeId::SiegeCannon,
                                        EnemyArchetypeId::ToxicWobbrel, EnemyArchetypeId::SuperMinionMecha};

    void Reinforce() {
        Core::HordeSimulationCore& horde = _stage.Enemies.Sim();
        while (horde.ActiveCount() < _enemies) {
            SpawnNear(++_spawned % 12 == 0 ? Heavies[_spawned / 12 % Heavies.size()] : Mix[_spawned % Mix.size()], 4.0f,
                      11.0f);
        }
    }

    Testing::LogCapture _quiet;
    Testing::TestGame _game;
    ArenaGameDirector& _director = _game.LoadArena();
    ArenaStage& _stage = _director.Stage();
    Testing::ScriptedPlayer _player{_game, _director};
    Random _random{1};
    int _enemies;
    std::size_t _spawned = 0;
};

void ArenaFrame(benchmark::State& state) {
    Melee melee(Persistence::QualityPresets::High, static_cast<int>(state.range(0)), false);
    for (int frame = 0; frame < 3600; ++frame) {
        melee.PlayFrame();
    }

    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    const Bench::AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        melee.PlayFrame();
        frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }
    allocations.Report(state);
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[(frames.size() - 1) * 99 / 100];
}
BENCHMARK(ArenaFrame)->Arg(180)->Iterations(3600)->Unit(benchmark::kMillisecond);

void ArenaRender(benchmark::State& state, std::string_view name, int preset, int enemies) {
    Melee melee(preset, enemies, true);
    for (int frame = 0; frame < 90; ++frame) {
        melee.PlayFrame();
    }

    double draws = 0.0;
    double triangles = 0.0;
    const double cpuStart = ProcessCpuMilliseconds();
    for ([[maybe_unused]] auto iteration : state) {
        melee.PlayFrame();
        const Engine::RenderStats& stats = melee.Game().GetContext().Render.Stats;
        draws += stats.DrawCalls;
        triangles += stats.Triangles;
    }
    state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] =
        benchmark::Counter(ProcessCpuMilliseconds() - cpuStart, benchmark::Counter::kAvgIterations);

    // TARNWICK_BENCH_STILLS=FOLDER keeps the last frame, to compare the look before and after a change.
    if (const char* folder = std::getenv("TARNWICK_BENCH_STILLS"); folder != nullptr) {
        const std::filesystem::path file =
            std::filesystem::path(folder) / ("ArenaRender_" + std::string(name) + ".png");
        if (!melee.Game().Capture().SavePng(file)) {
            state.SkipWithError("the still could not be written");
        }
    }
}
BENCHMARK_CAPTURE(ArenaRender, High, "High", Persistence::QualityPresets::High, 180)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArenaRender, Toaster, "Toaster", Persistence::QualityPresets::Toaster, 70)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// What the frame in which each kind of enemy is first seen costs beyond the median of the three after it, with the
/// same enemies: the median, since on a software renderer one frame in two or three may cost more than the others. Any
/// model, texture or shader that is only made when it is first drawn shows up here.
void EnemyFirstAppearance(benchmark::State& state, bool draws) {
    const auto finishedFrame = [draws](Melee& melee) {
        const auto start = std::chrono::steady_clock::now();
        melee.PlayFrame();
        if (draws) {
            benchmark::DoNotOptimize(melee.Game().Capture());
        }
        return Milliseconds(std::chrono::steady_clock::now() - start).count();
    };
    for ([[maybe_unused]] auto iteration : state) {
        // Long enough for the sounds to have been decoded, as they are by the time a wave brings a new kind.
        Melee melee(Persistence::QualityPresets::High, 0, draws);
        for (int frame = 0; frame < 300; ++frame) {
            melee.PlayFrame();
        }
        std::vector<double> hitches;
        for (int kind = 0; kind < Core::EnemyArchetypeCount; ++kind) {
            melee.SpawnNear(static_cast<EnemyArchetypeId>(kind), 3.0f, 6.0f);
            const double first = finishedFrame(melee);
            std::array<double, 3> after{};
            for (double& frame : after) {
                frame = finishedFrame(melee);
            }
            std::ranges::sort(after);
            hitches.push_back(first - after[1]);
        }
        const auto worst = std::ranges::max_element(hitches);
        state.SetIterationTime(*worst / 1000.0);
        state.counters["worst_kind"] = static_cast<double>(worst - hitches.begin());
        state.counters["total_ms"] = std::accumulate(hitches.begin(), hitches.end(), 0.0);
        std::ranges::sort(hitches);
        state.counters["median_ms"] = hitches[hitches.size() / 2];
    }
}
BENCHMARK_CAPTURE(EnemyFirstAppearance, Drawn, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnemyFirstAppearance, Simulated, false)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarnwick::Game
