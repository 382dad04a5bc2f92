/*
 * Times one frame of combat effects under constant load. A single lambda asks the effect, warning,
 * beam, number, hazard and ring components for new work and then runs a frame. The warm-up and the
 * measured loop both call it and share its frame number, so the cycles of kinds, styles and zones
 * carry on unbroken from one to the other. The allocation counter is made between the two.
 */
#include "core/horde/EnemySimAgent.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"
#include "vfx/combat/DamageNumberPool.h"
#include "vfx/combat/EnemyBeamPool.h"
#include "vfx/combat/EnemyHazardZonePool.h"
#include "vfx/combat/GroundTelegraphPool.h"
#include "vfx/combat/VfxPoolManager.h"
#include "vfx/combat/ZarnThreatRingVisual.h"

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
    auto& pools = game.Spawn<EnemyHazardZonePool>();
    auto& ring = game.Spawn<ZarnThreatRingVisual>();
    ring.Initialize(&game.GetScene().CreateObject("Champion"));

    constexpr Vec3 Here{1.0f, 0.0f, 2.0f};
    constexpr Vec3 There{5.0f, 0.0f, 3.0f};
    constexpr auto Theme = Core::EnemyVfxTheme::VoidPurple;
    Core::EnemySimAgent enemy;
    enemy.Alive = true;
    enemy.Position = ToGround(There);
    // Holds a pointer to the local enemy, which therefore has to outlive each call of the lambda.
    const std::array<const Core::EnemySimAgent*, 1> enemies{&enemy};
    std::array<Core::ActiveHazardZone, 24> zones{};
    int frame = 0;
    const auto fight = [&] {
        // The kinds repeat after 11 frames and the slash styles after 5, so the pair of them
        // repeats after 55.
        effects.PlayVfx(static_cast<VfxKind>(frame % 11), Here);
        effects.PlaySlashArc(Here, There, 1.0f, Colors::White, false, static_cast<SlashStyle>(frame % 5));
        effects.PlayChainArc(Here, There, Colors::White);
        effects.PlayThemedImpact(There, 1.0f, Theme);
        effects.SpawnVoidCrater(Here, 3.0f, Colors::White, 1.0f);
        // The plain void pool is spawned only when the looping effect reports that it was not, so
        // this spot gets one or the other.
        if (!effects.SpawnLoopingZoneVfx(CuratedVfxId::SpellE_VortexLoop, There, 1.4f, 0.48f)) {
            effects.SpawnVoidPool(There, 4.0f, Colors::White, 0.48f);
        }
        effects.PlayIgnitionFlash(Here, There);
        effects.PlayVoidFlash(There);
        effects.PlayThemedEnemyDeath(There, 1.0f, Theme, frame % 7 == 0);
        warnings.ShowCone(There, Here, 5.0f, 60.0f, 0.5f, Theme);
        warnings.ShowCircle(Here, 3.0f, 0.5f, Colors::White);
        warnings.ShowLine(Here, There, 6.0f, 1.5f, 0.5f, Theme);
        // The horde keeps its 24 newest zones, each living a second.
        zones[frame % zones.size()] = {.Id = frame + 1,
                                       .Position = ToGround(There),
                                       .Radius = 2.0f,
                                       .Remaining = 1.0f,
                                       .Duration = 1.0f,
                                       .Theme = Theme};
        // Time is taken off before the sync, the new zone included, so a zone is first seen with
        // 29/30 of a second left. In its 24th and last frame it still has 1 - 24/30 = 0.2 s, so
        // zones are replaced before they run out.
        for (Core::ActiveHazardZone& zone : zones) {
            zone.Remaining -= 1.0f / 30.0f;
        }
        pools.SyncZones(zones, nullptr, nullptr);
        ring.TickAndSync(1.0f / 30.0f, true, enemies);
        // Three beam ids take turns, so each beam is updated in every third frame.
        beams.ShowOrUpdateBeam(frame % 3, There, Here, 1.0f, Theme);
        numbers.Spawn(There, "128", DamageNumberStyle::Crit);
        game.RunFrames();
        ++frame;
    };

    // At the 1/30 s that the zones and the ring are given per frame, this is 200 s of fighting
    // before anything is counted.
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
