/*
 * Checks when the threat ring fades in and out, and how living enemies shape its bins by
 * direction, distance and rank.
 */
#include "core/waves/ThreatRingLogic.h"

#include "core/horde/EnemySimAgent.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

EnemySimAgent EnemyAt(Vec2 position) {
    EnemySimAgent agent;
    agent.Alive = true;
    agent.Position = position;
    return agent;
}

TEST(ThreatRing, ShowsAfterTenSecondsOfCombatWithoutAKill) {
    const EnemySimAgent enemy = EnemyAt({20, 0});
    const std::array agents{&enemy};
    ThreatRingLogic ring;
    ring.Tick(60.0f, false, {}, agents);
    ring.Tick(60.0f, true, {}, {});
    ring.Tick(60.0f, true, {}, std::array<const EnemySimAgent*, 1>{nullptr});
    // The three long ticks before this one did not count, for want of combat or of a living enemy.
    // Otherwise the ring would show by now.
    ring.Tick(9.875f, true, {}, agents);
    EXPECT_FALSE(ring.IsVisible());

    // The total is now 10.2 s, so the fade has had just the 0.2 s past the tenth second.
    ring.Tick(0.325f, true, {}, agents);
    EXPECT_NEAR(ring.Visibility(), 0.5f, 1e-4f);
    EXPECT_NEAR(ring.RevealProgress(), 0.2353f, 1e-3f);

    ring.NotifyEnemyKilled();
    ring.Tick(0.09f, true, {}, agents);
    EXPECT_NEAR(ring.Visibility(), 0.3f, 1e-4f);
    ring.Tick(0.2f, true, {}, agents);
    EXPECT_EQ(ring.RevealProgress(), 0.0f);
    EXPECT_EQ(ring.PeakMaxIntensity(), 0.0f);
}

TEST(ThreatRing, BulgesTowardEachEnemyByHisWeight) {
    const EnemySimAgent near = EnemyAt({12, 0});
    const EnemySimAgent far = EnemyAt({0, 157});
    EnemySimAgent boss = EnemyAt({-150, 0});
    boss.Def.IsBoss = true;
    EnemySimAgent elite = EnemyAt({0, -5});
    elite.Elite = EliteModifier::Hasted;
    EnemySimAgent dead = EnemyAt({5, 5});
    dead.Alive = false;

    ThreatRingLogic ring;
    ring.ForceActivateForPreview({}, std::array<const EnemySimAgent*, 6>{&near, &far, &boss, nullptr, &elite, &dead});
    // Forty bins make a quarter turn, with bin 0 toward +x. Bin 156 shows the bulge at 0 wrapping
    // round the end. Bin 20 faces (5, 5), where the dead enemy must add nothing.
    const auto& peaks = ring.SmoothedPeaks();
    EXPECT_NEAR(peaks[0], 0.8317f, 1e-3f);
    EXPECT_NEAR(peaks[40], 0.7146f, 1e-3f);
    EXPECT_NEAR(peaks[80], 0.8729f, 1e-3f);
    EXPECT_NEAR(peaks[120], 0.8641f, 1e-3f);
    EXPECT_NEAR(peaks[156], 0.6288f, 1e-3f);
    EXPECT_LT(peaks[20], 0.01f);
    EXPECT_EQ(ring.GetDominantPeakBin().Bin, 80);
}

} // namespace
} // namespace Tarnwick::Core
