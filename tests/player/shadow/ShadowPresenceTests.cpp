/*
 * Checks how the champion's shadow is posed, bent and dressed as the champion stands on slopes,
 * leaves the ground and changes skins. The first tests call the posture solver and its smoother
 * directly, on small made-up height grids and without a scene. The fixture tests drive the whole
 * rig instead: they hand it a context, run frames, and read the outcome from the bones, particles
 * and renderers of the mounted model. A change of skin replaces that model, so bones and veils are
 * looked up afresh instead of being kept.
 */
#include "core/world/ArenaMapData.h"
#include "engine/particles/ParticleSystem.h"
#include "player/SkinnedChampionFixture.h"
#include "support/NavGrids.h"
#include "vfx/combat/ZarnShaderProps.h"

namespace Tarnwick::Player {
namespace {

using Testing::Near;

/// Ground that rises by so much for each metre east and north.
Core::ArenaMapData Slope(Vec2 rise) {
    Core::ArenaMapData map;
    map.NavGrid = Testing::OpenGrid(16);
    // Heights are measured from (8, 8), where the champion stands, so the ground under the
    // champion is at 0 whatever the rise.
    Core::CellRect{{0, 0}, {15, 15}}.ForEach([&](Core::GridCell cell) {
        map.NavGrid.HeightY[cell.Index(16)] = Dot(map.NavGrid.CellToWorld(cell) - Vec2(8.0f), rise);
    });
    return map;
}

ShadowPosture FacingNorthOn(const Core::ArenaMapData& map) {
    return SolveShadowPosture({.Map = &map}, {.RootPosition = Vec2(8.0f)}, 0.0);
}

TEST(ShadowPosture, LiesAlongTheSlopeWithinLimits) {
    struct Case {
        Vec2 Rise;
        float Pitch;
        float Roll;
        float FirstBend;
    };
    // A fall of 0.2 / 0.52 is atan(0.385) = 21.04 degrees, and a sideways rise of 0.25 is 14.04. A
    // slope of 0.01, about 0.6 degrees, counts as flat. A slope of 1 would be 45 degrees, but here
    // pitch stops at 32 and roll at 22; the first bend then adds 6.24 degrees in the direction of
    // the limited pitch.
    for (const auto& [rise, pitch, roll, firstBend] :
         {Case{{0.0f, -0.01f}, 0.0f, 0.0f, 0.0f}, Case{{0.0f, -0.2f / 0.52f}, 21.04f, 0.0f, 0.0f},
          Case{{0.0f, 1.0f}, -32.0f, 0.0f, -6.24f}, Case{{0.25f, 0.0f}, 0.0f, 14.04f, 0.0f},
          Case{{-1.0f, 0.0f}, 0.0f, -22.0f, 0.0f}}) {
        const ShadowPosture posture = FacingNorthOn(Slope(rise));
        EXPECT_THAT((Vec3{posture.Pitch, posture.Roll, posture.Bends[0]}), Near(Vec3{pitch, roll, firstBend}, 0.02f));
    }
}

TEST(ShadowPosture, DoesNotClimbAWallBehindTheChampion) {
    Core::ArenaMapData map = Slope({0.0f, -1.0f});
    // Rows 0 to 7 are the half of the grid behind a champion who faces north from z = 8. The slope
    // climbs there, but blocked cells must not tilt the shadow.
    Testing::BuildWall(map.NavGrid, {0, 0}, {15, 7});
    EXPECT_EQ(FacingNorthOn(map), ShadowPosture{});
}

TEST(ShadowPosture, CurlsAsTheChampionLeavesTheGround) {
    const Core::ArenaMapData map;
    struct Case {
        ShadowRigContext Context;
        float Pitch;
    };
    // Each case is copied so that the shared map can be filled in. A height of 0.06 gives no curl
    // even with the airborne flag set, and the dive turns the sign of the pitch round.
    for (auto [context, pitch] :
         {Case{{.Altitude = 0.06f, .IsAirborne = true}, 0.0f}, Case{{.Altitude = 0.635f}, -14.75f},
          Case{{.Altitude = 1.21f, .Velocity = {0.0f, 9.0f, 0.0f}}, -36.0f},
          Case{{.Altitude = 2.0f, .Velocity = {0.0f, 20.0f, 0.0f}, .IsKnockedUp = true}, -39.7f},
          Case{{.Velocity = {9.0f, -9.0f, 0.0f}, .IsAirborne = true, .IsRDiving = true}, 19.5f}}) {
        context.Map = &map;
        EXPECT_NEAR(SolveShadowPosture(context, {}, 0.0).Pitch, pitch, 0.01f);
    }
}

TEST(ShadowPosture, IsSmoothedOnceAFrameAndSettlesExactly) {
    PostureSmoother smoother;
    EXPECT_EQ(smoother.Step({.Pitch = 10.0f}, 1, 0.1f).Pitch, 10.0f);
    smoother.Step({.Pitch = 30.0f}, 2, 0.1f);
    // The second call in frame 2 starts again from the 10 that frame 1 left, not from the step
    // towards 30: 10 * e^-1.8 = 1.653. Otherwise two callers in one frame would smooth twice.
    EXPECT_NEAR(smoother.Step({}, 2, 0.1f).Pitch, 1.653f, 0.001f);
    // Decay alone would leave a tiny remainder after half a second; the exact comparison demands a
    // snap to zero.
    EXPECT_EQ(smoother.Step({}, 3, 0.5f), ShadowPosture{});
    // With no time elapsed, the target is taken over as it is.
    EXPECT_EQ(smoother.Step({.Pitch = 5.0f}, 4, 0.0f).Pitch, 5.0f);
}

class ShadowRig : public Testing::SkinnedChampionTest {
protected:
    ShadowRig() {
        Champion.GetTransform().SetPosition({8.0f, 0.0f, 8.0f});
        Wear("zarn_classic");
    }

