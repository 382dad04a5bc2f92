/*
 * Builds the parts that his outfits have in common, from clothes, mask and hood to the fringes and
 * the spirit's wings. The constructor rigs the figure first and gives the hound and the spirit the
 * same skeleton, so one set of bones serves all three sculptures. Most methods add a named piece
 * to the figure and return it, so that a caller can go on shaping and painting it. Many shapes are
 * written for his right side only and mirrored.
 */
#include "bake/models/champion/Wardrobe.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Bake {

namespace {

Shape MaskForm() {
    return Egg({0, 1.555, 0.12}, {0.2, 0.19, 0.16});
}

// Spreads the leaves evenly round him, leaving a gap centred on yaw 0. With 12 leaves, a gap of 60
// and no offset, the first stands at 30 + 300 / 24 = 42.5 degrees and the last at 317.5. `Count`
// must not be 0.
float YawOfLeaf(const Fringe& fringe, int index) {
    const float share = (static_cast<float>(index) + 0.5f + fringe.Offset) / static_cast<float>(fringe.Count);
    return fringe.Gap / 2 + (360 - fringe.Gap) * share;
}

Shape Leaf(const Fringe& fringe, int index) {
    const auto at = [](Vec2 place) { return Vec3(0, place.y, place.x); };
    const Vec3 run = Normalize(at(fringe.Tip) - at(fringe.Top));
    // The scatter depends only on the count and the index, so a leaf keeps its ragged tip from one
    // bake to the next.
    const Vec3 tip = at(fringe.Tip) + (run + Vec3(0.5, 0, 0)) * Scatter(fringe.Count, index).x * fringe.Ragged;
    // Drawn in the plane straight ahead of him, with x as the distance out and y as the height,
    // then turned to its place. The squash comes after the turn, so it flattens the whole ring
    // from front to back and not each leaf along its own length.
    return Tube({{at(fringe.Top), fringe.Width * 0.6f}, {at(fringe.Belly), fringe.Width}, {tip, fringe.Width * 0.14f}})
        .Flattened(Cross(run, Axis::Right), fringe.Thickness)
        .TurnedAbout(Vec3(0.0f), {0, YawOfLeaf(fringe, index), 0})
        .Scaled({1, 1, 0.92});
}

// The hands are written one by one instead of as a mirrored pair, because the right is closed
// round the staff and the left is open.
void AddHands(Sculpture& figure, const ZarnBones& bones, Pigment glove) {
    const Vec3 grip = Landmark::Grip;
    figure.Add("Fist", glove, bones.Arms.Right.End)
        .Ink(0.7)
        .Detail(0.65)
        .Add(Taper({0.42, 0.955, 0.13}, 0.035, grip, 0.05))
        .Add(Block(grip + Vec3(0.005, 0, 0.005), {0.058, 0.062, 0.058}, 0.042))
        .Add(Taper(grip + Vec3(-0.045, 0.04, -0.03), 0.026, grip + Vec3(-0.025, 0.07, 0.04), 0.02));

    const Vec3 palm = Landmark::LeftPalm;
    Piece& hand = figure.Add("Hand", glove, bones.Arms.Left.End)
                      .Ink(0.6)
                      .Detail(0.65)
                      .Blend(0.012)
                      .Add(Taper({-0.42, 0.955, 0.13}, 0.035, palm, 0.035))
                      .Add(Egg(palm, {0.06, 0.034, 0.06}))
                      .Add(Thorn(palm, palm + Vec3(0.08, -0.01, 0.01), palm + Vec3(0.1, -0.04, 0.07), 0.028));
    // Three fingers, 28 degrees apart. Each rises a little to the knuckle and then drops below the
    // palm, so the hand looks relaxed.
    for (const float yaw : {-48.0f, -20.0f, 8.0f}) {
        hand.Add(Thorn(palm + Bearing(yaw, 0.035), palm + Bearing(yaw, 0.13, 0.015), palm + Bearing(yaw, 0.165, -0.055),
                       0.026));
    }
}

} // namespace

// Every x is positive: this is the right eye alone, and `AddMask` mirrors it.
Outline AlmondEye() {
    const Vec2 inner(0.036, -0.004);
    const Vec2 outer(0.158, 0.036);
    return Curved({inner, inner, {0.1, 0.022}, outer, outer, {0.145, -0.032}, {0.075, -0.052}});
}

