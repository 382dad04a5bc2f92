/*
 * Bursts cones with hits and lets time pass until they grow back. Both tests share two cones one
 * metre apart, and state carries over from line to line, so the order of the calls matters.
 */
#include "core/world/BlastConeLogic.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

constexpr Vec2 Spots[] = {{0, 0}, {1, 0}};

TEST(BlastCones, AHitBurstsTheFirstReadyConeThatItMayReach) {
    BlastConeLogic cones;
    cones.Reset(Spots);
    EXPECT_FALSE(cones.TryDetonateAt({4.7f, 0}, 2.0f));
    // Cone 1 is nearer, 0.5 m against 1.5, but the first in the list wins. A negative radius
    // doesn't pull the reach in below 1.5 m.
    EXPECT_EQ(cones.TryDetonateAt({1.5f, 0}, -1.0f).value().ConeIndex, 0);
    // Cone 0 is still growing back and the callback refuses cone 1, which stays ready for the next
    // hit.
    EXPECT_FALSE(cones.TryDetonateAt({1.5f, 0}, 0.0f, [](Vec2) { return false; }));
    EXPECT_EQ(cones.TryDetonateAt({1.5f, 0}, 0.0f).value().Position, Vec2(1, 0));
    EXPECT_FALSE(cones.TryDetonateAt({1.5f, 0}, 9.0f));
}

TEST(BlastCones, ABurstConeGrowsBack) {
    BlastConeLogic cones;
    cones.Reset(Spots);
    cones.TryDetonateAt({0, 0}, 0.0f);
    // A negative step must not count: 9 seconds later the cone is exactly half grown, so the
    // default is 18 seconds.
    cones.Tick(-5.0f);
    cones.Tick(9.0f);
    EXPECT_FLOAT_EQ(cones.Cones()[0].RespawnProgress01(), 0.5f);
    EXPECT_TRUE(cones.Cones()[1].IsReady);
    cones.Tick(9.0f);
    EXPECT_TRUE(cones.Cones()[0].IsReady);

    // A respawn time below one second is raised to one.
    cones.Reset(Spots, 0.2f);
    EXPECT_EQ(cones.Cones()[0].RespawnDuration, 1.0f);
}

} // namespace
} // namespace Tarnwick::Core