    Engine::Transform& Spine() const { return Visual().FindDescendant("Shadow_Root_Ground")->GetTransform(); }

    const Core::ArenaMapData Hill = Slope({0.0f, -0.25f});
    // Added by its initializer, so the rig is already there when the constructor body puts on the
    // skin.
    ZarnShadowPresenceRig& Rig = Champion.AddComponent<ZarnShadowPresenceRig>();
};

TEST_F(ShadowRig, BendsNeverPileUpAndAreTakenBack) {
    Rig.SetRigContext({.Map = &Hill});
    // The hill is 14 degrees steep. A bend laid on top of the previous one would turn the spine by
    // that much again in each round, so after 30 frames the tail must still match the slope of
    // 0.25.
    for (int frame = 0; frame < 30; ++frame) {
        Game.RunFrames();
        Rig.SetRigContext({.Map = &Hill});
    }
    EXPECT_THAT(-Spine().Forward(), Near(Normalize(Vec3{0.0f, 0.25f, -1.0f}), 0.001f)) << "the tail lies up the hill";
    Rig.SetEnabled(false);
    EXPECT_EQ(Spine().LocalRotation(), NoRotation);
    EXPECT_EQ(Spine().LocalPosition(), Vec3(0.0f));
}

TEST_F(ShadowRig, LeavesABoneAloneThatHasBeenPosedSince) {
    Rig.SetRigContext({.Map = &Hill});
    Game.RunFrames();
    const Quat posed = Euler(0.0f, 40.0f, 0.0f);
    Spine().SetLocalRotation(posed);
    // The empty context has no hill to lie on, but a bone that was posed by hand after the rig's
    // last write must not be turned back.
    Rig.SetRigContext({});
    EXPECT_EQ(Spine().LocalRotation(), posed);
}

TEST_F(ShadowRig, LeavesInkOnlyWhileRunningOnTheGround) {
    struct Case {
        float Speed;
        bool Airborne;
        int BlotsInAFifthOfASecond;
    };
    const auto& wake = Part<Engine::ParticleSystem>("ZarnShadow_MoveWakeInk");
    // Twelve frames are a fifth of a second, so 8 m/s covers 1.6 m and leaves two blots. 1.3 m/s
    // is too slow to leave ink, and 40 m/s, or 0.67 m a frame, is too fast.
    for (const auto& [speed, airborne, blots] : {Case{1.3f, false, 0}, Case{8.0f, true, 0}, Case{40.0f, false, 0},
                                                 Case{4.0f, false, 1}, Case{8.0f, false, 2}}) {
        Rig.ClearLiveWake();
        Rig.SetRigContext({.IsAirborne = airborne});
        for (int frame = 0; frame < 12; ++frame) {
            Champion.GetTransform().SetPosition(Champion.GetTransform().Position() + Axis::Right * (speed / 60.0f));
            Game.RunFrames();
        }
        EXPECT_EQ(wake.ParticleCount(), blots) << speed;
    }
    // The last case left two blots. Stopping the clock must remove them, not freeze them in place.
    Game.GetTime().SetTimeScale(0.0f);
    Game.RunFrames();
    EXPECT_EQ(wake.ParticleCount(), 0);
}

TEST_F(ShadowRig, WithoutTheAuthoredWispMaterialTheVeilsShareANamedOne) {
    // The name checked below proves something only while the authored asset is absent.
    ASSERT_EQ(Assets.Load<Engine::Material>("VFX/Mat_ZarnShadowWisp"), nullptr);
    for (const char* veil :
         {"ZarnShadowVeil_Crown", "ZarnShadowVeil_ShoulderL", "ZarnShadowVeil_ShoulderR", "ZarnShadowVeil_SpineTail"}) {
        EXPECT_EQ(Part<Engine::Renderer>(veil).GetMaterial()->Name(), "Runtime_ZarnShadowWisp") << veil;
    }
}

TEST_F(ShadowRig, VeilsFollowTheSkinAndAreNeverDoubled) {
    const auto veil = [&]() -> Engine::Renderer& {
        return *Visual().FindDescendant("ZarnShadowVeil_ShoulderL")->GetComponent<Engine::Renderer>();
    };
    Wear("party");
    EXPECT_EQ(veil().Object().Parent()->Name(), "Shadow_Body2_SKN");
    EXPECT_THAT(veil().Properties().GetColor(VFX::ZarnShaderProps::EdgeColor),
                testing::Optional(Color{0.0f, 1.0f, 0.0f}));

    Wear("zarn_classic");
    // Binding the same model once more must not add a second set of veils. The frame after it lets
    // the outgoing model go, whose veils would otherwise be counted too.
    Rig.RebindVisual(Visual());
    Game.RunFrames();
    EXPECT_FALSE(veil().Properties().Has(VFX::ZarnShaderProps::EdgeColor));
    EXPECT_EQ(
        std::ranges::count_if(Champion.GetComponentsInChildren<Engine::Renderer>(),
                              [](const auto* part) { return part->Object().Name().starts_with("ZarnShadowVeil"); }),
        4);
}

} // namespace
} // namespace Tarnwick::Player