// A thick plate standing across the face, used to cut or paint the mask's curved surface and not
// to be seen itself.
Shape OnMask(Outline outline) {
    return Plate(Landmark::Face + Vec3(0, 0, 0.08), std::move(outline), 0.28);
}

// `RigZarn` works on the figure's rig, so `Figure` has to be declared before `Bones` in the class.
// The other two get copies, which a later change to the figure's rig won't reach.
Wardrobe::Wardrobe() : Bones(RigZarn(Figure.Rig())) {
    Hound.Rig() = Figure.Rig();
    Spirit.Rig() = Figure.Rig();
}

Piece& Wardrobe::Dress(const Clothes& clothes) {
    const Limb& arm = Bones.Arms.Right;
    const Vec3 wrist = Figure.Rig()[arm.End].Pivot;
    const Vec3 elbow = Figure.Rig()[arm.Lower].Pivot;
    // The cuff's paint starts four fifths of the way from elbow to wrist and runs 0.4 of that
    // length past it, so the sleeve's open end is covered too.
    Figure.AddPair("Sleeve", clothes.Sleeve)
        .Detail(0.8)
        .AddLimb(arm, {0.065, 0.048, 0.04})
        .On(arm.Lower)
        .Add(Drum(elbow, 0.045, wrist - Vec3(0, 0.012, 0), 0.092))
        .Paint(clothes.Cuff, Drum(Lerp(elbow, wrist, 0.8f), 0.2, Lerp(elbow, wrist, 1.4f), 0.2));
    AddHands(Figure, Bones, clothes.Glove);

    const Limb& leg = Bones.Legs.Right;
    Figure.AddPair("Leg", clothes.Hose).Detail(0.6).AddLimb(leg, {0.078, 0.05, 0.03});
    Figure.AddPair("Boot", clothes.Boot, leg.Lower)
        .Detail(0.7)
        .Add(Drum({0.12, 0.08, 0}, 0.044, {0.113, 0.33, 0.04}, 0.074))
        .On(leg.End)
        .Blend(0.04)
        .Add(Tube({{{0.12, 0.055, -0.02}, 0.055},
                   {{0.12, 0.05, 0.09}, 0.055},
                   {{0.12, 0.045, 0.18}, 0.03},
                   {{0.12, 0.1, 0.25}, 0.008}}))
        .Paint(clothes.Cuff, Layer(0.28, 0.5));

    Figure.Add("Sash", clothes.Sash, Bones.Hips)
        .Detail(0.8)
        .Ink(0.7)
        .Blend(0.008)
        .Add(Drum({0, 0.85, 0}, 0.148, {0, 0.935, 0}, 0.132).Turned({0, 0, 6}));
    Figure.Add("Buckle", clothes.Buckle, Bones.Hips)
        .Detail(0.6)
        .Ink(0.5)
        .Add(Block({0, 0.893, 0.14}, {0.042, 0.042, 0.018}).Turned({0, 0, 51}));
    // The tunic ends on the hips bone, so a caller who adds more should choose the bone again.
    return Figure.Add("Tunic", clothes.Tunic, Bones.Chest)
        .Blend(0.06)
        .Add(Egg({0, 1.12, 0}, {0.17, 0.19, 0.13}))
        .On(Bones.Hips)
        .Add(Taper({0, 0.8, 0}, 0.12, {0, 0.96, 0}, 0.1));
}

Piece& Wardrobe::AddMask(const MaskCut& cut) {
    // One outline cuts the eye and paints its socket, so the two always line up. The eye is the
    // mask's own form grown by 0.008, which sets it just proud of the surface.
    const Shape eye = OnMask(cut.EyeShape);
    Figure.AddPair("Eye", cut.Eye, Bones.Eyes).Slot(ZarnSlot::Light).Ink(0).Add(MaskForm().Grown(0.008).Within(eye));
    return Figure.Add("Mask", Luminous(cut.Face), Bones.Head)
        .Detail(2.2)
        .Blend(0.05)
        .Add(MaskForm())
        .Add(Taper({0, 1.46, 0.16}, 0.09, {0, 1.335, 0.235}, 0.018))
        .Paint(cut.Socket, Union({eye, eye.Moved({0.012, 0.02, 0})}).Grown(0.012).Mirrored());
}

