// The Infernal Dragon is a furnace that walks: a hide of black basalt, a ridge of six-sided columns that burn like
// chimneys, and a fire behind the grate of its chest. Too heavy to fly, it uses its pleated wings as bellows.

#include "bake/models/Boss.h"

#include <array>

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Basalt = Matte(0x342C48).To(0x70688C);
constexpr Pigment Slate = Matte(0x201C30).To(0x484060);
constexpr Pigment Pleat = Glowing(0x981420, 0.2).To(0xF04818);
constexpr Pigment BrightPleat = Glowing(0xE04018, 0.35).To(0xFFB030);
constexpr Pigment Horn = Matte(0x8C6858).To(0xFFECC8);
constexpr Pigment Fire = Glowing(0xFF5410).To(0xFFC840);

// Feeds both the run clip's gait and the RunSpeed handed to WriteEnemy, so the stride and the
// declared speed change together.
constexpr float Speed = 4.5;

/// One of the burning columns of the ridge.
struct Chimney {
    Vec3 Foot;
    // Vertical rise, not the length along the column: Top() adds a lean to it.
    float Height;
    float Radius;

    // Leans the column outwards by 0.35 of its own sideways offset and backwards by a fifth of its
    // height. A foot at {0.27, 2, -0.25} with height 0.75 ends near {0.36, 2.75, -0.4}, while a
    // foot at x 0 leans only backwards.
    Vec3 Top() const { return Foot + Vec3(Foot.x * 0.35f, Height, -0.2f * Height); }
};

// The order is shared: entry n belongs to seat n in Rig and to bones.Flames[n] in SculptRidge, so
// adding, dropping or moving an entry means changing the seat list with it.
constexpr std::array<Chimney, 7> Chimneys{{
    {{0, 2.1, 0.15}, 0.95, 0.26},
    {{0.27, 2, -0.25}, 0.75, 0.22},
    {{-0.25, 2, -0.35}, 0.9, 0.23},
    {{0.05, 1.8, -0.8}, 0.8, 0.24},
    {{-0.08, 1.7, -1.3}, 0.6, 0.2},
    {{0, 1.35, -1.9}, 0.55, 0.17},
    {{0, 1.05, -2.5}, 0.45, 0.14},
}};

// Handles filled once by Rig, so that sculpting and animation need not look bones up by name.
// Flames runs parallel to Chimneys.
struct Bones {
    Bone Chest, Hips, Head, Jaw;
    std::vector<Bone> Neck, Tail, Flames;
    Pair<Bone> Wings, Pinions;
    Pair<Limb> Fore, Hind;
};

// Parents are added before their children, because each Add needs the parent's handle. Positions
// are in the same model space the shapes are sculpted in, which is why the sculpting functions can
// read a pivot and build straight onto it.
Bones Rig(Skeleton& rig) {
    Bones bones;
    bones.Chest = rig.Add("Chest", Skeleton::Root, {0, 1.5, 0.1});
    bones.Hips = rig.Add("Hips", bones.Chest, {0, 1.4, -0.7});
    bones.Neck = rig.AddChain("Neck", bones.Chest, {{0, 1.8, 0.75}, {0, 2.25, 1.15}, {0, 2.7, 1.4}});
    // Sits exactly on the last point of the neck chain, so the skull turns where the neck ends.
    bones.Head = rig.Add("Head", bones.Neck[1], {0, 2.7, 1.4});
    bones.Jaw = rig.Add("Jaw", bones.Head, {0, 2.55, 1.55});
    bones.Tail = rig.AddChain("Tail", bones.Hips, {{0, 1.3, -1.5}, {0, 1, -2.2}, {0, 0.8, -2.9}, {0, 0.95, -3.6}}, 0.3);
    bones.Wings = rig.AddPair("Wing", bones.Chest, {0.6, 2.1, 0.2});
    bones.Pinions = rig.AddPair("Pinion", bones.Wings.Right, {1.8, 3.3, 0.75});
    bones.Fore = rig.AddLegs("Fore", bones.Chest, {0.8, 1.5, 0.55}, {1.22, 0.85, 0.2}, {1.15, 0.22, 0.75});
    bones.Hind = rig.AddLegs("Hind", bones.Hips, {0.65, 1.35, -1.1}, {1.08, 0.85, -0.62}, {1.05, 0.22, -1.2});
    // Gives each flame the body part its column stands on: three on the chest, two on the hips,
    // one on each of the first two tail bones. The count must equal that of Chimneys. One seat
    // more makes at() throw, and one fewer leaves SculptRidge indexing past the end of Flames.
    for (const Bone seat :
         {bones.Chest, bones.Chest, bones.Chest, bones.Hips, bones.Hips, bones.Tail[0], bones.Tail[1]}) {
        // Read before the push, so it is the index the new flame will get: 0 to 6, matching
        // Chimneys.
        const std::size_t index = bones.Flames.size();
        // The pivot is the mouth of the column, so scaling the bone makes the fire grow out of the
        // opening and not out of the foot.
        bones.Flames.push_back(rig.Add("Flame" + std::to_string(index), seat, Chimneys.at(index).Top()));
    }
    return bones;
}

