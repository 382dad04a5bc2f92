// The companion: a sighthound from the nose to the ribs, and from there on only ink, pouring along the ground.

#include "bake/models/champion/Wardrobe.h"

namespace Tarnwick::Bake {

namespace {

constexpr Pigment Fang = Matte(0xEDE6FF);

// Gives both ends of the gradient the tip's colour. The pigment is passed by value, so the coat
// keeps its own gradient.
Pigment Plain(Pigment pigment) {
    pigment.Root = pigment.Tip;
    return pigment;
}

// Needs a spine of at least six bones, as indices 0 to 5 are used.
void SculptBody(Sculpture& model, const HoundBones& bones, const HoundCoat& coat) {
    const std::vector<Bone>& spine = bones.Spine;
    const Pigment pool{.Root = coat.Ink.Root, .Tip = coat.Ink.Root};
    // Built from the chest backwards, and each On and Tint governs the shapes added after it. The
    // colours meet along the way: the neck is plain in the tip's colour, the trunk fades from that
    // to the root's, and the tail is wisp. The two tubes meet at z = -1.8 with nearly equal radii,
    // 0.075 and 0.07, so the join does not show. The last Tint is for the pools below.
    Piece& body = model.Add("Body", coat.Ink, spine[0])
                      .Blend(0.09)
                      .Add(Egg({0, 0.45, -0.6}, {0.145, 0.18, 0.2}))
                      .On(bones.Neck)
                      .Tint(Plain(coat.Ink))
                      .Add(Taper({0, 0.52, -0.55}, 0.12, {0, 0.78, -0.41}, 0.085))
                      .On({spine[0], spine[1], spine[2], spine[3]})
                      .Tint({.Root = coat.Ink.Tip, .Tip = coat.Ink.Root})
                      .Add(Tube({{{0, 0.45, -0.66}, 0.15},
                                 {{0, 0.33, -0.95}, 0.105},
                                 {{0, 0.15, -1.24}, 0.115},
                                 {{0, 0.07, -1.52}, 0.09},
                                 {{0, 0.06, -1.8}, 0.075}}))
                      .On({spine[4], spine[5]})
                      .Tint(coat.Wisp)
                      .Add(Tube({{{0, 0.06, -1.8}, 0.07},
                                 {{0, 0.1, -2.04}, 0.07},
                                 {{0, 0.27, -2.2}, 0.085},
                                 {{0, 0.45, -2.18}, 0.045},
                                 {{0, 0.6, -2.28}, 0.008}}))
                      .Tint(pool);
    // It spreads into pools, to each side in turn, and sheds drops.
    body.Blend(0.05);
    // The pools alternate left and right and shrink from 0.19 to 0.115 as they go back from z =
    // -1.2 to -1.8. The integer division gives two pools to spine[2] and two to spine[3].
    for (std::size_t index = 0; index < 4; ++index) {
        const float step = static_cast<float>(index);
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        const float radius = 0.19f - 0.025f * step;
        const Vec3 centre(side * radius * 0.75f, 0.015f, -1.2f - 0.2f * step);
        const Bone bone = spine[2 + index / 2];
        body.On(bone).Add(Egg(centre, {radius, 0.045, radius * 1.2f}));
        // Adds to the model while `body` is still in use, so this relies on Add leaving earlier
        // pieces where they are. The drop is sized by its pool's radius and lies just outside it.
        model.Add("Drop", pool, bone)
            .Detail(0.5)
            .Add(Egg(centre + Vec3(side * radius * 1.35f, 0, -0.2f), Vec3(0.3, 0.16, 0.42) * radius));
    }
    // The pools are centred at 0.015 and are 0.045 high either way, so they reach 0.03 below the
    // ground. The trim has to follow the loop to catch them.
    body.Blend(0.01).Keep(Layer(0, 2));

    // The paw goes on the second bone alone, so it does not bend with the upper leg.
    model.AddPair("Foreleg", {.Root = coat.Ink.Tip, .Tip = coat.Ink.Root})
        .Ink(0.7)
        .Detail(0.8)
        .On(bones.Foreleg)
        .Add(Tube({{{0.1, 0.49, -0.56}, 0.09}, {{0.145, 0.27, -0.6}, 0.048}, {{0.15, 0.05, -0.49}, 0.034}}))
        .On(bones.Foreleg[1])
        .Blend(0.04)
        .Add(Taper({0.15, 0.045, -0.49}, 0.045, {0.155, 0.025, -0.37}, 0.024));
}

void SculptMane(Sculpture& model, const HoundBones& bones, Pigment wisp) {
    // A lock sweeps back and curls up: at length 0.34 its tip is 0.34 behind the root and 0.255
    // above it. `out` leans it sideways and stays 0 for the locks on the midline.
    const auto lock = [](Vec3 root, float length, float radius, float out = 0.0f) {
        return Thorn(root, root + Vec3(out * 0.7f, 0.25f, -0.75f) * length, root + Vec3(out, 0.75f, -1) * length,
                     radius);
    };
    model.Add("Mane", wisp, bones.Neck)
        .Ink(0.6)
        .Detail(0.8)
        .Blend(0.01)
        .Add(lock({0, 0.77, -0.46}, 0.34, 0.07))
        .Add(lock({0, 0.63, -0.58}, 0.38, 0.08))
        .AddBoth(lock({0.07, 0.58, -0.52}, 0.28, 0.06, 0.6))
        .On(bones.Spine[0])
        .Add(Thorn({0, 0.6, -0.46}, {0, 0.48, -0.33}, {0, 0.28, -0.4}, 0.075))
        .Add(lock({0, 0.5, -0.78}, 0.34, 0.07))
        .On(bones.Spine[1])
        .Add(lock({0, 0.34, -1}, 0.28, 0.06));
}

} // namespace

// Returns the head so that the caller can go on working on it. The reference points into Hound and
// is good for as long as that piece is.
Piece& Wardrobe::AddHound(const HoundCoat& coat) {
    const HoundBones& bones = Bones.Hound;
    SculptBody(Hound, bones, coat);
    if (coat.HasMane) {
        SculptMane(Hound, bones, coat.Wisp);
    }

    const auto at = [](float x, float y, float z) { return Landmark::HoundHead + Vec3(x, y, z); };
    // Ears, jaw and fangs are placed from the head's landmark, so moving that moves them together.
    // The ear's tip comes from the coat, and its widest point follows at 40% of the way.
    const Vec3 earRoot = at(0.08, 0.07, -0.05);
    const Vec3 earTip = Landmark::HoundHead + coat.EarTip;
    Hound.AddPair("Ear", coat.Wisp, bones.Ears.Right)
        .Add(Tube({{earRoot, 0.05}, {Lerp(earRoot, earTip, 0.4f) + Vec3(0.02, 0, 0), 0.072}, {earTip, 0.01}})
                 .Flattened({0.5, 0.2, 1}, 0.5));
    Hound.Add("Jaw", Plain(coat.Ink), bones.Jaw)
        .Ink(0.6)
        .Add(Taper(at(0, -0.08, 0.02), 0.065, at(0, -0.095, 0.32), 0.02));
    Hound.AddPair("Fang", Fang, bones.Head)
        .Ink(0)
        .Detail(0.6)
        .Add(Taper(at(0.03, -0.06, 0.29), 0.014, at(0.036, -0.115, 0.295), 0.004));

    // The skull and snout melt together under a blend of 0.06. It then drops to 0.015, or the
    // cheek tufts and the small nose would be swallowed.
    Piece& head = Hound.Add("Head", Plain(coat.Ink), bones.Head)
                      .Detail(1.5)
                      .Blend(0.06)
                      .Add(Egg(at(0, 0, 0), {0.135, 0.115, 0.16}))
                      .Add(Taper(at(0, -0.015, 0.1), 0.072, at(0, -0.04, 0.37), 0.033))
                      .Blend(0.015)
                      .Tint(coat.Wisp)
                      .AddBoth(Thorn(at(0.09, -0.04, 0), at(0.19, -0.07, -0.06), at(0.25, -0.02, -0.19), 0.06))
                      .Tint(Plain(coat.Wisp))
                      .Add(Egg(at(0, -0.022, 0.385), {0.028, 0.022, 0.026}));
    // Snapping needs the finished head, so the eyes come after its last shape.
    const Vec3 inner = head.Snap(at(0.065, 0.055, 0.16));
    const Vec3 outer = head.Snap(at(0.135, 0.09, 0.03));
    // A tube that follows the surface between the two corners. Its thick middle is sunk by 0.004
    // on each axis, and the outer corner stands 0.01 proud.
    Hound.AddPair("Eye", coat.Eye, bones.Head)
        .Slot(ZarnSlot::Light)
        .Ink(0)
        .Add(Tube({{inner, 0.008},
                   {head.Snap(Lerp(inner, outer, 0.45f)) - Vec3(0.004), 0.028},
                   {outer + Vec3(0.01), 0.008}}));
    return head;
}

} // namespace Tarnwick::Bake
