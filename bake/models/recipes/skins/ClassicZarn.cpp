// Zarn as the moor knows him: a moth that carries its own lamp. From above he is a white mask in a white ruff, between
// two indigo wings with burning eye-spots; nothing else on the field is that pale and that blue at once.

#include "bake/models/champion/Wardrobe.h"

namespace Tarnwick::Bake {

namespace {

// Dresses one Wardrobe in the Classic look and writes it out as a skin. The Sculpt functions add
// coloured parts to that shared wardrobe, hang them on its bones, and meet at landmarks such as
// the grip, the lantern hook and the wing root. Recall works from a Puppet, chaining small
// adjustments into key poses. BakeClassicZarn hands wardrobe, clip and card pose to WriteSkin
// last, once the sculpting is done.
constexpr Pigment Indigo = Matte(0x3438B4).To(0x5460EC);
constexpr Pigment Dusk = Matte(0x4A3CC0).To(0x7B4FE4);
constexpr Pigment Night = Matte(0x1E1648);
constexpr Pigment Midnight = Matte(0x2A2264);
constexpr Pigment Ivory = Matte(0xFBF4E4);
constexpr Pigment Down = Luminous(Matte(0xD0CCF8).To(0xFFFCF4));
constexpr Pigment Lilac = Luminous(Matte(0xE4E0FF));
constexpr Pigment Magenta = Matte(0xD040B0);
constexpr Pigment Cyan = Glowing(0x38E8FF);
constexpr Pigment Brass = Glossy(0xC08A3C).To(0xF0C870);
constexpr Pigment BogOak = Matte(0x4A3050).To(0x8A6278);

void SculptHead(Wardrobe& zarn) {
    const ZarnBones& bones = zarn.Bones;
    // The dusk mark is drawn on one side and mirrored; the magenta diamond straddles x = 0 and
    // needs no mirror.
    zarn.AddMask({.Face = Ivory, .Socket = Night, .Eye = Cyan, .EyeShape = AlmondEye()})
        .Paint(Dusk, OnMask({{0.075, -0.082}, {0.112, -0.078}, {0.072, -0.165}}).Mirrored())
        .Paint(Magenta, OnMask({{0, 0.025}, {0.02, 0.062}, {0, 0.105}, {-0.02, 0.062}}));
    // The hood is shared between the head and two peak bones, so its tail can trail behind the
    // head. The tube thins from 0.18 to 0.012 as it runs back and down.
    zarn.AddHood(Indigo, Luminous(Matte(0xA8B4FF)), Night)
        .On({bones.Head, bones.Peak[0], bones.Peak[1]})
        .Tint(Matte(0x4C54DC).To(0x9CB0FF))
        .Add(Tube(
            {{{0, 1.64, -0.06}, 0.18}, {{0, 1.75, -0.3}, 0.1}, {{0, 1.7, -0.5}, 0.05}, {{0, 1.55, -0.62}, 0.012}}));

    // A point listed twice holds the curve to a corner; that keeps the tips and notches of the
    // barbs sharp while the rest stays smooth.
    const Outline plume =
        Curved({{0, 0},        {0, 0},        {-0.012, 0.14}, {0.03, 0.3},   {0.16, 0.41},  {0.33, 0.41},
                {0.33, 0.41},  {0.21, 0.335}, {0.21, 0.335},  {0.29, 0.3},   {0.29, 0.3},   {0.15, 0.255},
                {0.15, 0.255}, {0.22, 0.195}, {0.22, 0.195},  {0.09, 0.175}, {0.09, 0.175}, {0.135, 0.11},
                {0.135, 0.11}, {0.035, 0.1},  {0.035, 0.1},   {0.025, 0}});
    // The unnamed values are edge, root, hang and cup, in that order. The negative cup bends the
    // plume the opposite way from the wings of the mantle.
    const Wing antenna{plume, {0.09, 1.76, 0.1}, {-28, 10, -4}, -0.3};
    zarn.Figure.AddPair("Antenna", Down, bones.Antenna).Ink(0.6).Add(antenna.Sheet(0.022));
}

void SculptClothes(Wardrobe& zarn) {
    zarn.Dress({.Tunic = Midnight,
                .Sleeve = Indigo,
                .Cuff = Lilac,
                .Glove = Ivory,
                .Hose = Night,
                .Boot = Indigo,
                .Sash = Magenta,
                .Buckle = Brass});
    // The two skirts nest: this one starts nearer the body and hangs down to 0.38, while the next
    // starts wider and stops at 0.53, so this hem shows below it.
    zarn.AddSkirt(
        Matte(0x30248C).To(0xC060E0),
        {.Count = 7, .Top = {0.07, 0.86}, .Belly = {0.165, 0.62}, .Tip = {0.26, 0.38}, .Width = 0.095, .Ragged = 0.05});
    zarn.AddSkirt(Matte(0x3438B4).To(0x8C9CFF), {.Count = 5,
                                                 .Top = {0.105, 0.87},
                                                 .Belly = {0.205, 0.72},
                                                 .Tip = {0.29, 0.53},
                                                 .Width = 0.105,
                                                 .Thickness = 0.35,
                                                 .Ragged = 0.03,
                                                 .Gap = 16});
    zarn.AddRuff(Down, {.Count = 10,
                        .Top = {0.1, 1.32},
                        .Belly = {0.25, 1.29},
                        .Tip = {0.4, 1.19},
                        .Width = 0.085,
                        .Thickness = 0.75,
                        .Ragged = 0.025,
                        .Gap = 44});
    // The ball only colours the brass where it cuts into it. It sits 0.04 in front of the egg's
    // centre and is narrower, 0.036 against 0.055, so a brass rim is left around the cyan.
    zarn.Figure.Add("Brooch", Brass, zarn.Bones.Chest)
        .Ink(0.5)
        .Add(Egg({0, 1.13, 0.135}, {0.055, 0.065, 0.035}))
        .Paint(Cyan, Ball({0, 1.13, 0.175}, 0.036));
}

void SculptMantle(Wardrobe& zarn) {
    // Drawn as a flat outline from the shoulder outwards, with the scallop tips doubled to keep
    // them pointed. The root is 0.04 further back than the hindwing's, which keeps the two sheets
    // apart where they overlap.
    const Wing fore{.Edge = Curved({{-0.04, 0.05},
                                    {0.3, 0.1},
                                    {0.68, -0.02},
                                    {0.9, -0.27},
                                    {0.9, -0.27},
                                    {0.76, -0.32},
                                    {0.78, -0.48},
                                    {0.78, -0.48},
                                    {0.62, -0.44},
                                    {0.6, -0.64},
                                    {0.6, -0.64},
                                    {0.47, -0.5},
                                    {0.38, -0.65},
                                    {0.38, -0.65},
                                    {0.18, -0.4},
                                    {-0.02, -0.15}}),
                    .Root = Landmark::WingRoot + Vec3(0, 0, -0.04),
                    .Hang = {34, 6, 6},
                    .Cup = 0.3};
    const Wing hind{.Edge = Curved({{-0.04, 0},
                                    {0.2, -0.15},
                                    {0.48, -0.5},
                                    {0.5, -0.8},
                                    {0.5, -0.8},
                                    {0.38, -0.74},
                                    {0.33, -1.02},
                                    {0.33, -1.02},
                                    {0.22, -0.78},
                                    {0.11, -0.92},
                                    {0.11, -0.92},
                                    {0.06, -0.72},
                                    {-0.03, -0.76},
                                    {-0.03, -0.76},
                                    {-0.05, -0.4}}),
                    .Root = Landmark::WingRoot,
                    .Hang = {22, 4, 6},
                    .Cup = 0.3};
    // The indigo stops short of the hem, which is as pale as the mask.
    const Outline field = Curved({{0, 0.02},
                                  {0.3, 0.055},
                                  {0.66, -0.05},
                                  {0.73, -0.2},
                                  {0.66, -0.3},
                                  {0.56, -0.41},
                                  {0.38, -0.45},
                                  {0.18, -0.33},
                                  {0.02, -0.13}});
    const Vec2 eye(0.49, -0.2);
    // Later paint covers earlier, so the order matters: pale hem, indigo field, dark ring, cyan
    // disc, white glint. The ring shows 0.033 wide, which is 0.125 less 0.092. The glint is
    // shifted by about 0.018 and reaches 0.054 from the centre, still inside the cyan.
    zarn.Figure.AddPair("Forewing", Glowing(0x5C70F0, 0.25).To(0x70F0FF))
        .Detail(1.4)
        .On(zarn.Bones.Forewing)
        .Add(fore.Sheet())
        .Paint(Luminous(Matte(0xF4F0FF)), fore.Inset(0.022))
        .Paint(Luminous(Matte(0x20208C).To(0x5048E8)), fore.Patch(field))
        .Paint(Night, fore.Spot(eye, 0.125))
        .Paint(Cyan, fore.Spot(eye, 0.092))
        .Paint(Glowing(0xFFFFFF), fore.Spot(eye + Vec2(0.015, 0.01), 0.036));
    zarn.Figure.AddPair("Hindwing", Luminous(Matte(0x6A50E0).To(0xFF88E0)))
        .Detail(1.2)
        .On(zarn.Bones.Hindwing)
        .Add(hind.Sheet())
        .Paint(Luminous(Matte(0x201A70).To(0x5A38C8)), hind.Inset(0.032))
        .Paint(Cyan, hind.Patch({{0.2, -0.46}, {0.32, -0.6}, {0.31, -0.74}, {0.21, -0.63}}));
    // The solid wings' own outlines are reused, so a change to an edge above alters the spirit
    // pair too.
    zarn.AddSpiritWings(fore.Edge, hind.Edge);
}

void SculptStaff(Wardrobe& zarn) {
    const Vec3 grip = Landmark::Grip;
    const Vec3 hook = Landmark::LanternHook;
    // The curve passes through both landmarks, the grip and the hook; beyond the hook it only
    // curls into a thin tip.
    zarn.AddToStaff("Crook", BogOak)
        .Add(Tube({{{grip.x, 0.1, grip.z}, 0.016},
                   {grip, 0.026},
                   {{0.47, 1.45, 0.23}, 0.026},
                   {{0.45, 1.78, 0.22}, 0.034},
                   {{0.55, 1.96, 0.25}, 0.036},
                   {{0.69, 1.93, 0.3}, 0.028},
                   {hook, 0.02},
                   {{0.62, 1.83, 0.28}, 0.008}}));

    // The cap is small, so that the light shows from above.
    const Vec3 flame = hook - Vec3(0, 0.27, 0);
    // The rib is bowed out to 0.125 and set three times round the flame. With its thickness it
    // reaches 0.136, just beyond the flame's 0.128, so the wire is not swallowed.
    const Shape rib = Tube({{flame + Vec3(0.04, 0.15, 0), 0.011},
                            {flame + Vec3(0.125, 0.06, 0), 0.011},
                            {flame + Vec3(0.125, -0.06, 0), 0.011},
                            {flame + Vec3(0.04, -0.15, 0), 0.011}});
    // The cap's stem rises 0.27 above the flame, the same 0.27 by which the flame hangs below the
    // hook, so the cage meets the crook. Cage and flame are on the lantern bone and swing as one.
    zarn.AddToStaff("Cage", Brass, zarn.Bones.Lantern)
        .Ink(0.3)
        .Detail(0.8)
        .Blend(0.008)
        .Add(Lathe(flame, {{0, 0.13}, {0.07, 0.13}, {0.008, 0.19}, {0.004, 0.27}, {0, 0.27}}))
        .Add(Lathe(flame, {{0, -0.23}, {0.015, -0.17}, {0.05, -0.145}, {0, -0.145}}))
        .Add(rib.TurnedAbout(flame, {0, 50, 0}).Around(flame, 3));
    zarn.AddToStaff("Flame", Glowing(0x38E8FF).To(0x9CF6FF), zarn.Bones.Lantern)
        .Slot(ZarnSlot::Light)
        .Ink(0)
        .Detail(0.7)
        .Add(Egg(flame, {0.128, 0.15, 0.128}));
}

/// He swings the lamp like a signal, is lifted by his own wings, and folds them about him as the hound howls.
Clip Recall(const Puppet& zarn) {
    // Side is 1 or -1 and mirrors only the swing about a fixed lean: the staff's last angle goes
    // to -34 or 6 and the head's yaw to 34 or 10, so he keeps looking the same way.
    const auto signal = [&](float side) {
        return zarn.Hips({0.05f * side, -0.03, 0}, {0, 10 * side, -5 * side})
            .Head({-14, 22 + 12 * side, 0})
            .Staff({0.42f + 0.06f * side, 1.34, 0.2}, {8, 0, -14 - 20 * side})
            .Flare(1.25)
            .Muzzle({-18, 30 + 16 * side, 0});
    };
    // These calls yield a changed puppet and leave zarn alone, so aloft and folded both start from
    // the same rest.
    const Puppet aloft = zarn.Dangle()
                             .Chest({-8, 0, 0})
                             .Staff({0.52, 1.3, 0.12}, {0, 0, -12})
                             .Hand({-0.58, 1.2, 0.08})
                             .Wings(58, 10)
                             .Flare(1.5)
                             .Rear(0.7)
                             .Muzzle({-55, 0, 0}, 28);
    const Puppet folded = zarn.Dangle(0.6)
                              .Head({24, 0, 0})
                              .Eyes(0.2)
                              .Staff({0.26, 1.1, 0.26}, {})
                              .Hand({-0.02, 1.14, 0.24})
                              .Wings(-20, -10)
                              .Flare(1.8)
                              .Melt(0.8);
    // The last key turns him by a full 360, so he leaves facing as he arrived, and Hold keeps that
    // pose at the end. RecallSeconds must stay later than 3.3 for the keys to be in order.
    return Keyed("Recall",
                 {{0, Pose()},
                  {0.5, signal(1)},
                  {1, signal(-1)},
                  {1.5, signal(1)},
                  {1.85, zarn.Hips({0, -0.18, 0}, {14, 0, 0}).Staff({0.42, 1.1, 0.18}, {}).Wings(-10, 10).Rear(-0.8)},
                  {2.4, aloft.Fly({0, 0.4, 0}), Timing::Decelerate},
                  {3.3, aloft.Fly({0, 0.55, 0})},
                  {RecallSeconds, folded.Fly({0, 0.7, 0}, {0, 360, 0}), Timing::Accelerate}},
                 ClipWrap::Hold)
        .Plus([zarn](float phase) -> Pose {
            // Beating rises from 0 to 1 around the middle of the clip and falls back shortly
            // before its end, so the flutter goes from 3 to 20 and down again; at phase 0.5 it is
            // 11.5. The puppet is captured by value, so the clip does not lean on Recall's
            // argument.
            const float beating = SmoothStep(0.45f, 0.55f, phase) - SmoothStep(0.82f, 0.95f, phase);
            return zarn.Flutter(3 + 17 * beating, phase * 13).Slither(10, phase * 4);
        });
}

} // namespace

void BakeClassicZarn(Job& job) {
    Wardrobe zarn;
    SculptHead(zarn);
    SculptClothes(zarn);
    SculptMantle(zarn);
    SculptStaff(zarn);
    zarn.AddHound({.Ink = Matte(0x120C28).To(0x241A4C), .Wisp = Matte(0x20164C).To(0x9458F8), .Eye = Cyan});

    // One puppet serves both the recall and the card, so the two are posed from the same rest.
    const Puppet pose = zarn.Poser();
    WriteSkin(job, zarn,
              {.Name = "Classic",
               .Recall = Recall(pose),
               .Sky = {.Zenith = 0x120C34, .Horizon = 0x4A3A9C, .Moon = 0x9CD8F0},
               .CardPose = pose.Head({8, -6, -5})
                               .Wings(30, 0)
                               .Staff({0.42, 1, 0.2}, {4, 0, -3})
                               .Hand({-0.3, 1, 0.3}, {-40, 0, 0})
                               .Hound({0.2, 0, 0.72}, {0, 6, 0})
                               .Rear(0.5)
                               .Muzzle({0, 14, 0}, 12),
               .SitsForPortrait = true});
}

} // namespace Tarnwick::Bake