void SculptHead(Sculpture& model, const Bones& bones) {
    // Blend is set twice along the chain: the wide 0.14 melts skull and snout together, then 0.06
    // keeps the beak at the tip crisper. Moving an Add across a Blend changes how it joins.
    Piece& head = model.Add("Head", Basalt, bones.Head)
                      .Faceted(0.6)
                      .Detail(1.7)
                      .Blend(0.14)
                      .Add(Egg({0, 2.86, 1.62}, {0.6, 0.44, 0.58}))
                      .Add(Block({0, 2.74, 2.3}, {0.35, 0.17, 0.48}, 0.12))
                      .Blend(0.06)
                      .Add(Taper({0, 2.8, 2.6}, 0.2, {0, 2.56, 2.98}, 0.03))
                      .Paint(Fire, Taper({0.17, 2.88, 2.68}, 0.04, {0.29, 2.92, 2.42}, 0.07).Mirrored());
    PaintEyes(head, {{0.33, 3.05, 2.02}, 0.33, {-30, 32, 0}, Glowing(0xFFE850)});
    model.AddPair("Brow", Slate, bones.Head)
        .Faceted()
        .Add(Thorn({0.14, 3.17, 1.98}, {0.42, 3.34, 1.85}, {0.74, 3.42, 1.5}, 0.1));
    model.Add("Horns", Horn, bones.Head)
        .Faceted(0.5)
        .AddBoth(Tube({{{0.3, 3.12, 1.45}, 0.2},
                       {{0.58, 3.36, 1.05}, 0.17},
                       {{0.62, 3.55, 0.65}, 0.11},
                       {{0.45, 3.9, 0.5}, 0.02}}))
        .AddBoth(Thorn({0.5, 2.8, 1.45}, {0.85, 2.8, 1.3}, {1.05, 3, 0.95}, 0.15))
        .Add(Thorn({0, 2.9, 2.38}, {0, 3.15, 2.45}, {0, 3.35, 2.3}, 0.13));
    model.Add("Jaw", Slate, bones.Jaw)
        .Faceted(0.6)
        .Blend(0.08)
        .Add(Block({0, 2.38, 2.1}, {0.39, 0.13, 0.66}, 0.11))
        .Add(Taper({0, 2.3, 2.4}, 0.15, {0, 1.98, 2.3}, 0.02))
        .Paint(Fire, Block({0, 2.54, 2.05}, {0.27, 0.1, 0.58}, 0.08));
    // The fangs ride on the head and the tusks further down on the jaw, so the two rows part when
    // a pose opens the mouth. The loop and the line after it make three fangs a side.
    Piece& fangs = model.AddPair("Fangs", Matte(0xFFF0D0), bones.Head).Ink(0.4);
    for (const float z : {2.05, 2.28}) {
        fangs.Add(Taper({0.32, 2.62, z}, 0.07, {0.39, 2.4, z}, 0.012));
    }
    fangs.Add(Taper({0.14, 2.62, 2.7}, 0.065, {0.14, 2.42, 2.79}, 0.012));
    model.AddPair("Tusk", Horn, bones.Jaw)
        .Ink(0.5)
        .Add(Thorn({0.33, 2.44, 2.55}, {0.48, 2.6, 2.62}, {0.46, 2.85, 2.58}, 0.09));
}

