/*
 * Places hazard zones under or beside the champion and counts the hits and expiry events they
 * cause while the simulation steps. A zone's values are clamped when it is spawned, it then ticks
 * at its own interval against the champion's body, and it leaves when its time is up or when newer
 * zones need the room. Handlers may spawn further zones while the existing ones are ticking.
 */
#include "TestHorde.h"

namespace Tarnwick::Core {
namespace {

using namespace Testing;

TEST(HazardZones, TickOnAChampionWhoTouchesThemUntilTheyExpire) {
    // His body counts as well as his centre, so a zone of radius 2 still reaches him at 2.4 but
    // not at 2.5. Lasting 3 seconds with a tick each 0.5, it hits 6 times.
    for (const auto& [distance, ticks] : {std::pair{2.4f, 6u}, std::pair{2.5f, 0u}}) {
        TestHorde horde;
        horde.Sim.SpawnHazardZone({.Position = {distance, 0.0f},
                                   .Radius = 2.0f,
                                   .DamagePerTick = 7.0f,
                                   .TickInterval = 0.5f,
                                   .SlowFactor = 0.2f,
                                   .Duration = 3.0f});
        horde.Run(0.12f);
        EXPECT_TRUE(horde.PlayerHits.empty());
        horde.Run(3.0f);
        EXPECT_TRUE(horde.Sim.ActiveHazardZones().empty());
        EXPECT_EQ(horde.PlayerHits.size(), ticks);
        for (const PlayerHitEffect& hit : horde.PlayerHits) {
            EXPECT_TRUE(hit.IsHazardDot && !hit.CanTriggerPerfectDash && hit.CcKind == PlayerCcKind::Slow);
            EXPECT_FLOAT_EQ(hit.CcDuration, 0.95f);
        }
    }
}

TEST(HazardZones, ClampWhatTheyAreAskedFor) {
    TestHorde horde;
    horde.Sim.SpawnHazardZone(
        {.Radius = 0.2f, .DamagePerTick = -5.0f, .TickInterval = 0.05f, .SlowFactor = 0.9f, .Duration = 0.1f});
    const ActiveHazardZone& zone = horde.Sim.ActiveHazardZones()[0];
    EXPECT_THAT((std::array{zone.Radius, zone.DamagePerTick, zone.TickInterval, zone.SlowFactor, zone.Remaining}),
                testing::ElementsAre(0.8f, 0.0f, 0.15f, 0.55f, 0.3f));
}

TEST(HazardZones, TheOldestMakesRoomEvenInTheMiddleOfATick) {
    TestHorde horde;
    std::vector<int> expired;
    horde.On(horde.Sim.OnHazardZoneExpired, [&](int id) { expired.push_back(id); });
    for (int id = 1; id <= 25; ++id) {
        horde.Sim.SpawnHazardZone({.DamagePerTick = static_cast<float>(id), .Duration = 5.0f});
    }
    horde.On(horde.Sim.OnDirectPlayerHit, [&](const PlayerHitEffect& hit) {
        // Zones tick from newest to oldest, so zone 25 comes first and adds a zone while 24 others
        // are waiting. That evicts zone 2, and the walk must go on without skipping or repeating
        // one.
        if (hit.Damage == 25.0f) {
            horde.Sim.SpawnHazardZone({.Duration = 5.0f});
        }
    });
    horde.Step(1.0f);
    // Room is kept for 24 zones: the 25th pushed out zone 1 and the one spawned by the handler
    // pushed out zone 2.
    EXPECT_THAT(expired, testing::ElementsAre(1, 2));
    ASSERT_EQ(horde.PlayerHits.size(), 23u) << "zones 25 down to 3, once each however long the step";
    EXPECT_EQ(horde.PlayerHits.back().Damage, 3.0f);
}

} // namespace
} // namespace Tarnwick::Core
