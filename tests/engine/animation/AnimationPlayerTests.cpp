/*
 * Plays short clips on a single bone and reads its position after frames of a tenth of a second.
 * The walk moves 10 m along x in its one second, so x shows the clip's time directly, while the
 * perch holds y = 4, so y shows its share in a blend. The last test samples tracks without a
 * player, for the ways of interpolating between keys.
 */
#include "engine/animation/AnimationPlayer.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {
namespace {

using Interpolation = AnimationTrack::Interpolation;
using Property = AnimationTrack::Property;
using Testing::Near;

/// One second long.
AnimationClip Slide(std::string name, Vec3 from, Vec3 to) {
    return {
        .Name = std::move(name), .Length = 1.0f, .Tracks = {{.Times = {0, 1}, .Values = {Vec4(from, 0), Vec4(to, 0)}}}};
}

class AnimationPlayerTest : public testing::Test {
protected:
    AnimationPlayer& AddPlayer() {
        // The rest position has z = 7, which no clip uses, so a bone left at rest can be told from
        // a posed one.
        Bone.GetTransform().SetLocalPosition({0, 0, 7});
        // The clip "rest" has no tracks and so moves no bone.
        const std::vector<AnimationClip> clips{Slide("walk", {0, 0, 0}, {10, 0, 0}),
                                               Slide("perch", {0, 4, 0}, {0, 4, 0}),
                                               {.Name = "rest", .Length = 1.0f, .Tracks = {}}};
        return Bone.AddComponent<AnimationPlayer>(std::make_shared<std::vector<AnimationClip>>(clips),
                                                  std::array{&Bone});
    }

    void RunTenths(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Game.RunFrame(0.1f);
        }
    }
    Vec3 Pose() const { return Bone.GetTransform().LocalPosition(); }

    // Members are initialised in the order they are declared, and each of these needs the ones
    // before it.
    Testing::TestRuntime Game;
    SceneObject& Bone = Game.GetScene().CreateObject("Bone");
    AnimationPlayer& Player = AddPlayer();
    ClipState& Walk = *Player.FindState("walk");
};

TEST_F(AnimationPlayerTest, EachWrapModeEndsInItsOwnWay) {
    struct Case {
        ClipWrap Wrap;
        float X;
        bool Playing;
    };
    // Four tenths at triple speed bring the clip to 1.2 seconds: past its end for Once and Hold,
    // and 0.2 into the second round for Loop. Hold still counts as playing.
    for (const auto& [wrap, x, playing] :
         {Case{ClipWrap::Once, 10, false}, Case{ClipWrap::Loop, 2, true}, Case{ClipWrap::Hold, 10, true}}) {
        // Stopping sends the clip back to its start for the next case.
        Player.Stop();
        Walk.Wrap = wrap;
        Walk.Speed = 3.0f;
        Player.Play("walk");
        RunTenths(4);
        EXPECT_THAT(Pose(), Near(Vec3{x, 0, 0}));
        EXPECT_EQ(Player.IsPlaying("walk"), playing);
    }
}

TEST_F(AnimationPlayerTest, ACrossFadeBlendsEvenlyAndThenStopsTheOthers) {
    // With nothing to fade from, the perch shows in full at once despite the long fade. An unknown
    // name is ignored.
    Player.CrossFade("perch", 5.0f);
    Player.CrossFade("no such clip", 0.0f);
    RunTenths(9);
    EXPECT_THAT(Pose(), Near(Vec3{0, 4, 0}));

    Player.CrossFade("walk", 0.4f);
    RunTenths(1);
    // A quarter of the way through the fade the walk is at x = 1: 0.25 * 1 and 0.75 * 4.
    EXPECT_THAT(Pose(), Near(Vec3{0.25f, 3, 0}));
    // The perch has ended by now, and must still fade rather than vanish.
    RunTenths(2);
    // The walk is at x = 3 with a weight of 0.75, and the perch has 0.25 left.
    EXPECT_THAT(Pose(), Near(Vec3{2.25f, 1, 0}));
    RunTenths(2);
    EXPECT_THAT(Pose(), Near(Vec3{5, 0, 0}));
    EXPECT_FALSE(Player.IsPlaying("perch"));
}

