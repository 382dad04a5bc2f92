/*
 * Bursts blast cones in a test runtime and follows the prop as it shrinks, regrows and is
 * replaced. The fixture builds the map, clock, normal builder and runtime first and hands them to
 * the manager it spawns, so a test can still change the map or pause the clock afterwards. Hits go
 * in through one call that answers whether anything burst, and running frames lets the visible
 * prop catch up. A reset returns the manager to one fresh cone per spot.
 */
#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "engine/animation/AnimationPlayer.h"
#include "horde/BlastConeManager.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"
#include "vfx/shading/GlbGeometricNormalBuilder.h"

#include <gtest/gtest.h>

namespace Tarnwick::Horde {
namespace {

struct ConeField {
    explicit ConeField(Testing::AssetSource assets = Testing::AssetSource::Scratch) : Game({.Assets = assets}) {}

    Engine::SceneObject& Prop() { return *Game.GetScene().Find("BlastCone_0"); }
    float PropScale() { return Prop().GetTransform().LocalScale().x; }

    // The order of these members matters. The log capture is in place before the runtime starts,
    // and the runtime goes away before the map, clock and normals that the manager was given.
    Testing::LogCapture MissingArt;
    Core::ArenaMapData Map{.BlastConeSpots = {Vec2{0.0f, 0.0f}}};
    Core::RunTimeController Time;
    VFX::GlbGeometricNormalBuilder Normals;
    Testing::TestRuntime Game;
    BlastConeManager& Cones = Game.Spawn<BlastConeManager>(Map, Time, Normals);
};

TEST(BlastConeManager, BurstsOnlyForAHitInReachAndInSight) {
    ConeField field;
    field.Map.Obstacles.push_back({.Label = "Rock", .Center = {-2.0f, 0.0f}, .Radius = 1.0f});
    EXPECT_FALSE(field.Cones.TryHitCones({1.7f, 0.0f, 0.0f}, 0.0f));
    // A radius of 5 covers the 4 metres to the cone, but the rock spans x from -3 to -1 and blocks
    // the sight line.
    EXPECT_FALSE(field.Cones.TryHitCones({-4.0f, 0.0f, 0.0f}, 5.0f));
    EXPECT_TRUE(field.Cones.TryHitCones({1.5f, 0.0f, 0.0f}, 0.0f));
    // The cone burst one line earlier, so it can't be hit again until a reset.
    EXPECT_FALSE(field.Cones.TryHitCones({}, 5.0f));

    field.Cones.ResetAll();
    field.Game.RunFrames();
    EXPECT_EQ(field.Cones.Object().Children().size(), 1U);
    EXPECT_TRUE(field.Cones.TryHitCones({}, 0.0f));
}

TEST(BlastConeManager, ABurstConeRegrowsWhileTheRunGoesOn) {
    ConeField field(Testing::AssetSource::Game);
    const auto* clips = field.Prop().GetComponentInChildren<Engine::AnimationPlayer>();
    ASSERT_NE(clips, nullptr);
    ASSERT_TRUE(field.Cones.TryHitCones({}, 0.0f));
    field.Game.RunFrames();
    EXPECT_TRUE(clips->IsPlaying("Trigger"));
    EXPECT_NEAR(field.PropScale(), 0.18f, 0.002f);

    field.Time.PushPause("shop");
    field.Game.RunSeconds(2.0f);
    // The two paused seconds must not count. The scale below belongs to 9 seconds of running time,
    // not 11.
    field.Time.PopPause("shop");
    field.Game.RunSeconds(9.0f);
    EXPECT_NEAR(field.PropScale(), 0.735f, 0.002f);

    field.Game.RunSeconds(9.1f);
    EXPECT_NEAR(field.PropScale(), 1.0f, 0.071f);
    EXPECT_TRUE(clips->IsPlaying("Idle1"));
}

TEST(BlastConeManager, OutlivesAPropDestroyedBehindItsBack) {
    ConeField field;
    field.Prop().Destroy();
    field.Game.RunFrames(2);
    EXPECT_TRUE(field.Cones.TryHitCones({}, 0.0f));
    field.Game.RunFrames();

    field.Cones.ResetAll();
    field.Game.RunFrames();
    EXPECT_EQ(field.Cones.Object().Children().size(), 1U);
    EXPECT_NEAR(field.PropScale(), 1.0f, 0.071f);
}

TEST(BlastConeManager, AMapWithoutSpotsGetsTheBuiltInOnes) {
    ConeField field;
    field.Map.BlastConeSpots.clear();
    field.Cones.ResetAll();
    // The fixture's map has one spot, so more than one cone can only come from the built-in list.
    EXPECT_GT(field.Cones.Logic().Cones().size(), 1U);
}

} // namespace
} // namespace Tarnwick::Horde
