#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"
#include "vfx/combat/DamageNumberPool.h"
#include "vfx/combat/EnemyBeamPool.h"
#include "vfx/combat/GroundTelegraphPool.h"
#include "vfx/combat/VfxPoolManager.h"

namespace Tarnwick::Bench {
namespace {

using namespace VFX;

/// One frame, without drawing, of a fight that keeps every pool at its cap.
void CombatEffectsFrame(benchmark::State& state) {
    Testing::TestRuntime game({.Assets = Testing::AssetSource::Game});
    auto& effects = game.Spawn<VfxPoolManager>();
    auto& warnings = game.Spawn<GroundTelegraphPool>();
    auto& beams = game.Spawn<EnemyBeamPool>();
    auto& numbers = game.Spawn<DamageNumberPool>();

    constexpr Vec3 Here{1.0f, 0.0f, 2.0f};
    constexpr Vec3 There{5.0f, 0.0f, 3.0f};
    constexpr auto Theme = Core::EnemyVfxTheme::VoidPurple;
    int frame = 0;
    const auto fight = [&] {
        effects.PlayVfx(static_cast<VfxKind>(frame % 11), Here);
        effects.PlaySlashArc(Here, There, 1.0f, Colors::White, false, static_cast<SlashStyle>(frame % 5));
        effects.PlayChainArc(Here, There, Colors::White);
        effects.PlayThemedImpact(There, 1.0f, Theme);
        effects.SpawnVoidCrater(Here, 3.0f, Colors::White, 1.0f);
        if (!effects.SpawnLoopingZoneVfx(CuratedVfxId::SpellE_VortexLoop, There, 1.4f, 0.48f)) {
            effects.SpawnVoidPool(There, 4.0f, Colors::White, 0.48f);
        }
        effects.PlayIgnitionFlash(Here, There);
        effects.PlayVoidFlash(There);
        effects.PlayThemedEnemyDeath(There, 1.0f, Theme, frame % 7 == 0);
        warnings.ShowCone(There, Here, 5.0f, 60.0f, 0.5f, Theme);
        beams.ShowOrUpdateBeam(frame % 3, There, Here, 1.0f, Theme);
        numbers.Spawn(There, "128", DamageNumberStyle::Crit);
        game.RunFrames();
        ++frame;
    };

    while (frame < 6000) {
        fight();
    }
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state) {
        fight();
    }
    allocations.Report(state);
}
BENCHMARK(CombatEffectsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarnwick::Bench