Piece& Wardrobe::AddHood(Pigment cloth, Pigment trim, Pigment lining) {
    // Two lobes, so that the brim dips to a point between the eyes.
    const Shape opening = Egg({0.062, 1.5, 0.27}, {0.15, 0.23, 0.26}).Turned({0, 0, -16}).Mirrored();
    // The order matters: the lining is painted over the trim, which leaves a band of trim about
    // 0.033 wide round the opening. The blend is tightened for the cut to keep the brim crisp,
    // then widened again for whatever the caller adds.
    return Figure.Add("Hood", cloth, Bones.Head)
        .Detail(1.4)
        .Blend(0.09)
        .Add(Egg(Landmark::Head + Vec3(0, 0, 0.015), {0.275, 0.265, 0.275}))
        .Add(Taper({0, 1.72, 0.04}, 0.13, {0, 1.715, 0.31}, 0.028))
        .AddBoth(Taper({0.1, 1.52, 0}, 0.14, {0.19, 1.37, 0.06}, 0.05))
        .Blend(0.02)
        .Cut(opening)
        .Paint(trim, opening.Grown(0.04))
        .Paint(lining, opening.Grown(0.007))
        .Blend(0.08);
}

Piece& Wardrobe::AddSkirt(Pigment cloth, const Fringe& fringe) {
    Piece& skirt = Figure.Add("Skirt", cloth, Bones.Hips).Detail(0.85).Blend(0.012);
    for (int index = 0; index < fringe.Count; ++index) {
        // Each leaf follows both the hips and the thigh on its own side, so the skirt gives way to
        // a stride. In the example of 12 leaves, the sixth stands at 167.5 and goes with the right
        // leg, the seventh at 192.5 with the left.
        const Limb& leg = YawOfLeaf(fringe, index) < 180 ? Bones.Legs.Right : Bones.Legs.Left;
        skirt.On({Bones.Hips, leg.Upper}).Add(Leaf(fringe, index));
    }
    return skirt;
}

Piece& Wardrobe::AddRuff(Pigment fur, const Fringe& fringe) {
    Piece& ruff = Figure.Add("Ruff", fur, Bones.Chest).Blend(0.008);
    for (int index = 0; index < fringe.Count; ++index) {
        ruff.Add(Leaf(fringe, index));
    }
    return ruff;
}

Piece& Wardrobe::AddToStaff(std::string name, Pigment pigment, std::optional<Bone> bone) {
    // Without a bone of its own, such as the lantern's, the part moves rigidly with the right hand
    // that holds the staff.
    return Figure.Add(std::move(name), pigment, bone.value_or(Bones.Arms.Right.End)).Slot(ZarnSlot::Staff).Ink(0.7);
}

void Wardrobe::AddSpiritWings(const Outline& fore, const Outline& hind) {
    const auto add = [&](Outline edge, float length, float raise, float depth) {
        // The farthest point counts as the tip, so the outline needs at least one point away from
        // the origin. `tip` is a copy and stays fixed while the loop rewrites the points.
        const Vec2 tip = std::ranges::max(edge, {}, [](Vec2 point) { return Length(point); });
        for (Vec2& point : edge) {
            // Turns and scales the outline so that its tip lies at `raise` degrees and `length`
            // from the root. A tip at (3, 4) is 5 long at about 53 degrees, so the fore wing turns
            // it by -39 and scales it by 1.9 / 5 = 0.38.
            point = RotateRadians(point, Radians(raise) - std::atan2(tip.y, tip.x)) * (length / Length(tip));
        }
        // The average of the points, which has to be found before the outline is moved into the
        // wing below.
        Vec2 eyeSpot(0.0f);
        for (const Vec2 point : edge) {
            eyeSpot += point / static_cast<float>(edge.size());
        }
        const Vec2 across = Normalize(Perpendicular(eyeSpot)) * 0.09f;
        const Wing wing{std::move(edge), Landmark::WingRoot + Vec3(0, 0, depth), {0, 0, 0}, 0.05};
        // Painted from the outside in: a dark field 0.035 inside the edge leaves a white rim, and
        // a white diamond goes over it, from 0.7 to 1.3 of the way to the eye spot.
        Spirit.AddPair("Wing", Glowing(0xFFFFFF), Bones.SpiritWing)
            .Add(wing.Sheet(0.04))
            .Paint(Glowing(0x101010).To(0x787878), wing.Inset(0.035))
            .Paint(Glowing(0xFFFFFF),
                   wing.Patch({eyeSpot * 0.7f, eyeSpot * 1.08f + across, eyeSpot * 1.3f, eyeSpot * 1.08f - across}));
    };
    add(fore, 1.9, 14, -0.2);
    add(hind, 1.6, -48, -0.14);
}

} // namespace Tarnwick::Bake
