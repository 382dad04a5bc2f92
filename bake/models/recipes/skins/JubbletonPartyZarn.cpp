// Zarn at the Jubbleton anniversary, under protest. Somebody has put him in a paper hat and a frill, tied balloons to
// his crook and stuck a whistle in his mask; his eyes say what he thinks of it. The hound is having a wonderful time.

#include "bake/models/champion/Wardrobe.h"

namespace Tarnwick::Bake {

namespace {

// Builds the party skin on one Wardrobe, with the needle as a separate prop. Two helpers are
// shared: Stripes marks the hats and the cane, and AddPaperHat serves master and hound. The recall
// depends on the sculpting, because balloons and strings hang on the Charm bone, which the clip
// swells and then scales to nothing, and the needle hangs on the Prop bone. BakeJubbletonPartyZarn
// therefore finishes the parts before it calls WriteSkin.
constexpr Pigment Coral = Luminous(Matte(0xF0507C).To(0xFF86A0));
constexpr Pigment Lemon = Luminous(Matte(0xFFE14D));
constexpr Pigment Sky = Luminous(Matte(0x38B0F0).To(0x6CD4FF));
constexpr Pigment Mint = Luminous(Matte(0x7DF29A));
constexpr Pigment Plum = Matte(0x5C2470).To(0x9040A8);
constexpr Pigment Cream = Luminous(Matte(0xFFF8EC));

/// `count` level stripes, from `bottom` upwards, with gaps as wide as they are.
Shape Stripes(float bottom, float width, int count) {
    std::vector<Shape> layers;
    for (int index = 0; index < count; ++index) {
        // A step is two widths, one for the stripe and one for the gap. With 0.3, 0.17 and 5, as
        // on the cane, stripes begin at 0.3, 0.64, 0.98, 1.32 and 1.66.
        const float from = bottom + 2 * width * static_cast<float>(index);
        layers.push_back(Layer(from, from + width));
    }
    return Union(std::move(layers));
}

void AddPaperHat(Sculpture& model, Bone bone, Vec3 brim, float height, Vec3 lean) {
    const auto worn = [&](const Shape& shape) { return shape.TurnedAbout(brim, lean); };
    const Vec3 point = brim + Vec3(0, height, 0);
    model.Add("Hat", Sky, bone)
        .Slot(ZarnSlot::Body)
        .Add(worn(Drum(brim, height * 0.37f, point, 0.012)))
        .Paint(Lemon, worn(Stripes(brim.y + height * 0.18f, height * 0.17f, 2).TurnedAbout(brim, {0, 0, 12})));
    model.Add("Pompom", Coral, bone).Slot(ZarnSlot::Body).Detail(0.6).Add(worn(Ball(point, height * 0.14f)));
}

void SculptHead(Wardrobe& zarn) {
    const ZarnBones& bones = zarn.Bones;
    const Vec2 inner(0.042, 0.012);
    const Vec2 outer(0.152, 0.004);
    // Both eye corners are doubled to keep them sharp. The upper edge between them is almost level
    // and the two lower points hang below it, which gives the half-shut look.
    zarn.AddMask({.Face = Cream,
                  .Socket = Matte(0x34123C),
                  .Eye = Glowing(0x4DD8FF),
                  .EyeShape = Curved({inner, inner, outer, outer, {0.14, -0.045}, {0.055, -0.045}})})
        .Paint(Matte(0xFF9CB0), Ball({0.125, 1.44, 0.22}, 0.04).Mirrored());
    zarn.AddHood(Plum, Matte(0xFF6F91), Matte(0x24082C));
    AddPaperHat(zarn.Figure, bones.Head, {-0.07, 1.76, 0.02}, 0.46, {-8, 0, 18});
    zarn.Figure.Add("Whistle", Lemon, bones.Head)
        .Ink(0.5)
        .Add(Taper({0.01, 1.4, 0.22}, 0.014, {0.08, 1.37, 0.37}, 0.02))
        .Tint(Mint)
        .Add(Drum({0.065, 1.335, 0.4}, 0.045, {0.115, 1.335, 0.375}, 0.045));
}

void SculptClothes(Wardrobe& zarn) {
    zarn.Dress({.Tunic = Plum,
                .Sleeve = Coral,
                .Cuff = Cream,
                .Glove = Cream,
                .Hose = Lemon,
                .Boot = Sky,
                .Sash = Mint,
                .Buckle = Lemon});
    // The three slabs pass through the middle of the leg and come out on both sides, which makes
    // six stripes. Only the right leg's bone is named; AddPair sees to the other side.
    zarn.Figure.AddPair("Breeches", Coral, zarn.Bones.Legs.Right.Upper)
        .Detail(0.8)
        .Add(Egg({0.12, 0.69, 0.01}, {0.155, 0.19, 0.17}))
        .Paint(Cream, Block({0.12, 0.69, 0.01}, {0.025, 0.3, 0.3}).Turned({0, 20, 0}).Around({0.12, 0.69, 0.01}, 3));

    constexpr int Pleats = 12;
    // Twelve pleats stand 30 degrees apart. At the outer end, 0.29 from the axis, their centres
    // are 0.15 apart and each is 0.136 wide, so narrow grooves show there while the inner ends run
    // together.
    const Shape pleat = Taper({0, 1.3, 0.1}, 0.04, {0, 1.25, 0.29}, 0.068);
    zarn.Figure.Add("Frill", Cream, zarn.Bones.Chest).Add(pleat.Around({0, 1.3, 0}, Pleats));
    zarn.Figure.Add("Buttons", Lemon, zarn.Bones.Chest)
        .Ink(0.5)
        .Detail(0.5)
        .Add(Ball({0, 1.12, 0.14}, 0.036))
        .Add(Ball({0, 1.02, 0.125}, 0.036));
}

void SculptMantle(Wardrobe& zarn) {
    const Wing fore{.Edge = Curved({{-0.06, 0.04}, {0.4, 0.2}, {0.86, 0.12}, {0.92, -0.34}, {0.5, -0.52}, {0, -0.15}}),
                    .Root = Landmark::WingRoot + Vec3(0, -0.04, -0.04),
                    .Hang = {36, 10, 0},
                    .Cup = 0.2};
    const Wing hind{.Edge = Curved({{-0.04, 0}, {0.3, -0.25}, {0.6, -0.6}, {0.38, -0.92}, {0, -0.8}, {-0.05, -0.4}}),
                    .Root = Landmark::WingRoot,
                    .Hang = {24, 6, 4},
                    .Cup = 0.3};
    // Cream goes down first and survives as a rim 0.035 wide once the coral is painted inside it.
    // The spots come after, or the coral would cover them.
    zarn.Figure.AddPair("Forewing", Cream)
        .Detail(1.6)
        .On(zarn.Bones.Forewing)
        .Add(fore.Sheet())
        .Paint(Coral, fore.Inset(0.035))
        .Paint(Lemon, Union({fore.Spot({0.66, -0.08}, 0.1), fore.Spot({0.28, -0.14}, 0.055)}))
        .Paint(Mint, fore.Spot({0.5, -0.3}, 0.07))
        .Paint(Cream, fore.Spot({0.44, 0.02}, 0.05));
    zarn.Figure.AddPair("Hindwing", Cream)
        .On(zarn.Bones.Hindwing)
        .Add(hind.Sheet())
        .Paint(Sky, hind.Inset(0.03))
        .Paint(Lemon, hind.Spot({0.3, -0.66}, 0.085));
    zarn.AddSpiritWings(fore.Edge, hind.Edge);
}

void SculptStaff(Wardrobe& zarn) {
    const Vec3 grip = Landmark::Grip;
    const Vec3 hook = Landmark::LanternHook;
    // The stripes are level bands tipped 25 degrees about the grip, so they cross the cane on a
    // slant.
    zarn.AddToStaff("Cane", Cream)
        .Detail(0.7)
        .Add(Tube({{{grip.x, 0.18, grip.z}, 0.026},
                   {grip, 0.028},
                   {{0.46, 1.5, 0.23}, 0.028},
                   {{0.48, 1.82, 0.235}, 0.03},
                   {{0.6, 1.93, 0.27}, 0.03},
                   {hook, 0.028}}))
        .Paint(Matte(0xF0406C), Stripes(0.3, 0.17, 5).TurnedAbout(grip, {25, 0, 0}));

    const Vec3 lamp = hook - Vec3(0, 0.22, 0);
    // A single profile makes both caps: its 0.05 core runs through the paper egg and shows only at
    // the ends, where 0.11 passes the egg's 0.105. The stem on top reaches 0.22, the distance from
    // lamp to hook.
    zarn.AddToStaff("Caps", Coral, zarn.Bones.Lantern)
        .Ink(0.5)
        .Detail(0.7)
        .Add(Lathe(lamp, {{0, -0.22},
                          {0.02, -0.22},
                          {0.004, -0.12},
                          {0.05, -0.11},
                          {0.05, 0.11},
                          {0.004, 0.12},
                          {0.004, 0.22},
                          {0, 0.22}}));
    zarn.AddToStaff("Paper", Glowing(0xFFB040).To(0xFFF0A0), zarn.Bones.Lantern)
        .Slot(ZarnSlot::Light)
        .Ink(0)
        .Detail(0.6)
        .Add(Egg(lamp, {0.13, 0.105, 0.13}));

    const Vec3 knot = Landmark::CharmKnot;
    // Offset runs from the knot to the balloon's broad end. The string stops at 0.68 of it, and
    // the balloon begins at 0.82 with a radius of 0.09, which brings its underside down to the
    // string.
    const auto balloon = [&](int colour, Vec3 offset) {
        const Vec3 neck = knot + offset * 0.68f;
        zarn.AddToStaff("Balloon", Glossy(colour), zarn.Bones.Charm)
            .Detail(0.7)
            .Add(Taper(neck + offset * 0.14f, 0.09, knot + offset, 0.15));
        zarn.AddToStaff("String", Cream, zarn.Bones.Charm).Ink(0.2).Detail(0.6).Add(Taper(knot, 0.009, neck, 0.009));
    };
    balloon(0xFF4C7C, {-0.02, 0.61, -0.04});
    balloon(0x6CEC90, {0.25, 0.58, -0.2});
    balloon(0xFFD83C, {0.02, 0.5, -0.36});
}

void SculptNeedle(Wardrobe& zarn) {
    // Emplace gives the wardrobe a new, empty prop. It gets a copy of the figure's rig, so the
    // Prop bone means the same in both; bones added to the figure later would not reach it.
    Sculpture& prop = zarn.Prop.emplace();
    prop.Rig() = zarn.Figure.Rig();
    const Vec3 palm = Landmark::LeftPalm;
    prop.Add("Needle", Glossy(0xB8C4E0).To(0xFFFFFF), zarn.Bones.Prop)
        .Ink(0.6)
        .Add(Taper(palm - Vec3(0, 0.12, 0), 0.03, palm + Vec3(0, 0.72, 0), 0.007))
        .Add(Ring(palm - Vec3(0, 0.22, 0), 0.05, 0.036).Turned({90, 0, 0}).Scaled({1, 1.9, 1}));
}

/// He considers the balloons, produces a needle, makes sure that nobody is looking, and has the best moment of his day.
Clip Recall(const Puppet& zarn) {
    // Scaling to zero is how the balloons vanish. The geometry stays, so a pose that lacks burst
    // brings them back.
    const Pose burst = Pose().Scale(zarn.Bones().Charm, Vec3(0.0f));
    const Pose swollen = Pose().Scale(zarn.Bones().Charm, Vec3(1.3f));
    const Puppet armed = zarn.Staff({0.43, 0.95, 0.16}, {}).Hand({-0.36, 1.2, 0.28}).Prop({8, 0, 10});
    // Aiming and stabbing both start from this pose, so the staff stays put between them.
    const Puppet lowered = zarn.Hips({0, -0.05, 0}).Staff({0.4, 0.92, 0.2}, {64, 10, 0}).Head({-10, 18, 0}).Eyes(0.6);
    const Puppet aiming = lowered.Hips({0, -0.03, -0.05}, {-6, -22, 0})
                              .Hand({-0.42, 1.24, -0.02})
                              .Prop({54, 0, -38})
                              .Rear(-0.6)
                              .Muzzle({-10, 30, 0});
    const Puppet stabbing =
        lowered.Hips({0, 0, 0.08}, {6, 22, 0}).Head({0, -16, 0}).Hand({-0.2, 1.3, 0.4}).Prop({54, 0, -38}).Rear(-0.8);
    // Burst is part of this pose because it fills the last two keys; without it the balloons would
    // grow back as he flies.
    const Puppet blown = zarn.Dangle()
                             .Chest({-14, 0, 0})
                             .Eyes(1.7)
                             .Staff({0.56, 1.26, 0.1}, {0, 0, -24})
                             .Hand({-0.5, 1.42, 0.1})
                             .Prop({0, 0, 14})
                             .Wings(52, 10)
                             .Flare(1.4)
                             .With(burst)
                             .Rear(1)
                             .Muzzle({-25, 0, 0}, 40);
    // The balloons take on two fifths of the swelling at 3.1, the whole of it as the needle lands
    // at 3.25, and are gone 0.05 seconds later, a step short enough to read as a pop. Before that
    // the head's yaw goes from -30 to -62 to 58, a look to either side.
    return Keyed("Recall",
                 {{0, Pose()},
                  {0.45, zarn.Head({-26, 44, 0}).Chest({-6, 10, 0})},
                  {0.8, zarn.Head({16, 0, 0}).Chest({12, 0, 0}).Eyes(0.4).Hand({-0.2, 0.92, -0.18}).Wings(-10, 0)},
                  {1.15, armed.Head({0, -30, 0}).Eyes(1.3).Muzzle({-15, 40, -20}), Timing::Overshoot},
                  {1.55, armed.Hips({0, -0.06, 0}).Head({6, -62, 0}).Eyes(0.6).Muzzle({-15, 40, 20})},
                  {1.95, armed.Hips({0, -0.06, 0}).Head({6, 58, 0}).Eyes(0.6).Muzzle({-15, 40, -20})},
                  {2.5, aiming},
                  {3.1, aiming.Hips({0, -0.03, -0.04}, {-4, -8, 0}).With(swollen * 0.4f)},
                  {3.25, stabbing.With(swollen), Timing::Accelerate},
                  {3.3, stabbing.With(burst), Timing::Linear},
                  {3.55, blown.Fly({0, 0.45, -0.15}, {-16, 0, 0}), Timing::Decelerate},
                  {RecallSeconds, blown.Fly({0, 0.6, -0.1})}},
                 ClipWrap::Hold)
        .Plus([zarn](float phase) -> Pose { return zarn.Flutter(4, phase * 4).Slither(14, phase * 9); });
}

void SculptHound(Wardrobe& zarn) {
    const HoundBones& bones = zarn.Bones.Hound;
    const auto at = [](float x, float y, float z) { return Landmark::HoundHead + Vec3(x, y, z); };
    zarn.AddHound({.Ink = Matte(0x200A28).To(0x44184C),
                   .Wisp = Matte(0x44184C).To(0xFF6F91),
                   .Eye = Glowing(0xFFE14D),
                   .EarTip = {0.34, -0.1, -0.06},
                   .HasMane = false});
    AddPaperHat(zarn.Hound, bones.Head, at(0, 0.1, -0.02), 0.26, {-14, 0, -12});
    // Bound to the jaw, not the head, so the tongue drops when the mouth opens.
    zarn.Hound.Add("Tongue", Coral, bones.Jaw)
        .Detail(0.7)
        .Add(Thorn(at(0.01, -0.07, 0.16), at(0.12, -0.07, 0.22), at(0.11, -0.22, 0.2), 0.036));
    // Half of the bow is drawn, widening from 0.02 at the knot to 0.085 at its outer end; AddPair
    // makes the other.
    zarn.Hound.AddPair("Bow", Lemon, bones.Neck)
        .Slot(ZarnSlot::Body)
        .Detail(0.7)
        .Add(Drum({0, 0.6, -0.37}, 0.02, {0.16, 0.6, -0.38}, 0.085).Flattened(Axis::Forward, 0.5));
}

} // namespace

void BakeJubbletonPartyZarn(Job& job) {
    Wardrobe zarn;
    SculptHead(zarn);
    SculptClothes(zarn);
    SculptMantle(zarn);
    SculptStaff(zarn);
    SculptNeedle(zarn);
    SculptHound(zarn);

    const Puppet pose = zarn.Poser();
    WriteSkin(job, zarn,
              {.Name = "JubbletonParty",
               .Recall = Recall(pose),
               .Sky = {.Zenith = 0x1C1044, .Horizon = 0x8A3C8C, .Moon = 0xFFD0A0},
               .CardPose = pose.Hips({0, -0.05, 0})
                               .Head({10, -4, 9})
                               .Wings(8, 0)
                               .Staff({0.4, 0.9, 0.2}, {4, 0, -3})
                               .Hand({-0.28, 0.8, 0.1})
                               .Hound({0.2, 0, 0.72}, {0, 6, 0})
                               .Rear(0.5)
                               .Muzzle({0, 14, -16}, 26)});
}

} // namespace Tarnwick::Bake
