/*
 * Keys the champion's one-shot clips as short lists of poses, with times in seconds of the clip.
 * Each pose is a chain of calls that starts from the same const puppet, or from a helper's
 * variation on it, so one clip's changes cannot leak into the next. Cast, Skip and Crouch carry
 * what several clips share: the timing of a shot, airborne legs and bent ones. ActionClips gathers
 * the set, while RecallWinddown stands apart because it needs the finished recall clip to start
 * from.
 */
#include "bake/models/champion/ZarnClips.h"

namespace Tarnwick::Bake {

namespace {

/// When the game lets a bolt or a spell go, in the clips' own seconds.
constexpr float BoltRelease = 0.145f;
constexpr float SpellRelease = 0.16f;

/// Draws back, strikes as the shot leaves, holds the strike for as long as the game shows it, and recovers.
Clip Cast(std::string name, float release, const Pose& coil, const Pose& strike) {
    // The times follow the release, so that the strike pose falls exactly on it. For a bolt at
    // 0.145 the coil is at 0.0725, the strike at 0.145, an overshoot of 8% at 0.205, and the clip
    // ends at 0.545. It opens 40% into the coil, as there is too little time to start from rest.
    return Keyed(std::move(name), {{0, coil * 0.4f},
                                   {release * 0.5f, coil, Timing::Decelerate},
                                   {release, strike, Timing::Accelerate},
                                   {release + 0.06f, strike * 1.08f, Timing::Decelerate},
                                   {release + 0.19f, strike * 0.85f},
                                   {release + 0.4f, Pose()}});
}

/// He shoots on the move as often as not, so he does it from a skip, which suits both.
Puppet Skip(const Puppet& zarn, bool leadsRight) {
    // The leading foot is raised a little higher and pitched 20 degrees, the trailing one 60.
    // `leadsRight` swaps both the places and the angles, so the two must be changed together.
    const Vec3 ahead(0, 0.14, 0.2);
    const Vec3 behind(0, 0.12, -0.32);
    return zarn.Fly({0, 0.05, 0})
        .RightFoot(leadsRight ? ahead : behind, leadsRight ? 20 : 60)
        .LeftFoot(leadsRight ? behind : ahead, leadsRight ? 60 : 20);
}

Puppet Crouch(const Puppet& zarn, float depth) {
    return zarn.Hips({0, -depth, -0.15f * depth}, {60 * depth, 0, 0})
        .Head({-45 * depth, 0, 0})
        .With(Pose().Move(zarn.Bones().Arms.Right.End, {0, 0.6f * depth, 0}))
        .RightFoot({0.1, 0, -0.1})
        .LeftFoot({-0.1, 0, 0.12})
        .Wings(0, 30 * depth);
}

// In each bolt the hips twist one way in the coil and the other in the strike, and the head turns
// against them to stay on the target. In the first, the hips go from 24 to -30 and the head from
// -20 to 26.
std::vector<Clip> Bolts(const Puppet& zarn) {
    // The hound's small lunge, shared by the two ordinary bolts. The crit starts from `zarn`
    // instead and sends it further, 0.4 against 0.16.
    const Puppet snap = zarn.Hound({0, 0, 0.16}).Muzzle({10, 0, 0}, 30);
    return {
        // A flick of the lantern, a throw from the open hand, then both arms and the whole back.
        Cast("Attack1_Start", BoltRelease,
             zarn.Hips({0, -0.04, -0.04}, {-4, 24, 0}).Head({0, -20, 0}).Staff({0.44, 1.14, 0}, {-26, 0, -14}),
             Skip(snap, true)
                 .Hips({0, -0.04, 0.08}, {12, -30, 0})
                 .Head({-8, 26, 0})
                 .Staff({0.36, 1.06, 0.36}, {62, -14, 0})
                 .Hand({-0.44, 0.98, -0.14})
                 .Wings(20, 18)
                 .Flare(1.3)),
        Cast("Attack2_Start", BoltRelease,
             zarn.Hips({0, -0.04, -0.04}, {-4, -28, 0}).Head({0, 24, 0}).Hand({-0.44, 1.3, -0.12}),
             Skip(snap, false)
                 .Hips({0, -0.04, 0.08}, {12, 36, 0})
                 .Head({-8, -32, 0})
                 .Hand({-0.4, 1.2, 0.42}, {-40, 0, 0})
                 .Staff({0.46, 1.02, 0}, {-14, 20, -22})
                 .Wings(20, 18)),
        Cast("Crit_Start", BoltRelease,
             zarn.Fly({0, 0.14, 0})
                 .Dangle()
                 .Chest({-16, 14, 0})
                 .Staff({0.4, 1.44, 0.1}, {-42, 0, -8})
                 .Hand({-0.4, 1.36, 0.14})
                 .Wings(50, 0)
                 .Rear(0.5),
             Skip(zarn, true)
                 .Hips({0, -0.1, 0.12}, {24, -20, 0})
                 .Head({-20, 18, 0})
                 .Staff({0.26, 1.12, 0.42}, {78, -8, 0})
                 .Hand({-0.52, 1.1, -0.14})
                 .Wings(36, 30)
                 .Flare(1.5)
                 .Hound({0, 0, 0.4})
                 .Muzzle({8, 0, 0}, 40)),
    };
}

/// One whole turn with the staff at arm's length.
Clip Cleave(const Puppet& zarn) {
    // The pose held through the spin. The keys below differ from it by their flight and turn
    // alone.
    const Puppet reaping = zarn.Hips({0, -0.08, 0}, {10, 0, 0})
                               .Dangle(0.8)
                               .Staff({0.6, 1.1, 0.12}, {10, 0, -78})
                               .Hand({-0.6, 1.14, -0.05})
                               .Wings(44, 34)
                               .Flare(1.35)
                               .Hound({-0.15, 0, 0.4})
                               .Rear(-0.7)
                               .Muzzle({}, 38);
    // The angles run on past a whole turn and are not wrapped. He winds up 50 degrees, sweeps 422
    // down to -372, which is 12 too far, and settles at -360. That looks the same as 0, but a last
    // key of 0 would spin him all the way back.
    return Keyed("Attack_Passive", {{0, reaping.Fly({}, {0, 50, 0})},
                                    {0.13, reaping.Fly({0, 0.1, 0}, {0, -130, 0}), Timing::Linear},
                                    {0.32, reaping.Fly({0, 0.03, 0}, {0, -372, 0}), Timing::Decelerate},
                                    {0.55, zarn.Fly({}, {0, -360, 0})}});
}

std::vector<Clip> Spells(const Puppet& zarn) {
    // The coil for both forms of the first spell. The hips are turned 42 degrees here and -44 in
    // the strike, so the sweep gets its reach from the body as well as from the staff.
    const Puppet drawn = zarn.Hips({0, -0.08, -0.06}, {0, 42, 0})
                             .Head({0, -36, 0})
                             .Staff({0.52, 1.02, -0.08}, {-20, 30, -58})
                             .Hand({-0.1, 1.14, 0.3})
                             .Rear(-0.6);
    const Puppet swept = zarn.Hips({0, -0.09, 0.1}, {14, -44, 0})
                             .Head({-10, 38, 0})
                             .Staff({0.36, 1.1, 0.4}, {80, -22, 0})
                             .Hand({-0.56, 1.16, -0.1})
                             .Wings(34, 22)
                             .Flare(1.5)
                             .Hound({0.05, 0, 0.5})
                             .Muzzle({6, 0, 0}, 42);

    // Closed up tight, so that the opening has the furthest to go. Both wards have it as their
    // first frame.
    const Puppet wrapped =
        Crouch(zarn, 0.16).Staff({0.2, 1.04, 0.3}, {10, 0, 6}).Hand({-0.06, 1.1, 0.26}).Wings(-16, 0);
    // Leaves the legs alone, because the two wards differ there: one lets them dangle and the
    // other skips.
    const Puppet burst = zarn.Fly({0, 0.2, 0})
                             .Chest({-14, 0, 0})
                             .Staff({0.6, 1.3, 0.06}, {0, 0, -28})
                             .Hand({-0.6, 1.34, 0.04}, {-30, 0, 0})
                             .Wings(66, 14)
                             .Eyes(1.2)
                             .Flare(1.5)
                             .Rear(0.7)
                             .Muzzle({-30, 0, 0}, 34);
    // The blast is at the first frame: there is no time to draw back.
    const auto ward = [&](std::string name, const Pose& open) {
        // Cast would put its strike at the release, so this has its own keys: open by 0.1 with an
        // overshoot, still nine tenths open at 0.32, and at rest by 0.55.
        return Keyed(std::move(name),
                     {{0, wrapped}, {0.1, open, Timing::Overshoot}, {0.32, open * 0.9f}, {0.55, Pose()}});
    };

    // Standing and moving forms of a spell share the same arms and release. For the first spell
    // the standing form places its feet by hand, and the running form leaves them to Skip.
    return {
        Cast("Spell1_Base", SpellRelease, drawn, swept.RightFoot({0, 0, 0.32}).LeftFoot({-0.04, 0, -0.16})),
        Cast("Spell1_Run", SpellRelease, Skip(drawn, false), Skip(swept, true).Wings(0, 14)),
        ward("Spell2_BASE", burst.Dangle()),
        ward("Spell2_Moving", Skip(burst, false).Fly({}, {18, 0, 0}).Wings(0, 14)),
        // He lifts the lantern high, and calls the ground up with his other hand.
        Cast("Spell3_0", SpellRelease, Crouch(zarn, 0.18).Hand({-0.34, 0.8, 0.24}).Rear(0.6),
             Skip(zarn, false)
                 .Hips({}, {-4, 22, 0})
                 .Head({0, -18, 0})
                 .Staff({0.46, 1.44, 0.12}, {12, 0, -12})
                 .Hand({-0.4, 1.42, 0.36}, {-50, 0, 0})
                 .Wings(42, 8)
                 .Flare(1.5)
                 .Hound({0, 0, 0.25})
                 .Rear(-1)
                 .Muzzle({}, 28)),
        Cast("Spell4_Cast", SpellRelease,
             zarn.Fly({0, 0.22, -0.08}, {-14, 20, 0})
                 .Dangle()
                 .Staff({0.46, 1.42, -0.08}, {40, -20, 0})
                 .Hand({-0.34, 1.3, 0.38})
                 .Wings(70, 0)
                 .Rear(1),
             Skip(zarn, true)
                 .Fly({0, 0.1, 0.14}, {26, -20, 0})
                 .Head({-20, 18, 0})
                 .Staff({0.3, 1.28, 0.42}, {60, 14, 0})
                 .Hand({-0.5, 1, -0.2})
                 .Wings(52, 26)
                 .Flare(1.8)
                 .Hound({0, 0, 0.5})
                 .Rear(0.3)
                 .Muzzle({}, 44)),
    };
}

/// The staff comes down like a pile-driver.
Clip Landing(const Puppet& zarn) {
    // The clip begins here, already in the air. There is no draw-back to key, only the 0.07 s fall
    // to the blow.
    const Puppet above = zarn.Fly({0, 0.4, 0}, {20, 0, 0}).Dangle().Staff({0.36, 1.5, 0.2}, {}).Wings(70, 20).Rear(1);
    // More than twice as deep as any other crouch in these clips except the 0.18 ones, and exactly
    // twice those. The hips pitch 21.6 degrees at this depth.
    const Puppet struck = Crouch(zarn, 0.36)
                              .Staff({0.34, 1.16, 0.36}, {8, 0, -6})
                              .Hand({-0.56, 1.06, 0.1})
                              .Wings(52, 20)
                              .Flare(1.7)
                              .Hound({-0.2, 0, 0.35})
                              .Rear(-1)
                              .Muzzle({}, 40);
    // After the blow he stays low for a quarter of a second, giving slightly at the hips, before
    // he stands up.
    return Keyed("Spell4_Attack", {{0, above},
                                   {0.07, struck, Timing::Accelerate},
                                   {0.32, struck.Hips({0, 0.05, 0}).Wings(-20, 0), Timing::Decelerate},
                                   {0.6, Pose()}});
}

/// He wells up out of the hound's puddle, spinning, and opens like a moth from its case.
Clip Spawn(const Puppet& zarn) {
    const Bone figure = zarn.Bones().Figure;
    // The eyes are out in the cocoon. The open pose does not mention them, so they light up as he
    // unfolds.
    const Puppet cocoon =
        zarn.Staff({0.24, 1.04, 0.24}, {}).Hand({-0.04, 1.12, 0.22}).Head({30, 0, 0}).Wings(-22, -8).Eyes(0);
    const Puppet open = zarn.Fly({0, 0.32, 0})
                            .Dangle()
                            .Chest({-10, 0, 0})
                            .Staff({0.56, 1.28, 0.1}, {0, 0, -18})
                            .Hand({-0.58, 1.26, 0.06})
                            .Wings(64, 10)
                            .Flare(1.5)
                            .Rear(0.8)
                            .Muzzle({-30, 0, 0}, 30);
    // The turn runs down from 300 degrees to 50 by 0.26 and to nothing by 0.44, so he comes out of
    // the spin facing ahead. The scale of a tenth is on the first key alone, which makes him grow
    // to full size by the second, while the melting fades from 1 to 0.4 and then to none.
    return Keyed("Spawn", {{0, cocoon.Fly({0, -0.72, 0}, {0, 300, 0}).With(Pose().Scale(figure, Vec3(0.1f))).Melt(1)},
                           {0.26, cocoon.Fly({0, 0.24, 0}, {0, 50, 0}).Dangle(0.5).Melt(0.4), Timing::Linear},
                           {0.44, open, Timing::Decelerate},
                           {0.66, Crouch(zarn, 0.12).Wings(22, 0), Timing::Accelerate},
                           {0.9, Pose()}});
}

/// He reels, sinks to his knees on the staff, and falls with the mantle over him. The hound howls and runs out.
Clip Death(const Puppet& zarn) {
    // The eyes carry the death from pose to pose: they flare to 1.3 here, sink to 0.4 on his knees
    // and are out once he has fallen.
    const Puppet hit = zarn.Hips({0, -0.02, -0.12}, {-16, 0, 6})
                           .Chest({-16, 0, 0})
                           .Head({-18, 0, 0})
                           .Eyes(1.3)
                           .Staff({0.56, 1.2, 0.08}, {-10, 0, -26})
                           .Hand({-0.54, 1.3, 0.1})
                           .Wings(52, 0)
                           .Rear(0.4);
    // The feet go back and pitch 80 degrees as the hips drop 0.4, which brings the knees down
    // under him. The muzzle points up at 62 degrees for the howl.
    const Puppet kneeling = zarn.Hips({0, -0.4, -0.04}, {12, 0, 0})
                                .Chest({12, 0, 0})
                                .Head({28, 0, 8})
                                .Eyes(0.4)
                                .RightFoot({0, 0.06, -0.34}, 80)
                                .LeftFoot({0, 0.06, -0.3}, 80)
                                .Staff({0.38, 1.34, 0.3}, {6, 0, -8})
                                .Hand({-0.28, 0.82, 0.14})
                                .Wings(-6, 10)
                                .Flare(0.85)
                                .Rear(0.6)
                                .Muzzle({-62, 0, 0}, 30);
    // Tipped 84 degrees forward as a whole, with the head turned 62 to one side so that he does
    // not lie on his face.
    const Puppet fallen = zarn.Fly({0, -0.6, 0.25}, {84, 0, 0})
                              .Head({-4, 62, 0})
                              .Eyes(0)
                              .RightFoot({0.08, 0.06, 0.02}, 70)
                              .LeftFoot({-0.1, 0.16, 0}, 70)
                              .Staff({0.52, 1.3, 0.08}, {0, 0, -24})
                              .Hand({-0.46, 1.44, 0.12})
                              .With(Pose().Turn(zarn.Bones().Lantern, {0, 0, 80}))
                              .Flare(0.7)
                              .Hound({-0.25, 0, 0});
    // The last three keys share the fallen pose and change what lies over it. The wings' second
    // angle goes from 36 through 10 to -28 as the mantle settles, and the melting rises from 0.2
    // to 1. The key at 1.24 adds 0.04 of lift, a small bounce after the impact. The final frame is
    // held, so nothing brings him back to rest.
    return Keyed("Death",
                 {{0, Pose()},
                  {0.14, hit, Timing::Decelerate},
                  {0.55, kneeling},
                  {0.8, kneeling.Chest({8, 0, 4})},
                  {1.12, fallen.Wings(34, 36).Melt(0.2), Timing::Accelerate},
                  {1.24, fallen.Fly({0, 0.04, 0}).Wings(34, 10).Melt(0.4), Timing::Decelerate},
                  {1.9, fallen.Wings(24, -28).Melt(1)}},
                 ClipWrap::Hold);
}

} // namespace

// Thirteen clips: three bolts, six spell casts and wards, then the four that are made one at a
// time.
std::vector<Clip> ActionClips(const Puppet& zarn) {
    std::vector<Clip> clips = Bolts(zarn);
    std::ranges::move(Spells(zarn), std::back_inserter(clips));
    clips.insert(clips.end(), {Cleave(zarn), Landing(zarn), Spawn(zarn), Death(zarn)});
    return clips;
}

Clip RecallWinddown(const Puppet& zarn, const Clip& recall) {
    // Whole turns are forgotten, or he would unwind them on the way down.
    Pose last = recall.PoseAt(1);
    // The figure and the root of the hound's spine are handled separately, as each may have made
    // its own number of turns.
    for (const Bone bone : {zarn.Bones().Figure, zarn.Bones().Hound.Spine[0]}) {
        // Takes off the nearest number of whole turns, which leaves at most half a turn either
        // way. 740 degrees rounds to two turns and leaves 20; 200 rounds to one and leaves -160,
        // the shorter way home.
        last.Turn(bone, {0, -360 * std::round(last[bone].Turn.y / 360), 0});
    }
    // The first key is the recall's own last pose, less the whole turns, so the change of clip
    // does not show.
    return Keyed("Recall_Winddown",
                 {{0, last}, {0.18, Crouch(zarn, 0.18).Wings(30, 0).Rear(-0.5), Timing::Accelerate}, {0.52, Pose()}});
}

} // namespace Tarnwick::Bake
