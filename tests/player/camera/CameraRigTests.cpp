/*
 * Checks where the camera settles as its target, the pointer, the wheel and the horde move it, and
 * how short impacts are laid on top. The rig tests steer a real camera through frames and compare
 * its position or the ground point it looks at. The impact tests step CameraImpacts by hand,
 * without a runtime, so that time passes only when they say so.
 */
#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "engine/platform/InputFeed.h"
#include "engine/render/Camera.h"
#include "player/camera/CameraRigController.h"
#include "player/input/PlayerInputRouter.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Player {
namespace {

using Testing::Near;

class CameraRig : public testing::Test {
protected:
    CameraRig() {
        // The middle of the screen gives no look-ahead, so the tests start from a centred view.
        game.Feed().MoveMouse({960.0f, 540.0f});
        rig.SetTarget(input.Object(), &input);
    }

    // Being called from a member initializer, it sets the field of view before the rig is added to
    // the camera.
    static Engine::Camera& WithPlayFov(Engine::Camera& camera) {
        camera.FieldOfView = 38.0f;
        return camera;
    }

    Vec3 CameraPosition() const { return camera.GetTransform().Position(); }

    // The rig holds on to the map and the clock. Both stand before game so that they outlive the
    // scene.
    Core::ArenaMapData map{.HalfExtent = 114.0f};
    Core::RunTimeController time;
    Testing::TestRuntime game;
    PlayerInputRouter& input = game.Spawn<PlayerInputRouter>(Persistence::SettingsData{});
    Engine::Camera& camera = WithPlayFov(game.Spawn<Engine::Camera>());
    CameraRigController& rig = camera.Object().AddComponent<CameraRigController>(camera, map, time);
};

TEST_F(CameraRig, SnapsToItsFirstTargetAndThenFollowsWithinTheDeadZone) {
    EXPECT_THAT(CameraPosition(), Near(Vec3{-3.84f, 22.0f, -14.33f}, 0.01f));

    input.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    game.RunFrames();
    // One frame covers only a small part of the 10 units; the rest takes time.
    EXPECT_LT(rig.CurrentGroundFocusXZ().x, 2.0f);
    game.RunSeconds(2.0f);
    // The focus stops 0.16 short of the target at 10, which is the dead zone.
    EXPECT_THAT(rig.CurrentGroundFocusXZ(), Near(Vec2{9.84f, 0.0f}, 0.01f));
}

TEST_F(CameraRig, LooksAheadOfThePointerOrOfATouchWalk) {
    game.Feed().MoveMouse({1920.0f, 540.0f});
    game.RunSeconds(3.0f);
    // The shift follows the camera's axes, which are turned 15 degrees: this is 2.55 to its right,
    // and the touch walk below gives about 0.69 straight ahead.
    EXPECT_THAT(rig.CurrentGroundFocusXZ(), Near(Vec2{2.463f, -0.660f}, 0.01f));

    // The pointer is still at the screen's edge, so the walk has to replace its look-ahead and not
    // add to it.
    input.SetTouchMove({0.0f, 1.0f});
    rig.SetLookAheadScale(0.5f);
    game.RunSeconds(3.0f);
    EXPECT_THAT(rig.CurrentGroundFocusXZ(), Near(Vec2{0.178f, 0.665f}, 0.01f));
}

TEST_F(CameraRig, TheWheelAndTheHordeZoomWithinLimits) {
    game.Feed().Scroll({0.0f, -3.0f});
    rig.SetHordeDensityZoom(200);
    game.RunSeconds(4.0f);
    // 27.5 is 1.25 times the resting height of 22, and the 17.16 below is 0.78 times it. These are
    // the two ends of the zoom.
    EXPECT_NEAR(CameraPosition().y, 27.5f, 0.01f);

    game.Feed().Scroll({0.0f, 3.0f});
    game.RunFrames();
    game.Feed().Scroll({0.0f, 3.0f});
    game.RunFrames();
    rig.SetHordeDensityZoom(15);
    rig.SnapToTarget();
    EXPECT_NEAR(CameraPosition().y, 17.16f, 0.01f);

    // Switching the zoom off returns the scale to 1, besides ignoring the wheel.
    rig.SetZoomEnabled(false);
    game.Feed().Scroll({0.0f, 3.0f});
    game.RunSeconds(1.0f);
    EXPECT_NEAR(rig.CurrentZoomScale(), 1.0f, 0.001f);
}

TEST_F(CameraRig, APauseHoldsEverythingAndAHitstopOnlyTheFollowing) {
    const Vec3 rest = CameraPosition();
    input.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    // The upward 5 must be dropped before the strength is applied, as the camera later moves by
    // exactly 1 to the right.
    rig.AddDirectionalKick({1.0f, 5.0f, 0.0f}, 1.0f);
    time.PushPause("menu");
    game.RunFrames(5);
    EXPECT_EQ(CameraPosition(), rest);

    time.PopPause("menu");
    // In a hitstop the kick shows at once, while the target 10 units away is not followed. The
    // pause hasn't worn the kick down either.
    time.TriggerHitstop(1.0f);
    game.RunFrames();
    EXPECT_THAT(CameraPosition(), Near(rest + Axis::Right));
}

TEST_F(CameraRig, OutlivesItsTarget) {
    input.Object().Destroy();
    game.RunFrames(2);
    rig.SnapToTarget();
    // With the target gone the rig keeps its last focus, and snapping changes nothing.
    EXPECT_EQ(rig.CurrentGroundFocusXZ(), Vec2(0.0f));
}

TEST(CameraImpacts, PunchesAndKicksAreCappedAndSurviveShakeBeingOff) {
    CameraImpacts impacts;
    impacts.SetIntensity(0.0f);
    impacts.AddTrauma(1.0f);
    impacts.AddFovPunch(-4.5f);
    impacts.AddKick(Axis::Forward, 1.0f);
    // A step of zero length lets nothing decay. At intensity 0 the trauma gives no offset, but 35%
    // of the punch remains (4.5 to 1.575) and 25% of the kick (1 to 0.25).
    CameraJolt jolt = impacts.Step(0.0f, 1.23);
    EXPECT_FLOAT_EQ(jolt.FovDegrees, -1.575f);
    EXPECT_THAT(jolt.Offset, Near(Vec3{0.0f, 0.0f, 0.25f}));

    impacts.AddFovPunch(-20.0f);
    impacts.AddKick(Axis::Forward, 20.0f);
    jolt = impacts.Step(0.0f, 1.23);
    // The new punch and kick alone would come to -7 and 5, so the results show the caps.
    EXPECT_FLOAT_EQ(jolt.FovDegrees, -5.5f);
    EXPECT_THAT(jolt.Offset, Near(Vec3{0.0f, 0.0f, 1.15f}));
}

TEST(CameraImpacts, TheHardestShakeIsOverInTwentyTwoFrames) {
    CameraImpacts impacts;
    impacts.AddTrauma(5.0f);
    int shakenFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const CameraJolt jolt = impacts.Step(1.0f / 60.0f, 0.5 + frame / 60.0);
        // Counting any offset at all means that the shake has to reach exactly zero and not just
        // fade. 22 frames at 60 per second are about 0.37 s.
        shakenFrames += jolt.Offset != Vec3(0.0f) ? 1 : 0;
        EXPECT_LE(std::abs(jolt.Offset.x), 0.72f);
    }
    EXPECT_EQ(shakenFrames, 22);
}

} // namespace
} // namespace Tarnwick::Player