void SculptRidge(Sculpture& model, const Bones& bones) {
    for (std::size_t index = 0; index < Chimneys.size(); ++index) {
        const auto& [foot, height, radius] = Chimneys[index];
        const Vec3 top = Chimneys[index].Top();
        const Bone flame = bones.Flames[index];
        // Lerp at 3 runs past the top, so the crystal is three times as long as the column and the
        // drum below cuts it off at the mouth. What remains is a nearly straight prism with a flat
        // end. For the first chimney the top is at height 3.05 and the crystal aims for 4.95. The
        // drum's radius of 2 against 1.25 leaves the sides alone.
        const Shape prism = Crystal(foot, Lerp(foot, top, 3.0f), radius * 1.25f, 6);
        // The column goes on the flame's parent, not on the flame bone, so the stone stays still
        // while Burning stretches the fire. Asking the rig for the parent also avoids a second
        // copy of the seat list.
        model.Add("Column", Slate, model.Rig()[flame].Parent)
            .Faceted(1)
            .Detail(1.3)
            .Add(prism.Within(Drum(foot, radius * 2, top, radius * 2)));
        model.Add("Flame", Fire, flame).Ink(0).Add(Flame(top, radius * 0.62f, radius * 2));
    }
}

// Hull, neck, hips and tail are a single piece, with On switching the bones before each Add. That
// lets the shapes blend across the joints, where separate pieces would show seams.
void SculptBody(Sculpture& model, const Bones& bones) {
    const Vec3 flank{0.85, 1.6, -0.35};
    // The points are drawn as sideways and upward offsets. The quarter turn about the vertical
    // axis lays the sideways part along the body, so the crack faces outwards on the flank.
    const Shape crack =
        Scribble(flank, {{-0.1, 0.6}, {0.12, 0.25}, {-0.12, 0}, {0.1, -0.45}}, 0.1, 1).Turned({0, 90, 0});
    Piece& body =
        model.Add("Body", Basalt, bones.Chest)
            .Faceted(0.7)
            .Blend(0.25)
            .Add(Egg({0, 1.5, 0.25}, {0.95, 0.85, 1}))
            .On(bones.Neck)
            .Add(Tube({{{0, 1.75, 0.7}, 0.6}, {{0, 2.25, 1.15}, 0.46}, {{0, 2.7, 1.4}, 0.4}}))
            .On(bones.Hips)
            .Add(Egg({0, 1.35, -0.95}, {0.75, 0.66, 0.85}))
            .On(bones.Tail)
            .Add(Tube({{{0, 1.3, -1.5}, 0.48}, {{0, 1, -2.2}, 0.35}, {{0, 0.8, -2.9}, 0.23}, {{0, 0.9, -3.4}, 0.15}}))
            .Paint(Fire, Egg({0, 1.5, 1.25}, {0.55, 0.65, 0.55}))
            .Paint(Fire, crack.Mirrored());
    // Here the quarter turn is about the sideways axis, which lays each stroke flat across the
    // tail as a shallow V.
    for (const float z : {-1.62, -2.2, -2.8}) {
        body.Paint(Fire, Scribble({0, 1, z}, {{-0.6, 0.25}, {0, -0.08}, {0.6, 0.25}}, 0.11, 1.6).Turned({90, 0, 0}));
    }
    Piece& grate = model.Add("Grate", Slate, bones.Chest).Faceted();
    // Each bar sits 0.3 higher and 0.12 further forward than the one below: bar 0 has y 1.15 and z
    // 1.2, bar 2 has y 1.75 and z 1.44. The ends lie 0.1 above and 0.24 behind the middle, which
    // bends the bar round the chest.
    for (const float bar : {0, 1, 2}) {
        const float y = 1.15f + 0.3f * bar;
        const float z = 1.2f + 0.12f * bar;
        grate.Add(Zigzag(
            {{{-0.58, y + 0.1f, z - 0.2f}, 0.06}, {{0, y, z + 0.04f}, 0.065}, {{0.58, y + 0.1f, z - 0.2f}, 0.06}}));
    }

    // Common centre of ember and spikes, just behind the tail tube's end at z -3.4. The crystals
    // start inside the ember, which hides their roots, and both pieces use one bone so they swing
    // as one.
    const Vec3 club{0, 0.92, -3.45};
    model.Add("Ember", Fire, bones.Tail[2]).Faceted().Add(Stone(club, {0.28, 0.26, 0.32}, 5));
    model.Add("Club", Slate, bones.Tail[2])
        .Faceted(1)
        .Add(Crystal(club, club + Vec3(0, 0.62, -0.15), 0.13))
        .Add(Crystal(club, club + Vec3(0, 0.1, -0.65), 0.13))
        .AddBoth(Crystal(club, club + Vec3(0.66, 0.1, -0.15), 0.14));
}

