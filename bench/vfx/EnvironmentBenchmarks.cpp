/*
 * Measures the arena's environment in two parts: the static maps that are baked from the map data,
 * and a running frame with fog, ripples, atmosphere and chunk culling. Both begin by loading the
 * map through LoadQuarnmoor and stop early when there is none. The frame benchmark moves a bare
 * player object around a circle, and the systems that were given its transform follow it.
 */
#include "audio/AudioManager.h"
#include "base/Files.h"
#include "core/world/ArenaMapFile.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"
#include "vfx/environment/QuarnAtmosphereController.h"
#include "vfx/environment/QuarnChunkCuller.h"
#include "vfx/environment/QuarnFogOfWarRenderer.h"
#include "vfx/environment/QuarnWaterRippleSystem.h"
#include "vfx/environment/StaticMaps.h"
#include "vfx/environment/TerrainRelief.h"

namespace Tarnwick::Bench {
namespace {

using namespace VFX;

// Empty when the file cannot be read or its text cannot be parsed. The benchmark is then already
// marked as skipped, and the caller must return before it uses the map.
std::optional<Core::ArenaMapData> LoadQuarnmoor(benchmark::State& state) {
    if (const auto text =
            Files::Read(Testing::GameAssetFolder() / (std::string(Core::DefaultArenaMapName) + ".json"))) {
        if (const auto map = Core::ArenaMapFromText(*text)) {
            return *map;
        }
    }
    state.SkipWithError("The arena has not been baked.");
    return std::nullopt;
}

/// Target: 200 ms.
void EnvironmentStaticBakes(benchmark::State& state) {
    const auto map = LoadQuarnmoor(state);
    if (!map) {
        return;
    }
    for (auto _ : state) {
        // Built anew in each iteration, so the time includes the relief as well as the bakes that
        // read it.
        const TerrainRelief relief(*map);
        benchmark::DoNotOptimize(BakeEnvironmentMap(*map, relief));
        benchmark::DoNotOptimize(BakeCanopyMap(*map, relief));
        benchmark::DoNotOptimize(BakePainterlyLut());
    }
}
BENCHMARK(EnvironmentStaticBakes)->Unit(benchmark::kMillisecond);

/// A whole frame but for its drawing, as the champion runs laps through the river on a stormy night.
/// Target: 0.3 ms, and no allocation but the mixer's one for each splash that is heard.
void EnvironmentFrame(benchmark::State& state) {
    const auto map = LoadQuarnmoor(state);
    if (!map) {
        return;
    }
    Testing::TestRuntime game({.Assets = Testing::AssetSource::Game});
    Audio::AudioManager audio(game.GetContext());
    Engine::Scene& scene = game.GetScene();
    const Engine::SceneObject* scenery = scene.Instantiate("Arena/Quarnmoor");
    Engine::Transform& player = scene.CreateObject("Player").GetTransform();
    const auto& fog = game.Spawn<QuarnFogOfWarRenderer>(*map, player, scene.Find("BrushesRoot"));
    // The order of creation matters: the ripples need the fog of the renderer above, and the
    // atmosphere below needs the ripples.
    auto& ripples = game.Spawn<QuarnWaterRippleSystem>(
        *map, player, audio, QuarnWaterRippleSystem::Surroundings{.Enemies = {}, .Fog = fog.Fog()});
    game.Spawn<QuarnAtmosphereController>(*map, player, FocusOn(player), ripples, audio)
        .ForcePreview({.TimeOfDay01 = 0.0f, .Weather = QuarnWeatherKind::ArcaneStorm}, false);
    game.Spawn<QuarnChunkCuller>(scenery, FocusOn(player));

    constexpr int FramesPerLap = 1200;
    int frame = 0;
    const auto runFrame = [&] {
        // The remainder is taken on the integer, so the angle stays exact enough however high the
        // frame number climbs. Frame 300 is a quarter of a lap, and frame 1200 is back at angle 0.
        const Vec2 onLap = 30.0f * UnitFromRadians(TwoPi * static_cast<float>(++frame % FramesPerLap) / FramesPerLap);
        // A point of the circle that cannot be walked on is moved to the nearest one that can, so
        // the path may leave the circle.
        player.SetPosition(ToWorld(map->ResolveNearestWalkable(onLap, 0.5f)));
        game.RunFrames();
    };
    // After two whole laps, the measured frames only visit places that the player has already
    // passed.
    while (frame < 2 * FramesPerLap) {
        runFrame();
    }
    const AllocationCounter allocations;
    for (auto _ : state) {
        runFrame();
    }
    allocations.Report(state);
    // Locals are destroyed in reverse order, so the audio manager would go before the game and its
    // scene. Clearing the scene here ends the components that were handed the audio while it still
    // exists.
    scene.Clear();
}
BENCHMARK(EnvironmentFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tarnwick::Bench