TEST_F(AnimationPlayerTest, ThePlayingClipGoesOnUnlessItsTimeIsReset) {
    Player.Play("walk");
    RunTenths(3);
    // Fading to the clip that already plays doesn't restart it: it goes on from 0.3 to 0.4.
    Player.CrossFade("walk", 0.2f);
    RunTenths(1);
    EXPECT_THAT(Pose(), Near(Vec3{4, 0, 0}));
    Walk.Time = 0.0f;
    Player.CrossFade("walk", 0.2f);
    RunTenths(1);
    EXPECT_THAT(Pose(), Near(Vec3{1, 0, 0}));
}

TEST_F(AnimationPlayerTest, EachFrameUndoesEditsAndUnmovedBonesRest) {
    // Clip time stands still at a scale of 0, but the pose is written each frame all the same,
    // which undoes the edit.
    Game.GetTime().SetTimeScale(0.0f);
    Player.Play("perch");
    Bone.GetTransform().SetLocalPosition(Vec3(9));
    RunTenths(1);
    EXPECT_THAT(Pose(), Near(Vec3{0, 4, 0}));
    Player.Play("rest");
    // Sampling applies the pose at once, without a frame.
    Player.Sample();
    EXPECT_THAT(Pose(), Near(Vec3{0, 0, 7}));
}

TEST_F(AnimationPlayerTest, ADisabledPlayerIsFrozenButCanBePosedByHand) {
    Player.Play("walk");
    RunTenths(1);
    Player.SetEnabled(false);
    RunTenths(3);
    EXPECT_THAT(Pose(), Near(Vec3{1, 0, 0}));
    // The clip stopped at 0.1, so it is now at 0.6 and goes on from there once enabled.
    Walk.Time += 0.5f;
    Player.Sample();
    EXPECT_THAT(Pose(), Near(Vec3{6, 0, 0}));
    Player.SetEnabled(true);
    RunTenths(1);
    EXPECT_THAT(Pose(), Near(Vec3{7, 0, 0}));
}

TEST(AnimationTrack, InterpolatesStepsSplinesAndTheShorterArc) {
    BonePose pose;
    // A step holds the earlier key's value until the next key, even at 1.9.
    AnimationTrack{.Between = Interpolation::Step, .Times = {1, 2}, .Values = {Vec4(3), Vec4(5)}}.Sample(1.9f, pose);
    EXPECT_EQ(pose.Position, Vec3(3));

    // Leaving 0 at 4 a second and reaching 2 at rest, two seconds later: half way is 1 + 8 / 8.
    const AnimationTrack spline{.Target = Property::Scale,
                                .Between = Interpolation::CubicSpline,
                                .Times = {0, 2},
                                .Values = {Vec4(9), Vec4(0), Vec4(4), Vec4(0), Vec4(2), Vec4(9)}};
    spline.Sample(1.0f, pose);
    EXPECT_THAT(pose.Scale, Near(Vec3(2)));

    for (const float yaw : {12.0f, 120.0f}) {
        // The negated quaternion is the same rotation, but blending towards it as it stands would
        // take the long way round.
        const Quat end = -Euler(0, yaw, 0);
        const AnimationTrack turn{
            .Target = Property::Rotation, .Times = {0, 1}, .Values = {{0, 0, 0, 1}, {end.x, end.y, end.z, end.w}}};
        turn.Sample(0.25f, pose);
        // The turn must be even, 3 and 30 degrees at a quarter of the way. At 120 degrees a
        // normalised straight blend would give about 27.8.
        EXPECT_NEAR(EulerAngles(pose.Rotation).y, yaw / 4.0f, 0.01f);
    }
}

} // namespace
} // namespace Tarnwick::Engine