void SculptWings(Sculpture& model, const Bones& bones) {
    // Shoulder and wrist come from the rig, so the wing follows if those pivots are moved. The
    // tips are fixed points and would not.
    const Vec3 shoulder = model.Rig()[bones.Wings.Right].Pivot;
    const Vec3 wrist = model.Rig()[bones.Pinions.Right].Pivot;
    const std::vector<Vec3> tips{
        {3.6, 3.45, 0.65}, {3.5, 3.3, -0.7}, {2.7, 3.15, -1.6}, {1.6, 2.85, -1.65}, {0.6, 2.1, -0.6}};
    // This reference is still used after the next AddPair, so Sculpture must keep earlier pieces
    // in place while it grows.
    Piece& ribs = model.AddPair("WingRibs", Basalt, bones.Wings.Right)
                      .Faceted(0.5)
                      .Add(Zigzag({{shoulder, 0.26}, {{1.25, 2.55, 0.2}, 0.17}, {wrist, 0.16}}));
    Piece& bellows = model.AddPair("Bellows", Pleat).Faceted(1).Blend(0.005);
    // Each round makes one rib and the bay behind it. The last tip gets no rib, since it only
    // closes the membrane near the body.
    for (std::size_t index = 0; index + 1 < tips.size(); ++index) {
        // The first two bays follow the outer wing and the other two the inner one, so turning the
        // pinion moves only the front of the fan.
        const Bone bone = index < 2 ? bones.Pinions.Right : bones.Wings.Right;
        // The crease lies 0.84 of the way from the wrist to the midpoint of two tips, then 0.22
        // lower. For the first bay the midpoint {3.55, 3.375, -0.025} gives about {3.27, 3.14,
        // 0.1}. Without the drop the bay would lie almost flat.
        const Vec3 fold = Lerp(wrist, (tips[index] + tips[index + 1]) * 0.5f, 0.84f) - Vec3(0, 0.22, 0);
        ribs.On(bone).Add(Taper(wrist, index == 0 ? 0.13f : 0.075f, Lerp(wrist, tips[index], 1.06f), 0.04));
        bellows.On(bone).Tint(Pleat).Add(Web(wrist, tips[index], fold, 0.08));
        // No On is needed here: the bone set for the dark half still holds, so both halves of the
        // pleat move together.
        bellows.Tint(BrightPleat).Add(Web(wrist, fold, tips[index + 1], 0.08));
    }
    // Closes the gap between the last tip and the shoulder. It relies on the loop having ended on
    // the inner wing bone.
    bellows.Tint(Pleat).Add(Web(wrist, tips.back(), shoulder, 0.08));
    model.AddPair("Thumb", Horn, bones.Pinions.Right)
        .Add(Thorn(wrist, wrist + Vec3(0, 0.38, 0.1), wrist + Vec3(-0.1, 0.45, 0.5), 0.15));
}

void SculptLegs(Sculpture& model, const Bones& bones) {
    // Only the right legs are visited, as AddPair supplies their partners.
    for (const Limb& leg : {bones.Fore.Right, bones.Hind.Right}) {
        const Vec3 hip = model.Rig()[leg.Upper].Pivot;
        // The foot pivots lie at height 0.22, so the paw's centre comes to 0.2, the same as the
        // upright figure in the stone's size. Raising a pivot in Rig lifts the paw off the ground.
        const Vec3 paw = model.Rig()[leg.End].Pivot + Vec3(0, -0.02, 0.12);
        model.AddPair("Leg", Basalt).Faceted().AddLimb(leg, {0.46, 0.31, 0.26}).Add(Stone(paw, {0.36, 0.2, 0.38}, 7));
        const Shape plate = Stone(hip + Vec3(0.22, 0.12, 0), {0.34, 0.36, 0.42}, 12).Turned({0, 0, 25});
        model.AddPair("Plate", Basalt, leg.Upper)
            .Faceted()
            .Add(plate)
            .Paint(Fire,
                   Scribble(hip + Vec3(0.5, 0.1, 0), {{0.1, 0.5}, {-0.1, 0.15}, {0.1, 0}, {-0.05, -0.3}}, 0.09, 0.9)
                       .Turned({0, 90, 0}));
        Piece& claws = model.AddPair("Claws", Horn, leg.End).Ink(0.6);
        // The claws fan out 36 degrees apart around a heading of 4. Their tips drop 0.16 below the
        // paw's centre, to a height of 0.04.
        for (const float yaw : {-32, 4, 40}) {
            claws.Add(Taper(paw + Bearing(yaw, 0.32), 0.12, paw + Bearing(yaw, 0.68, -0.16), 0.02));
        }
    }
}

