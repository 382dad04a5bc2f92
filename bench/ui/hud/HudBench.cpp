/*
 * Measures the HUD over a staged fight, once for its refresh alone and once for a whole frame with
 * changing texts. HudFight owns the runtime, the staged run and the HUD, and warms them up with 90
 * frames in its constructor, so a counter made afterwards sees only the steady state. In the full
 * frame, Fight changes the run first, Refresh then hands that state to the HUD, and RunFrames
 * comes last to process the result.
 */
#include "core/world/QuarnFogOfWar.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiSystem.h"
#include "engine/render/RenderWorld.h"
#include "support/AllocationCounter.h"
#include "support/NavGrids.h"
#include "ui/StagedRun.h"
#include "ui/hud/GameplayHUD.h"

#include <benchmark/benchmark.h>

namespace Tarnwick::UI {
namespace {

/// The HUD over a fight of 180 and a boss, all of them moving and in sight.
struct HudFight {
    HudFight() {
        Run.Position = {64.0f, 64.0f};
        Run.Map.HalfExtent = 128.0f;
        Run.Fog = &Fog;
        Fog.UpdateVision(Run.Position, 0.0f);
        Run.AddCamera(Game);
        Run.AddHorde(179);
        // The boss has to be added last, because Fight finds it as the last of the agents.
        Run.Boss = &Run.AddEnemy({70.0f, 70.0f}, Core::EnemyArchetypeId::BossElementalDragon);
        Run.Give("grimlet_seal");
        Run.Logic.Doom().AddDoom(1.0f);
        for (int frame = 0; frame < 90; ++frame) {
            Refresh();
            Game.RunFrames();
        }
    }

    // The stride changes sign on each call, so two calls bring everybody back to where they were.
    // The player moves with the enemies, which keeps the distances between them the same however
    // long the benchmark runs.
    void Refresh() {
        Stride = -Stride;
        for (Core::EnemySimAgent& enemy : Run.Agents) {
            enemy.Position += Stride;
        }
        Run.Position += Stride;
        Hud.UpdateHud(Run.Frame());
    }

    /// Changes the boss's health, the gold, the combo and the cooldowns.
    void Fight() {
        Core::EnemySimAgent& boss = Run.Agents.back();
        // The boss never dies, however many iterations there are: from 101 its health falls to 94,
        // and the next call puts it back to MaxHp.
        boss.Hp = boss.Hp > 100.0f ? boss.Hp - 7.0f : boss.MaxHp;
        Run.Inventory.AddGold(1);
        Run.Logic.Massacre().RegisterKill(false, false);
        Run.Logic.TryCastSpell(Core::SpellSlots::Q, {0.0f, 5.0f});
        // The tick follows the cast, so a cooldown that has just begun already moves on in this
        // frame.
        Run.Logic.Tick(Testing::TestRuntime::FrameSeconds);
    }

    Testing::TestRuntime Game{{.Assets = Testing::AssetSource::Game}};
    Testing::StagedRun Run;
    // Members are built in the order of their declaration: Fog needs Grid, Ui needs Theme and
    // Profile, and Hud needs Game and Ui. Reordering them would hand out members that are not
    // built yet.
    Core::QuarnNavGridData Grid = Testing::OpenGrid(128);
    Core::QuarnFogOfWar Fog{Grid};
    Core::UiPlatformProfile Profile;
    UiTheme Theme{Game.GetAssets()};
    UiFactory Ui{Theme, Profile, nullptr};
    GameplayHUD& Hud = UiFactory::CreateRootCanvas(Game.GetScene(), "Canvas")
                           .Root()
                           .Add<GameplayHUD>("Hud", Place::Fill(), Ui, Game.GetContext(), HudActions{});
    Vec2 Stride{0.1f};
};

/// No text changes, so there should be no allocations.
void HudRefresh(benchmark::State& state) {
    HudFight fight;
    const Bench::AllocationCounter allocations;
    for (auto _ : state) {
        fight.Refresh();
    }
    allocations.Report(state);
}
BENCHMARK(HudRefresh)->Unit(benchmark::kMicrosecond);

/// With texts changing in every frame, and the canvas laid out and painted too.
void HudFrameInAFight(benchmark::State& state) {
    HudFight fight;
    const Bench::AllocationCounter allocations;
    for (auto _ : state) {
        fight.Fight();
        fight.Refresh();
        fight.Game.RunFrames();
    }
    allocations.Report(state);
    // Read once after the loop, so this is the number of batches in the last frame and not a mean.
    state.counters["DrawCalls"] = static_cast<double>(fight.Game.GetContext().Render.Overlay.Batches.size());
}
BENCHMARK(HudFrameInAFight)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarnwick::UI
