// Zarn as the Gildforge dresses him for the dark of the month: tall, narrow and funereal. He wears the new moon for
// horns, a beaked silver mask and a standing collar; the mantle is a swallowtail's, lined in blood red, and his lamp
// hangs under a sickle.

#include "bake/models/champion/Wardrobe.h"

namespace Tarnwick::Bake {

namespace {

// These six colours are each used by more than one function, so a change here shows in several
// places: Moon, for one, is both the horns and the crescent on the forewings.
constexpr Pigment Midnight = Matte(0x202C68).To(0x3C52A8);
constexpr Pigment Pitch = Matte(0x0E1230);
constexpr Pigment Silver = Luminous(Glossy(0xB8C8F0).To(0xF4F8FF));
constexpr Pigment Moon = Glowing(0x9CB4F0, 0.24).To(0xFFFFFF);
constexpr Pigment Blood = Luminous(Matte(0x7A1438).To(0xE82C5C));
constexpr Pigment Ruby = Glowing(0xFF3060);

/// A disc in the plane of the face, with a bite out of it towards `bite`, and ground to an edge all round.
Shape Crescent(Vec3 centre, float radius, Vec2 bite, float thickness) {
    // The hole shrinks by less than half of its offset, so it breaks through the rim for any bite
    // but zero. With radius 0.32 and bite 0.13 its radius is 0.2615: it passes the rim by 0.0715
    // on the bitten side and leaves 0.1885 of the disc on the other. A zero bite would cut the
    // whole disc away.
    const Vec3 hole = centre + Vec3(bite, 0);
    const float holeRadius = radius - 0.45f * Length(bite);
    // The drum runs well past the disc's faces on both sides, so the cut goes right through
    // whatever the thickness.
    return Egg(centre, {radius, radius, thickness})
        .Without(Drum(hole - Axis::Forward, holeRadius, hole + Axis::Forward, holeRadius));
}

void SculptHead(Wardrobe& zarn) {
    const ZarnBones& bones = zarn.Bones;
    // The thorn is the beak: it starts at the face, runs forward and droops from 1.48 to 1.33 at
    // the tip. The painted triangle is drawn for one cheek and mirrored to the other.
    zarn.AddMask({.Face = Glossy(0xEEF2FF), .Socket = Pitch, .Eye = Ruby, .EyeShape = AlmondEye()})
        .Blend(0.03)
        .Add(Thorn({0, 1.47, 0.22}, {0, 1.48, 0.42}, {0, 1.33, 0.5}, 0.062))
        .Paint(Matte(0xC8285E), OnMask({{0.085, -0.082}, {0.118, -0.076}, {0.09, -0.165}}).Mirrored());
    zarn.AddHood(Midnight, Matte(0xC8D4F4), Pitch);
    // The pivot at 1.76 sits just above the crescent's lowest point, 2.04 - 0.32 = 1.72, so the
    // tilt swings the horns' points while their foot stays on the head. Move the crescent and the
    // pivot together.
    zarn.Figure.Add("Horns", Moon, bones.Head)
        .Detail(1.2)
        .Add(Crescent({0, 2.04, 0.1}, 0.32, {0, 0.13}, 0.075).TurnedAbout({0, 1.76, 0.1}, {-24, 0, 0}));
}

void SculptClothes(Wardrobe& zarn) {
    zarn.Dress({.Tunic = Pitch,
                .Sleeve = Midnight,
                .Cuff = Matte(0xC8285E),
                .Glove = Silver,
                .Hose = Pitch,
                .Boot = Pitch,
                .Sash = Matte(0x9A1C44),
                .Buckle = Silver});
    // The panels end at 0.24, so the painted layer, which stops at 0.3, colours only the hem.
    zarn.AddSkirt(Midnight, {.Count = 7,
                             .Top = {0.08, 0.88},
                             .Belly = {0.18, 0.52},
                             .Tip = {0.29, 0.24},
                             .Width = 0.1,
                             .Thickness = 0.32,
                             .Ragged = 0.03,
                             .Gap = 36})
        .Paint(Matte(0xB8C8F0), Layer(0, 0.3));
    // The collar takes the same kind of measurements as the skirt, but its heights climb from 1.24
    // to 1.76, which makes it stand. Its gap of 170, against the skirt's 36, leaves it wide open.
    zarn.AddRuff(Blood, {.Count = 6,
                         .Top = {0.12, 1.24},
                         .Belly = {0.33, 1.42},
                         .Tip = {0.46, 1.76},
                         .Width = 0.15,
                         .Thickness = 0.28,
                         .Gap = 170});
    // Each point of the tube has its own radius: the knot swells from 0.06 to 0.07, then runs out
    // almost to a point at 0.01.
    zarn.Figure.Add("Cravat", Matte(0xE02C5C).To(0x9A1C44), zarn.Bones.Chest)
        .Add(Tube({{{0, 1.28, 0.1}, 0.06}, {{0, 1.17, 0.14}, 0.07}, {{0, 1, 0.13}, 0.01}})
                 .Flattened(Axis::Forward, 0.6));
}

void SculptMantle(Wardrobe& zarn) {
    // Four points are written twice: the upper corner and the three low tips, with notches at
    // -0.36 between the tips. Move both copies of a pair together. The root is 0.04 lower and
    // further back than the hindwing's, which sets the two sheets apart.
    const Wing fore{.Edge = Curved({{-0.04, 0.04},
                                    {0.3, 0.04},
                                    {0.52, 0.2},
                                    {0.52, 0.2},
                                    {0.78, -0.08},
                                    {0.86, -0.62},
                                    {0.86, -0.62},
                                    {0.66, -0.36},
                                    {0.56, -0.66},
                                    {0.56, -0.66},
                                    {0.4, -0.36},
                                    {0.24, -0.56},
                                    {0.24, -0.56},
                                    {-0.02, -0.15}}),
                    .Root = Landmark::WingRoot + Vec3(0, -0.04, -0.04),
                    .Hang = {32, 10, -4},
                    .Cup = 0.3};
    // The edge draws in to 0.24, flares again to 0.42 and ends in the doubled point at -1.27; that
    // waist and flare make the swallow's tail.
    const Wing tail{.Edge = Curved({{-0.04, 0},
                                    {0.2, -0.15},
                                    {0.44, -0.52},
                                    {0.24, -0.78},
                                    {0.24, -0.96},
                                    {0.42, -1.08},
                                    {0.36, -1.27},
                                    {0.36, -1.27},
                                    {0.14, -1.1},
                                    {0.12, -0.84},
                                    {-0.05, -0.62}}),
                    .Root = Landmark::WingRoot,
                    .Hang = {26, 6, -3},
                    .Cup = 0.6};
    // Paint goes on in order. The inset leaves a silver rim 0.024 wide, and the moon has to come
    // after the midnight or it would be covered. Its two spots lie 0.072 apart, so the smaller one
    // reaches past the larger one's rim and leaves a crescent, 0.092 at its widest.
    zarn.Figure.AddPair("Forewing", Silver)
        .Detail(1.3)
        .On(zarn.Bones.Forewing)
        .Add(fore.Sheet())
        .Paint(Midnight, fore.Inset(0.024))
        .Paint(Moon, fore.Spot({0.53, -0.16}, 0.135).Without(fore.Spot({0.47, -0.12}, 0.115)));
    zarn.Figure.AddPair("Swallowtail", Silver)
        .On(zarn.Bones.Hindwing)
        .Add(tail.Sheet())
        .Paint(Blood, tail.Inset(0.018));
    // The spirit wings borrow both outlines, so an edit to either edge above reshapes them too.
    zarn.AddSpiritWings(fore.Edge, tail.Edge);
}

void SculptSickle(Wardrobe& zarn) {
    const Vec3 grip = Landmark::Grip;
    const Vec3 hook = Landmark::LanternHook;
    // Only the heights are fixed here; x and z come from the grip, which keeps the shaft running
    // through the hand.
    zarn.AddToStaff("Snath", Glossy(0x1A2048).To(0x4A5A9C))
        .Add(Taper({grip.x, 0.18, grip.z}, 0.016, {grip.x, 1.68, grip.z}, 0.03));
    // The outline's inner foot lies 0.2 below the root, at 1.62, while the shaft ends at 1.68, so
    // blade and shaft overlap by 0.06 and leave no gap.
    const Wing blade{Curved({{-0.05, -0.2},
                             {-0.05, -0.2},
                             {-0.1, 0.08},
                             {0.12, 0.27},
                             {0.46, 0.16},
                             {0.58, -0.24},
                             {0.58, -0.24},
                             {0.38, 0.02},
                             {0.1, 0.07},
                             {0.03, -0.06}}),
                     {grip.x, 1.82, grip.z},
                     {0, -16, 0}};
    zarn.AddToStaff("Blade", Silver).Add(blade.Sheet(0.03)).Paint(Glossy(0x6E8FE8), blade.Inset(0.04));

    const Vec3 lamp = hook - Vec3(0, 0.24, 0);
    // The profile is in radius and height above the lamp's centre. Its base, 0.07 out and 0.07 up,
    // is 0.099 from the centre and so just hidden in the ball of 0.105; its top at 0.27 passes the
    // hook, which is 0.24 up.
    zarn.AddToStaff("Pendant", Silver, zarn.Bones.Lantern)
        .Ink(0.5)
        .Add(Lathe(lamp, {{0, 0.07}, {0.07, 0.07}, {0.01, 0.14}, {0.003, 0.27}, {0, 0.27}}));
    // The ball hangs on the same bone as its pendant, so that the two swing as one.
    zarn.AddToStaff("BloodMoon", Glowing(0xFF2050).To(0xFF90A8), zarn.Bones.Lantern)
        .Slot(ZarnSlot::Light)
        .Ink(0)
        .Detail(0.7)
        .Add(Ball(lamp, 0.105));
}

void SculptHound(Wardrobe& zarn) {
    // Everything on the hound's head is placed relative to the landmark and follows it if it
    // moves.
    const auto at = [](float x, float y, float z) { return Landmark::HoundHead + Vec3(x, y, z); };
    zarn.AddHound({.Ink = Matte(0x080C20).To(0x182048),
                   .Wisp = Matte(0x1C2858).To(0xC8D8FF),
                   .Eye = Ruby,
                   .EarTip = {0.32, 0.12, -0.18}})
        .Paint(Matte(0xE6ECFF), Taper(at(0, 0.16, 0.02), 0.08, at(0, 0.01, 0.3), 0.055));
    // The second, thinner thorn is a tine. It starts close to the curve of the main beam, so
    // reshaping the beam means moving the tine's first point as well.
    zarn.Hound.AddPair("Antler", Silver, zarn.Bones.Hound.Head)
        .Slot(ZarnSlot::Staff)
        .Ink(0.6)
        .Add(Thorn(at(0.05, 0.08, -0.02), at(0.3, 0.22, -0.14), at(0.15, 0.48, -0.2), 0.032))
        .Add(Thorn(at(0.16, 0.18, -0.09), at(0.15, 0.27, 0), at(0.09, 0.33, 0.02), 0.022));
}

/// A courtier's bow, one slow sweep of the sickle, and then he hangs himself up like a bat: turned over sideways, so
/// that he hangs facing out with his mask still to be seen.
Clip Recall(const Puppet& zarn) {
    const Puppet bowing = zarn.Hips({0, -0.1, -0.08}, {26, 0, 0})
                              .Chest({20, 0, 0})
                              .Head({14, 0, 0})
                              .Eyes(0.3)
                              .RightFoot({-0.1, 0.1, -0.3}, 40)
                              .LeftFoot({0.04, 0, 0.12})
                              .Staff({0.56, 1.1, -0.06}, {-10, 0, -32})
                              .Hand({-0.02, 1.06, 0.22})
                              .Wings(26, 16)
                              .Rear(-1)
                              .Muzzle({30, 0, 0});
    // This starts again from the plain puppet, not from the bow, so nothing of the bow's feet,
    // hips or head carries over.
    const Puppet reaping = zarn.Dangle(0.7)
                               .Staff({0.6, 1.16, 0.1}, {0, 0, -66})
                               .Hand({-0.58, 1.22, 0})
                               .Wings(46, 26)
                               .Flare(1.4)
                               .Hound({-0.3, 0, 0})
                               .Rear(0.5)
                               .Muzzle({-60, 0, 0}, 30);
    const Puppet roosting = zarn.RightFoot({-0.06, 0, 0}, 70)
                                .LeftFoot({0.06, 0, 0}, 70)
                                .Staff({0.22, 1.08, 0.26}, {0, 0, 8})
                                .Hand({0, 1.16, 0.22})
                                .Wings(-18, -14)
                                .Eyes(0.2)
                                .Flare(1.6)
                                .Melt(0.85);
    // Keys are in order of time, so RecallSeconds has to lie beyond 3.5. The yaw goes from 30 to
    // -360, a sweep of 390 degrees in 1.1 seconds, and the later keys repeat -360: a zero there
    // would look the same at rest but unwind the whole turn on the way. The final 180 is the roll
    // that hangs him upside down.
    return Keyed("Recall",
                 {{0, Pose()},
                  {0.6, bowing},
                  {1.1, bowing.Chest({5, 0, 0})},
                  {1.6, reaping.Fly({0, 0.15, 0}, {0, 30, 0})},
                  {2.7, reaping.Fly({0, 0.6, 0}, {0, -360, 0})},
                  {3.5, roosting.Fly({0, 1.6, 0}, {0, -360, 180}), Timing::Overshoot},
                  {RecallSeconds, roosting.Fly({0, 1.65, 0}, {0, -360, 180})}},
                 ClipWrap::Hold)
        .Plus([zarn](float phase) -> Pose { return zarn.Flutter(5, phase * 6).Slither(10, phase * 4); });
}

} // namespace

// Each sculpting step adds its pieces to the one wardrobe, which is written out only when all of
// them have run.
void BakeNoctarisZarn(Job& job) {
    Wardrobe zarn;
    SculptHead(zarn);
    SculptClothes(zarn);
    SculptMantle(zarn);
    SculptSickle(zarn);
    SculptHound(zarn);

    // The recall and the card's picture both start from this one puppet.
    const Puppet pose = zarn.Poser();
    WriteSkin(job, zarn,
              {.Name = "Noctaris",
               .Recall = Recall(pose),
               .Sky = {.Zenith = 0x060818, .Horizon = 0x2C2450, .Moon = 0xD83858},
               .CardPose = pose.Hips({0, -0.06, 0}, {0, -10, 0})
                               .Head({14, -20, 0})
                               .Wings(24, 0)
                               .Staff({0.3, 0.9, 0.3}, {4, -24, -4})
                               .Hand({-0.14, 1.08, 0.26}, {-20, 30, 0})
                               .Hound({0.2, 0, 0.72}, {0, 6, 0})
                               .Rear(0.5)
                               .Muzzle({0, 14, 0})});
}

} // namespace Tarnwick::Bake