/// The ridge's flames at `size` times their rest, flickering out of step with each other.
Pose Burning(const Bones& bones, float size, float phase = 0) {
    Pose pose;
    for (const Bone flame : bones.Flames) {
        // Each flame is 0.37 of a cycle ahead of the one before it. The parameter is a copy, so
        // the caller's phase is untouched.
        phase += 0.37f;
        // Only the height flickers; the width stays at size. A size of 0 wipes out the whole
        // scale, which is how the death clip puts the fires out.
        pose.Scale(flame, Vec3(1, 1 + 0.3f * Wave(phase), 1) * size).Turn(flame, {0, 30 * Wave(phase + 0.2f), 0});
    }
    return pose;
}

std::vector<Clip> Animate(const Skeleton& rig, const Bones& bones) {
    // The 3.9 is the same figure as the Height given to WriteEnemy.
    const Trunk trunk{bones.Chest, bones.Head, 3.9};
    const Bone wing = bones.Wings.Right;
    const Pose stance =
        Pose().Turn(bones.Head, {-4, 0, 0}).Turn(bones.Jaw, {14, 0, 0}).Turn(wing, {10, 0, 6}).Both(rig);
    // The pinion trails the wing by 0.15 of a cycle, so the beat rolls outwards. Both comes last
    // because it can only mirror what is already set. The rig is held by reference and has to
    // outlive every call.
    const auto pumping = [&rig, bones](float phase, float degrees) {
        return Pose()
            .Turn(bones.Wings.Right, {0, 0, degrees * Wave(phase)})
            .Turn(bones.Pinions.Right, {0, 0, degrees * Wave(phase - 0.15f)})
            .Both(rig);
    };
    // Phase is multiplied by whole numbers here and in the other loops, so each motion ends where
    // it began. Nine flickers over the idle's 3.6 keep nearly the pace of two over the run's 0.76
    // seconds.
    const auto smouldering = [bones, pumping](float phase) {
        return (pumping(phase * 2, 7) + Burning(bones, 1, phase * 9))
            .Ripple(bones.Tail, {0, 10, 0}, phase)
            .Turn(bones.Jaw, {5 * Wave(phase * 2), 0, 0});
    };
    const Gait tramp{.Speed = Speed, .Seconds = 0.76, .Contact = 0.42, .Lift = 0.36, .ToeDip = 25};
    // The hips hang from the chest, so their -10 against its 5 leaves a net yaw of about -5: front
    // and rear swing opposite ways. The head's steady -14 works against the pitch of the neck.
    const auto run = [bones, tramp, pumping](float phase) {
        return (Stride(tramp, Alternating({bones.Fore, bones.Hind}), phase) + pumping(phase, 9) +
                Burning(bones, 1, phase * 2))
            .Move(bones.Chest, {0, -0.1f - 0.06f * Wave(phase * 2 + 0.2f), 0})
            .Turn(bones.Chest, {0, 5 * Wave(phase), 3 * Wave(phase + 0.25f)})
            .Turn(bones.Hips, {0, -10 * Wave(phase), 0})
            .Turn(bones.Neck, {7 + 2 * Wave(phase * 2), -3 * Wave(phase), 0})
            .Turn(bones.Head, {-14, 0, 0})
            .Ripple(bones.Tail, {0, 9, 0}, phase);
    };
    // Shared by the start of the attack, its strike and the channel, so the three agree on where
    // the mouth is. It moves centre bones only and needs no Both.
    const Pose breath = Pose()
                            .Move(bones.Chest, {0, -0.16, 0.15})
                            .Turn(bones.Chest, {6, 0, 0})
                            .Turn(bones.Neck, {20, 0, 0})
                            .Turn(bones.Head, {-54, 0, 0})
                            .Turn(bones.Jaw, {32, 0, 0})
                            .Turn(bones.Tail, {10, 0, 0});
    // Also the source of two death poses: the throe adds to a copy, and the stagger takes 0.4 of
    // it, which turns the chest's -24 into -9.6.
    const Pose reared = Pose()
                            .Move(bones.Chest, {0, 0.4, -0.3})
                            .Turn(bones.Chest, {-24, 0, 0})
                            .Turn(bones.Hips, {8, 0, 0})
                            .Turn(bones.Tail, {10, 0, 0})
                            .Turn(bones.Neck, {-4, 0, 0})
                            .Turn(wing, {0, 18, 26})
                            .Turn(bones.Pinions.Right, {0, 0, 22})
                            .Place(bones.Fore.Right, {0, 0.95, 0.2}, {25, 0, 0})
                            .Both(rig);
    // Designated initializers must follow the order in which the struct declares its members.
    const Blow blast{
        .Windup = 0.78,
        .Stance = stance,
        .Coil = reared,
        .Strike = breath + Pose().Turn(wing, {5, -35, -34}).Turn(bones.Pinions.Right, {0, -10, -12}).Both(rig),
    };
    const auto strain = [bones, pumping](float phase) {
        return (pumping(phase * 2, 17) + Burning(bones, 1.7, phase * 4) + Tremble(bones.Head, 2.5, phase, 7))
            .Turn(bones.Neck, {0, 7 * Wave(phase), 0});
    };
    // The fires burn on through the earlier stages, and only the last breath scales them to
    // nothing.
    const Downfall fall{
        .Stance = stance,
        .Throe = Pose(reared).Turn(bones.Head, {-22, 0, 0}).Turn(bones.Jaw, {36, 0, 0}),
        .Stagger = Pose(reared * 0.4f).Turn(bones.Chest, {0, 8, -10}).Turn(bones.Neck, {6, 16, 0}),
        .Fallen = Pose()
                      .Move(bones.Chest, {0, -0.7, 0})
                      .Turn(bones.Chest, {4, 0, 0})
                      .Turn(bones.Neck, {32, -8, 0})
                      .Turn(bones.Head, {-62, 0, 14})
                      .Turn(bones.Tail, {0, 16, 0})
                      .Place(bones.Fore.Right, {0.5, 0, 0.6}, {0, 30, 0})
                      .Place(bones.Hind.Right, {0.6, 0, -0.2}, {0, 50, 0})
                      .Both(rig),
        .LastBreath = Burning(bones, 0)
                          .Turn(wing, {-24, 0, -48})
                          .Turn(bones.Head, {0, 0, 24})
                          .Turn(bones.Jaw, {-8, 0, 0})
                          .Both(rig),
    };
    return {
        Idling("idle", trunk, 3.6).Plus(stance).Plus(smouldering),
        Loop("run", tramp.Seconds, run).Plus(stance),
        AttackClipFrom(stance + breath, blast),
        ChannelClip(stance + breath, strain),
        Reeling("stun", trunk)
            .Plus(Pose().Turn(bones.Neck, {10, 0, 0}).Turn(bones.Jaw, {24, 0, 0}).Turn(wing, {0, 0, -28}).Both(rig)),
        DeathClip(fall),
    };
}

} // namespace

// Rig has to run first, because the sculpting functions read pivots and parents from it. They do
// not read each other's pieces. The model owns the skeleton that Animate's functions refer to, and
// it lives until WriteEnemy has returned.
void BakeInfernalDragon(Job& job) {
    Sculpture model;
    const Bones bones = Rig(model.Rig());
    SculptHead(model, bones);
    SculptBody(model, bones);
    SculptRidge(model, bones);
    SculptWings(model, bones);
    SculptLegs(model, bones);
    WriteEnemy(
        job,
        {.Name = "BossElementalDragon", .Build = EnemyBuild::Boss, .Height = 3.9, .Radius = 2.15, .RunSpeed = Speed},
        model, Animate(model.Rig(), bones));
}

} // namespace Tarnwick::Bake
