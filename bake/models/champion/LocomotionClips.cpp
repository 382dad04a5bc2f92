/*
 * Builds his movement clips: idling, running, flying, being knocked about and dancing. Base poses
 * such as `Breathing`, `Swoop` and `Tossed` come back as puppets, and a clip lays its own movement
 * on top, because puppet calls add up instead of replacing one another. Loops are given a function
 * from phase to pose, while keyed clips list poses at set times. Those functions hold their own
 * copy of the puppet, but the copy only points at the skeleton and bones, which must outlive it.
 */
#include "bake/models/champion/ZarnClips.h"

namespace Tarnwick::Bake {

namespace {

/// A bump from 0 up to 1 and back, between two phases.
float Swell(float phase, float from, float to) {
    // Clamping keeps the result at 0 outside the two phases, where a wave left to run would rise
    // again. `from` and `to` must differ, or the share divides by zero.
    return Square(Wave(0.5f * glm::clamp((phase - from) / (to - from), 0.0f, 1.0f)));
}

Puppet Breathing(const Puppet& zarn, float phase) {
    const float breath = Wave(phase);
    // As sculpted, the mantle would be edge on to the play camera. It hangs steeper at rest, and flies flatter in a
    // run.
    const Pose hanging = Pose().Turn(zarn.Bones().Forewing[0], {-19, 0, 5}).Turn(zarn.Bones().Hindwing[0], {-8, 0, 3});
    // The chest trails the hips by a tenth of a phase and the head by two tenths, so a breath
    // climbs the body. Neither wrist is set here: `Staff` and `Hand` turn a position into an
    // offset from rest, and a caller's own call would add a second offset to the first.
    return zarn.BothSides(hanging)
        .Hips({0.015, 0.008f * breath - 0.02f, 0}, {0, 6, -2})
        .Chest({-2 * Wave(phase - 0.1f), -4, 3})
        .Head({2 * Wave(phase - 0.2f), 0, 0})
        .With(Pose().Place(zarn.Bones().Legs.Right, {0.02, 0, -0.03}, {0, 14, 0}))
        .With(Pose().Place(zarn.Bones().Legs.Left, {-0.05, 0, 0.08}, {0, -20, 0}))
        .With(Pose().Turn(zarn.Bones().Lantern, {4 * breath, 0, 5 * Wave(phase + 0.3f)}))
        .With(Pose().Turn(zarn.Bones().Charm, {3 * Wave(phase + 0.4f), 0, 4 * breath}))
        .Flutter(4, phase)
        .Hound({0, 0, 0.3}, {0, 10, 0})
        .Curl(15)
        .Slither(8, phase)
        .Muzzle({2 * breath, 0, 0}, 4 + 3 * Wave(phase * 2));
}

/// He looks down at the hound, and it up at him; then he shakes out his mantle.
Clip Idle(const Puppet& zarn) {
    // Every swell below starts after 0 and ends before 1, so all of them are flat where the loop
    // wraps.
    return Loop("Idle_Loop", 6, [zarn](float phase) -> Pose {
        // The smooth step is full once the swell reaches 0.6, so the look is held for a while
        // instead of only touched at its peak. The hound's answer starts 0.06 of the loop later.
        const float glance = SmoothStep(0.0f, 0.6f, Swell(phase, 0.3, 0.68));
        const float answer = SmoothStep(0.0f, 0.6f, Swell(phase, 0.36, 0.74));
        const float shake = Swell(phase, 0.76, 0.98);
        // Three whole breaths fit the loop; 2.5 would leave its last pose apart from its first.
        // The two blinks never overlap, so the eyes close no further than 0.1.
        return Breathing(zarn, phase * 3)
            .Head(Vec3(12, -32, 6) * glance)
            .Chest({0, -8 * glance, 0})
            .Eyes(1 - 0.9f * (Swell(phase, 0.14, 0.18) + Swell(phase, 0.62, 0.66)))
            .Staff({0.43, 0.95, 0.16}, {2, 0, -5})
            .Hand(Lerp(Vec3(-0.33, 0.8, 0.08), Vec3(-0.52, 0.98, 0.1), glance), {10, 0, 0})
            .Wings(16 * shake, 8 * shake)
            .Flutter(9 * shake, phase * 18)
            .Muzzle(Vec3(-20, 34, -12) * answer);
    });
}

Clip Guard(const Puppet& zarn) {
    // On top of `Breathing` the hips' yaw comes to 6 - 22 = -16, and the head's 22 turns the face
    // back against it. The negative `Rear` crouches the hound.
    return Loop("Idle_Hold", 1.6, [zarn](float phase) -> Pose {
        return Breathing(zarn, phase)
            .Hips({0, -0.09, 0}, {8, -22, 0})
            .Head({-6, 22, 0})
            .Staff({0.34, 1.02, 0.26}, {26, -20, 0})
            .Hand({-0.42, 1.12, 0.2}, {-30, 0, 0})
            .Wings(16, 8)
            .Rear(-0.6)
            .Muzzle({}, 12);
    });
}

/// `haste` is 0 for a walk and 1 for a run.
Clip Run(std::string name, const Puppet& zarn, const Gait& gait, float haste) {
    // A haste above 1 simply carries on along the same lines: the lean is 3 at 0, 17 at 1, and 3 +
    // 14 * 1.7 = 26.8 for the fastest gait.
    const Carriage carriage{.Crouch = 0.02f + 0.04f * haste,
                            .Bounce = 0.015f + 0.025f * haste,
                            .Lean = 3 + 14 * haste,
                            .Waddle = 3,
                            .Twist = 9,
                            .ArmSwing = {8, 16 + 26 * haste}};
    // Two things stop growing with haste: the wings' lift ends at 26, and the paws swing at half
    // strength in a walk and in full from a haste of 0.5. The head bends back 20 of the 24 degrees
    // that each unit of haste puts on the neck, so the muzzle stays near level.
    return Running(std::move(name), zarn.Bones(), gait, carriage).Plus([zarn, haste](float phase) -> Pose {
        const HoundBones& hound = zarn.Bones().Hound;
        const float bound = Wave(phase + 0.1f);
        const Pose paw = Pose()
                             .Turn(hound.Foreleg[0], {-12 - 46 * Wave(phase + 0.05f), 0, 0})
                             .Turn(hound.Foreleg[1], {34 + 36 * Wave(phase + 0.3f), 0, 0});
        // Carried at a slant, so that its foot clears the turf however low the stride takes his hand.
        return zarn.Staff({0.42, 0.98, 0.14}, {8 + 17 * haste + 3 * Wave(phase * 2), 0, -8})
            .Hand({-0.36, 0.92, 0.08})
            .Wings(12 * haste, 26 * std::min(haste, 1.0f))
            .Flutter(4 + 7 * haste, phase * 2)
            .With(Pose().Turn(zarn.Bones().Lantern, {20 * haste, 0, 0}).Turn(zarn.Bones().Charm, {-24 * haste, 0, 0}))
            .Hound({-0.1, 0.05f + 0.05f * bound, 0.06f * Wave(phase - 0.15f)}, {-5 - 6 * bound, -6, 0})
            .With(Pose()
                      .Turn(hound.Spine[2], {5 + 6 * bound, 0, 0})
                      .Turn(hound.Neck, {8 + 24 * haste + 6 * bound, 0, 0})
                      .Turn(hound.Head, {-4 - 20 * haste, 0, 0}))
            .BothSides(paw * std::min(0.5f + haste, 1.0f))
            .Curl(-3)
            .Slither(13, phase)
            .Muzzle({}, 14 + 6 * bound);
    });
}

/// Flat out on the air, staff first, with the hound streaming after.
Puppet Swoop(const Puppet& zarn, float pitch) {
    // The head takes back 0.55 of the pitch, which is 39.6 degrees of 72, so that he still looks
    // where he is going. The wings are left to the caller.
    return zarn.Fly({0, 0.1, 0}, {pitch, 0, 0})
        .Chest({-10, 0, 0})
        .Head({-0.55f * pitch, 0, 0})
        .Dangle()
        .Staff({0.36, 1.16, 0.26}, {6, 0, -6})
        .Hand({-0.42, 0.88, -0.16})
        .With(Pose().Turn(zarn.Bones().Lantern, {55, 0, 0}).Turn(zarn.Bones().Charm, {-55, 0, 0}))
        .Hound({0, 0.1, -0.25})
        .Rear(-1)
        .Curl(-4)
        .Muzzle({}, 26);
}

// Thrown backwards with wide eyes and spread limbs. The start and the loop of the knock-up both
// build on this pose, so a change here moves both.
Puppet Tossed(const Puppet& zarn) {
    return zarn.Fly({0, 0.1, 0}, {-34, 0, 8})
        .Chest({-12, 0, 0})
        .Head({14, 0, 0})
        .Eyes(1.25)
        .Staff({0.55, 1.3, 0.1}, {10, 0, -35})
        .Hand({-0.55, 1.36, 0.12})
        .RightFoot({0.1, 0.16, 0.16}, 30)
        .LeftFoot({-0.08, 0.3, 0.05}, 40)
        .Wings(38, 22)
        .Rear(0.5)
        .Muzzle({-10, 25, 0}, 25);
}

Clip Stunned(const Puppet& zarn) {
    // This is added to what `Reeling` gives. The melt stays between 0.19 and 0.31, so the hound
    // sags but keeps its shape.
    return Reeling("Stunned", {zarn.Bones().Hips, zarn.Bones().Head, 1.8}).Plus([zarn](float phase) -> Pose {
        // He leans on the staff, its foot on the ground.
        return zarn.Eyes(0.4)
            .Staff({0.4, 0.98, 0.22}, {14 + 6 * Wave(phase), 0, -16})
            .Hand({-0.3, 1.42, 0.16}, {-40, 0, 0})
            .Wings(-12, -6)
            .Melt(0.25f + 0.06f * Wave(phase))
            .Muzzle({14 + 10 * Wave(phase), 0, 18 * Wave(phase + 0.25f)}, 20);
    });
}

/// A side-step with a shimmy of the wings, while the hound sits up and sways.
Clip Dance(const Puppet& zarn) {
    return Loop("Dance_Base", 2, [zarn](float phase) -> Pose {
        // Each foot's lift is cut off at 0, so only one foot is up at a time, and both are down as
        // `side` crosses 0. The hips go right while the left foot is raised, which keeps his
        // weight over the planted one.
        const float side = Wave(phase * 2);
        const float beat = Wave(phase * 4 + 0.25f);
        return zarn.Hips({0.1f * side, -0.07f - 0.04f * beat, 0}, {0, 22 * Wave(phase), 9 * side})
            .Chest({0, 0, -14 * side})
            .Head({7 * beat, 0, 12 * Wave(phase * 2 - 0.1f)})
            .Eyes(0.6)
            .RightFoot({0.07, 0.17f * std::max(-side, 0.0f), 0}, 30 * std::max(-side, 0.0f))
            .LeftFoot({-0.07, 0.17f * std::max(side, 0.0f), 0}, 30 * std::max(side, 0.0f))
            .Staff({0.46, 1.16f + 0.12f * side, 0.18}, {0, 0, -14 - 14 * side})
            .Hand({-0.48, 1.22f - 0.22f * side, 0.16}, {-30 * beat, 0, 0})
            .Wings(26 + 14 * beat, 10)
            .Flutter(10, phase * 8)
            .Hound({-0.12, 0.09, 0.1})
            .Rear(0.7f - 0.12f * beat)
            .Muzzle({8 * beat, 0, 24 * side}, 16)
            .Slither(20, phase * 2);
    });
}

} // namespace

std::vector<Clip> LocomotionClips(const Puppet& zarn) {
    // The game runs at 8 m/s with the model enlarged by 1.1 and the clip played 1.3 times as fast.
    constexpr Gait Walk{.Speed = 1.8, .Seconds = 0.8, .Contact = 0.45, .Lift = 0.12};
    // 8 / (1.1 * 1.3) is about 5.6, so this speed has to change with any of those three numbers or
    // the feet will slide.
    constexpr Gait Lope{.Speed = 5.6, .Seconds = 0.62, .Contact = 0.21, .Lift = 0.3, .ToeDip = 55};
    constexpr Gait Sprint{.Speed = 7.4, .Seconds = 0.56, .Contact = 0.18, .Lift = 0.36, .ToeDip = 60};
    const auto dive = [zarn](float phase) -> Pose {
        return Swoop(zarn, 72)
            .Fly({}, {0, 0, 4 * Wave(phase)})
            .Wings(30, -12)
            .Flutter(15, phase * 2)
            .Slither(12, phase * 2);
    };
    // The body rises a fifth of a phase after the wings, as if their beat carried it.
    const auto leap = [zarn](float phase) -> Pose {
        return Swoop(zarn, 28)
            .Fly({0, 0.04f * Wave(phase - 0.2f), 0})
            .Wings(52, 8)
            .Flutter(24, phase)
            .Slither(12, phase);
    };
    const auto flail = [zarn](float phase) -> Pose {
        const ZarnBones& bones = zarn.Bones();
        // Height and reach are a quarter of a phase apart, so a foot goes round an oval instead of
        // along a line, and the left foot takes the opposite point. The arms are moved directly,
        // since `Staff` and `Hand` would take off the wrist's rest position a second time.
        const Vec3 pedal(0, 0.08f * Wave(phase), 0.12f * Wave(phase + 0.25f));
        return Tossed(zarn)
            .RightFoot(pedal)
            .LeftFoot(-pedal)
            .With(Pose().Move(bones.Arms.Left.End, pedal).Move(bones.Arms.Right.End, pedal * -0.5f))
            .Flutter(16, phase * 2)
            .Slither(16, phase);
    };
    // `KnockUp_Start` ends on `flail(0)`, the pose in which its loop begins, so there is no jump
    // between them. Its middle key adds -40 to the 38 of spread in `Tossed`, which leaves the
    // wings almost shut at -2.
    return {
        Idle(zarn),
        Guard(zarn),
        Run("Run_Slow", zarn, Walk, 0),
        Run("Run_Base", zarn, Lope, 1),
        Run("Run_Haste", zarn, Sprint, 1.7),
        Keyed("Run_Haste_Start",
              {{0, zarn.Hips({0, -0.16, 0}, {22, 0, 0}).Staff({0.42, 1.06, 0.18}, {36, 0, -8}).Wings(34, 10)},
               {0.08, Swoop(zarn, 58).Wings(-14, 12), Timing::Decelerate},
               {0.27, Swoop(zarn, 50).Wings(4, 14)},
               {0.45, Swoop(zarn, 18).Wings(36, 20)}}),
        Loop("Spell4_Dash", 0.6, dive),
        Loop("Paxwarden", 0.4, leap),
        Keyed("KnockUp_Start", {{0, zarn.Hips({0, -0.1, 0}).Chest({22, 0, 0}).Eyes(0.2)},
                                {0.16, Tossed(zarn).Fly({0, 0.08, 0}, {-14, 0, 0}).Wings(-40, 0), Timing::Decelerate},
                                {0.42, flail(0)}}),
        Loop("KnockUp_Loop", 0.6, flail),
        Stunned(zarn),
        Dance(zarn),
    };
}

} // namespace Tarnwick::Bake
