// Zarn out of the Gildforge: the moth that flew into the sun and was cast in it. A rayed disc stands behind his head,
// his mantle is a fan of gilded blades, and his lamp is a censer on the beak of a smith's hammer. Broad and spiked
// where the others are slight and soft.

#include "bake/models/champion/Wardrobe.h"

namespace Tarnwick::Bake {

namespace {

// Gold runs through nearly the whole skin, from mask, cuffs and armour to the wing blades, the
// hammer and the hound's horns, so a change here is felt everywhere.
constexpr Pigment Gold = Luminous(Glossy(0xC07818).To(0xFFCC50));
constexpr Pigment PaleGold = Luminous(Glossy(0xFFD468));
constexpr Pigment Bronze = Glossy(0x8A4E1C).To(0xC88430);
constexpr Pigment Iron = Matte(0x2E1C1C).To(0x54342C);
constexpr Pigment Umber = Matte(0x4A2616).To(0x6E3A1E);
constexpr Pigment Soot = Matte(0x2A160E);
constexpr Pigment Ivory = Matte(0xFFF6E0);
constexpr Pigment Verdigris = Glossy(0x2CB89C);
constexpr Pigment Ember = Glowing(0xFF9A28);

// Walks once round the circle and adds two points for each ray: its tip, then the valley halfway
// to the next. Even rays are long and odd ones short. With 14 rays the step is about 25.7 degrees:
// a long tip at 0, a valley at 12.9, a short tip at 25.7. The count should be even, or the last
// ray and the first would both be long and stand side by side.
Outline Sunburst(int rays, float hub, float shortRay, float longRay) {
    Outline outline;
    const float step = 360.0f / static_cast<float>(rays);
    for (int ray = 0; ray < rays; ++ray) {
        const float yaw = step * static_cast<float>(ray);
        outline.insert(outline.end(), {DirectionOfYaw(yaw) * (ray % 2 == 0 ? longRay : shortRay),
                                       DirectionOfYaw(yaw + step / 2) * hub});
    }
    return outline;
}

void SculptHead(Wardrobe& zarn) {
    // The outer corner is higher than the inner one, 0.03 against -0.012, which gives the eye its
    // slant.
    const Outline visor{{0.035, -0.012}, {0.16, 0.03}, {0.15, -0.02}, {0.06, -0.045}};
    // This outline spans both halves of the face, so it needs no mirroring. Its upper edge peaks
    // on the centre line and dips at either side; the rest is a plain box round the lower face.
    zarn.AddMask({.Face = Ivory, .Socket = Soot, .Eye = Glowing(0xFF9418), .EyeShape = visor})
        .Paint(Gold, OnMask({{0, -0.06},
                             {0.07, -0.095},
                             {0.25, -0.07},
                             {0.25, -0.3},
                             {-0.25, -0.3},
                             {-0.25, -0.07},
                             {-0.07, -0.095}}));
    // The hood is kept by reference because the gem asks it where to sit, so it has to be made
    // before the gem.
    Piece& helm = zarn.AddHood(Iron, PaleGold, Soot);
    zarn.Figure.Add("Gem", Verdigris, zarn.Bones.Head)
        .Ink(0.5)
        .Faceted()
        .Add(Stone(helm.Snap({0, 1.82, 0.25}), {0.04, 0.04, 0.055}, 2));

    const Vec3 hub(0, 1.7, -0.2);
    // The drum is 0.4 deep, far more than the plate, so its paint reaches through the whole disc.
    const auto disc = [&](float radius) { return Drum(hub - Vec3(0, 0, 0.2), radius, hub + Vec3(0, 0, 0.2), radius); };
    // The plate and its paint are all turned about the same point by the same angle; tilting one
    // without the others would push the rings off centre.
    const auto tilted = [&](const Shape& shape) { return shape.TurnedAbout(hub, {-24, 0, 0}); };
    // The layer cuts the plate before it is tilted. The longest rays would reach down to 1.7 -
    // 0.61 = 1.09, but all below 1.33 is removed. That is 0.37 under the hub, so the painted discs
    // stay whole. The glow goes on after the soot and leaves a dark ring 0.025 wide.
    zarn.Figure.Add("Sun", Glowing(0xF0A428, 0.24).To(0xFFE070), zarn.Bones.Head)
        .Add(tilted(Plate(hub, Sunburst(14, 0.39, 0.5, 0.61), 0.02).Grown(0.008).Within(Layer(1.33, 3))))
        .Paint(Soot, tilted(disc(0.35)))
        .Paint(Glowing(0xF05818, 0.6), tilted(disc(0.325)));
}

void SculptArmour(Wardrobe& zarn) {
    const ZarnBones& bones = zarn.Bones;
    zarn.Dress({.Tunic = Umber,
                .Sleeve = Umber,
                .Cuff = Gold,
                .Glove = Gold,
                .Hose = Soot,
                .Boot = Iron,
                .Sash = Verdigris,
                .Buckle = Gold});
    // This is the long underskirt; paint up to 0.47 colours the lowest 0.13 of its panels.
    zarn.AddSkirt(Umber, {.Count = 6,
                          .Top = {0.085, 0.88},
                          .Belly = {0.19, 0.6},
                          .Tip = {0.25, 0.34},
                          .Width = 0.115,
                          .Thickness = 0.3})
        .Paint(PaleGold, Layer(0, 0.47));
    // The shorter overskirt flares out to 0.28 at height 0.6, where the skirt beneath is only 0.19
    // out, so the two do not run into each other.
    zarn.AddSkirt(Gold, {.Count = 4,
                         .Top = {0.12, 0.87},
                         .Belly = {0.215, 0.74},
                         .Tip = {0.28, 0.6},
                         .Width = 0.1,
                         .Thickness = 0.3,
                         .Gap = 50});
    zarn.Figure.Add("Gorget", Gold, bones.Chest).Detail(0.7).Add(Drum({0, 1.25, 0}, 0.17, {0, 1.33, 0}, 0.14));
    // The star is centred in front of the chest and is too shallow to mark the back. The ember's
    // radius of 0.056 is less than the star's valleys at 0.075, so pale gold shows all round it.
    zarn.Figure.Add("Cuirass", Iron, bones.Chest)
        .Blend(0.06)
        .Add(Block({0, 1.17, 0.01}, {0.19, 0.1, 0.14}, 0.08))
        .Add(Taper({0, 1.13, 0.03}, 0.13, {0, 0.98, 0.04}, 0.085))
        .Paint(PaleGold, Plate({0, 1.11, 0.2}, Sunburst(8, 0.075, 0.11, 0.125), 0.2))
        .Paint(Ember, Ball({0, 1.11, 0.17}, 0.056));

    // The shoulder is both the dome's centre and the pivot for its tilt. The layer keeps only what
    // lies above 1.17, which makes a cap of the egg.
    const Vec3 shoulder(0.29, 1.2, -0.01);
    const Shape dome = Egg(shoulder, {0.19, 0.15, 0.17}).Within(Layer(shoulder.y - 0.03f, 2));
    // The painted layer is turned exactly as the dome is, so the verdigris stays level with the
    // cut rim: a band from 1.17 to 1.212 before the tilt. Change both angles together.
    zarn.Figure.AddPair("Pauldron", Gold, bones.Chest)
        .Add(dome.TurnedAbout(shoulder, {0, 0, -22}))
        .Add(Thorn(shoulder + Vec3(0.06, 0.05, 0), shoulder + Vec3(0.24, 0.08, 0), shoulder + Vec3(0.27, 0.25, -0.03),
                   0.06))
        .Paint(Verdigris, Layer(0, shoulder.y + 0.012f).TurnedAbout(shoulder, {0, 0, -22}));
}

void SculptBlades(Wardrobe& zarn) {
    struct Blade {
        float Length, Raise, Lift;
    };
    // Only the length scales; the half-width stays 0.115, so short blades are stouter. The widest
    // point is at 0.68 of the length, or 0.646 for a blade of 0.95.
    const auto outline = [](float length) {
        return Outline{{0, 0.03}, {0.68f * length, 0.115}, {length, 0}, {0.68f * length, -0.115}, {0, -0.03}};
    };
    // The blades fan downwards in steps of 23 or 24 degrees while they grow shorter and lift less.
    // Only the first entry has to name its type; the rest follow it.
    for (const auto [length, raise, lift] : {Blade{1, -6, 40}, {0.98, -29, 34}, {0.95, -53, 28}, {0.92, -77, 22}}) {
        const Wing blade{outline(length), Landmark::WingRoot, {lift, 10, raise}, 0.08};
        // The raise picks the wing: -6 and -29 ride on the forewing, -53 and -77 on the hindwing,
        // so the fan can open in the middle. A single bone carries each blade and keeps it stiff.
        // The ember patch is painted last, over the dark inset.
        zarn.Figure.AddPair("Blade", Gold)
            .On(raise > -40 ? zarn.Bones.Forewing[0] : zarn.Bones.Hindwing[0])
            .Add(blade.Sheet(0.03))
            .Paint(Matte(0x341810).To(0x5A2410), blade.Inset(0.036))
            .Paint(Ember,
                   blade.Patch(
                       {{0.48f * length, 0}, {0.68f * length, 0.04}, {0.79f * length, 0}, {0.68f * length, -0.04}}));
    }
    // One outline has to suggest several blades here, so its tips at 1, 0.88 and 0.64 have notches
    // between them.
    const Outline fan{{0, 0.04},    {0.7, 0.13},  {1, 0},        {0.62, -0.1},
                      {0.88, -0.3}, {0.5, -0.27}, {0.64, -0.54}, {0, -0.1}};
    zarn.AddSpiritWings(fan, outline(0.7));
}

void SculptHammer(Wardrobe& zarn) {
    const Vec3 grip = Landmark::Grip;
    const Vec3 hook = Landmark::LanternHook;
    // The beak springs from this point. It is a fixed position, while the other parts of the
    // hammer take their x from the grip, so check it if the grip moves.
    const Vec3 head(0.5, 1.9, 0.24);
    // The haft runs from 0.18 to 1.9, so the two layers gild its foot up to 0.36 and its top from
    // 1.6.
    zarn.AddToStaff("Haft", Umber)
        .Add(Taper({grip.x, 0.18, grip.z}, 0.022, {grip.x, 1.9, grip.z}, 0.03))
        .Paint(Gold, Union({Layer(0, 0.36), Layer(1.6, 2)}));
    // The thorn's tip ends just below the lantern's hook, so the censer hangs from the beak. The
    // iron paint is wider than the striking block but not as deep, and so makes a band round it
    // with gold on either side.
    zarn.AddToStaff("Hammer", Gold)
        .Faceted(0.5)
        .Ink(1)
        .Add(Drum({grip.x, 1.9, 0.05}, 0.08, {grip.x, 1.9, 0.3}, 0.08))
        .Add(Block({grip.x, 1.9, 0.4}, {0.1, 0.1, 0.07}, 0.025))
        .Add(Taper({grip.x, 1.9, 0.06}, 0.07, {grip.x, 1.86, -0.08}, 0.012))
        .Add(Taper({grip.x, 1.95, grip.z}, 0.05, {grip.x, 2.14, grip.z}, 0.008))
        .Add(Thorn(head, hook + Vec3(0, 0.12, 0), hook + Vec3(0.03, -0.03, 0), 0.05))
        .Paint(Iron, Block({grip.x, 1.9, 0.39}, {0.2, 0.2, 0.04}));

    const Vec3 coal = hook - Vec3(0, 0.3, 0);
    // Taking a layer out of the ball leaves a lid and a bowl with an open slit between them, from
    // 0.045 below the centre to 0.06 above.
    zarn.AddToStaff("Censer", Bronze, zarn.Bones.Lantern)
        .Blend(0.008)
        .Add(Ball(coal, 0.125).Without(Layer(coal.y - 0.045f, coal.y + 0.06f)))
        .Add(Taper(coal + Vec3(0, 0.12, 0), 0.022, hook, 0.01))
        .Add(Taper(coal - Vec3(0, 0.1, 0), 0.04, coal - Vec3(0, 0.21, 0), 0.006));
    // The coal shows through that slit. Its radius has to stay under the censer's 0.125, or it
    // would swallow the shell.
    zarn.AddToStaff("Coal", Glowing(0xFF8A20).To(0xFFE070), zarn.Bones.Lantern)
        .Slot(ZarnSlot::Light)
        .Ink(0)
        .Detail(0.6)
        .Add(Ball(coal, 0.108));
}

void SculptHound(Wardrobe& zarn) {
    const auto at = [](float x, float y, float z) { return Landmark::HoundHead + Vec3(x, y, z); };
    zarn.AddHound({.Ink = Matte(0x1C0E08).To(0x3A2012),
                   .Wisp = Matte(0x3A1A0C).To(0xF08A20),
                   .Eye = Glowing(0xFFC040),
                   .EarTip = {0.12, 0.2, -0.24}})
        .Paint(Gold, Taper(at(0, 0.14, 0.02), 0.06, at(0, 0.03, 0.27), 0.035));
    // The tube bends out and back, then down and forward again, thinning from 0.055 to 0.008: a
    // ram's curl.
    zarn.Hound.AddPair("Horn", Gold, zarn.Bones.Hound.Head)
        .Slot(ZarnSlot::Staff)
        .Add(Tube({{at(0.06, 0.08, 0), 0.055},
                   {at(0.17, 0.18, -0.08), 0.055},
                   {at(0.26, 0.07, -0.16), 0.046},
                   {at(0.27, -0.06, -0.06), 0.034},
                   {at(0.29, -0.01, 0.09), 0.008}}));
}

/// Three blows on an anvil that is not there, and the hammer held up to the sun.
Clip Recall(const Puppet& zarn) {
    // Both hammer poses are built on this stance, so the feet stay planted while the body swings
    // between them.
    const Puppet braced = zarn.RightFoot({0.08, 0, -0.14}).LeftFoot({-0.08, 0, 0.18});
    const Puppet raised = braced.Hips({0, -0.02, -0.06}, {-10, 20, 0})
                              .Head({14, -18, 0})
                              .Staff({0.42, 1.42, 0.04}, {-44, 0, -10})
                              .Hand({-0.36, 1.1, 0.3})
                              .Wings(26, 0);
    const Puppet struck = braced.Hips({0, -0.2, 0.08}, {26, -14, 0})
                              .Head({-6, 12, 0})
                              .Staff({0.28, 1.12, 0.38}, {88, -10, 0})
                              .Hand({-0.48, 1.02, -0.1})
                              .Wings(8, 24)
                              .Flare(1.4)
                              .Rear(-0.8)
                              .Muzzle({}, 24);
    const Puppet saluting = zarn.Dangle(0.7)
                                .Chest({-10, 0, 0})
                                .Head({-12, 0, 0})
                                .Staff({0.44, 1.52, 0.1}, {0, 0, -8})
                                .Hand({-0.56, 1.16, 0.06})
                                .Wings(46, 0)
                                .Flare(1.6)
                                .Rear(0.9)
                                .Muzzle({-45, 0, 0}, 30);
    std::vector<Key> keys{{0, Pose()}};
    // Each blow is three keys: at 0.75 the hammer is still up at 0.62, lands at 0.75 and has given
    // back a tenth of the pose by 0.89. Blows must be more than 0.27 apart to keep the keys in
    // order, and the last has to end before the salute at 3.1.
    for (const float blow : {0.75f, 1.55f, 2.35f}) {
        keys.insert(keys.end(), {{blow - 0.13f, raised},
                                 {blow, struck, Timing::Accelerate},
                                 {blow + 0.14f, Pose(struck) * 0.9f, Timing::Decelerate}});
    }
    keys.insert(keys.end(), {{3.1, saluting.Fly({0, 0.2, 0}), Timing::Overshoot},
                             {RecallSeconds, saluting.Fly({0, 0.6, 0}).Wings(14, 0)}});
    // The puppet is captured by value, so the clip does not depend on the caller's puppet once
    // this function has returned.
    return Keyed("Recall", std::move(keys), ClipWrap::Hold).Plus([zarn](float phase) -> Pose {
        return zarn.Slither(10, phase * 4);
    });
}

} // namespace

// The wardrobe gathers the pieces of all five steps before anything is written.
void BakeSolvarrenZarn(Job& job) {
    Wardrobe zarn;
    SculptHead(zarn);
    SculptArmour(zarn);
    SculptBlades(zarn);
    SculptHammer(zarn);
    SculptHound(zarn);

    const Puppet pose = zarn.Poser();
    WriteSkin(job, zarn,
              {.Name = "Solvarren",
               .Recall = Recall(pose),
               .Sky = {.Zenith = 0x1C0C0C, .Horizon = 0x8A3418, .Moon = 0xC8582C},
               .CardPose = pose.Hips({0, -0.03, 0}, {0, -8, 0})
                               .Head({10, 4, 0})
                               .RightFoot({0.1, 0, 0})
                               .LeftFoot({-0.1, 0, 0})
                               .Wings(22, 0)
                               .Staff({0.46, 0.92, 0.2}, {6, -50, -10})
                               .Hand({-0.24, 0.9, 0.1}, {20, 60, 0})
                               .Hound({0.2, 0, 0.72}, {0, 6, 0})
                               .Rear(0.5)
                               .Muzzle({0, 14, 0}, 16)});
}

} // namespace Tarnwick::Bake
