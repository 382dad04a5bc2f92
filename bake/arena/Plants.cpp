// A crown is a dark core under loose leaves that carry the crown's normals, so it shades as one soft mass with a ragged
// outline.

#include "bake/arena/Plants.h"

#include "bake/arena/Masonry.h"
#include "base/Random.h"

namespace Tarnwick::Bake {

namespace {

// In degrees. Turning by this much each time keeps neighbours apart without rows, however many
// there are: 0, 137.5, 275, then 52.5.
constexpr float GoldenAngle = 137.5f;

/// Gathers a plant in three detail levels: rounded leaves, diamond leaves, and a few ragged cones for its
/// shadow and for when it is a speck.
class Plant {
public:
    // Leaves the shadow alone: a part that should show in it needs an `AddShadow` of its own.
    void AddWood(const Mesh& part, const Mat4& placement = Mat4(1.0f)) { _mesh.Append(part, placement); }

    void AddCore(const std::vector<Hoop>& outline, Vec3 center, const Pigment& leaves) {
        Mesh core = Turned(outline, 6, {leaves.Root * 0.7f, Lerp(leaves.Root, leaves.Tip, 0.25f)}, 0.0f);
        // Renamed so that the core is drawn as foliage and `Finished` does not take it for stone
        // to be outlined.
        core.Slots.front().Material = Materials::Leaves;
        _mesh.Append(core, Placement(center));
    }

    /// It lies along `heading`, which also gives its length, and faces `face`.
    void AddLeaf(Vec3 at, Vec3 heading, Vec3 face, float width, Vec3 normal, Vec3 color) {
        // At right angles to both, so `heading` must not run along `face`, or there is no side to
        // find.
        const Vec3 side = Normalize(Cross(face, heading)) * width;
        Mesh leaf;
        // x runs along the heading and y across it. The points span 1.02 headings, so a heading of
        // 0.5 gives a leaf 0.51 long.
        for (const Vec2 point : {Vec2(-0.42f, 0), Vec2(-0.16f, -0.42f), Vec2(0.14f, -0.52f), Vec2(0.6f, 0),
                                 Vec2(0.14f, 0.52f), Vec2(-0.16f, 0.42f)}) {
            // The tip is paler than the stem and sways more: 0.18 at the stem, and 1.2 at the tip,
            // which `Leafy` cuts to 1.
            leaf.Vertices.push_back(Leafy(at + heading * point.x + side * point.y, normal,
                                          color * (0.96f + 0.24f * point.x), 0.6f + point.x));
        }
        // Four triangles near by, and two farther off that skip corners 1 and 5. The third level
        // comes from `SetShadow`.
        leaf.Slot(Materials::Leaves).Levels = {{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}, {0, 2, 3, 0, 3, 4}};
        _mesh.Append(leaf, Mat4(1.0f));
    }

    /// A cone on a rim of `points` corners; with more than four, every other one is drawn in.
    void AddShadow(Vec3 base, float radius, float height, int points, const Pigment& color) {
        // The tip comes first because `AddFan` hangs its triangles on the first vertex.
        std::vector<Vertex> cone{Leafy(base + height * Axis::Up, Axis::Up, color.Tip, 0.0f)};
        // The first corner is repeated at the end to close the cone, so 12 points make 14 vertices
        // and 12 triangles.
        for (int corner = 0; corner <= points; ++corner) {
            const float yaw = 360.0f * static_cast<float>(corner) / static_cast<float>(points);
            // Above four, `points` must be even, or the last corner is drawn in where the first is
            // not and the cone stays open.
            const float reach = points > 4 && corner % 2 == 1 ? 0.76f * radius : radius;
            cone.push_back(Leafy(base + Bearing(yaw, reach), Axis::Up, color.Root, 0.0f));
        }
        AddFan(_shadow, Materials::Leaves, cone);
    }

    // Moves the mesh out, so it is the last call on a plant.
    Mesh Finished() {
        if (std::ranges::count(_mesh.Slots, Materials::Leaves, &MeshSlot::Material) > 0) {
            SetShadow(_mesh, _shadow);
        }
        if (std::ranges::count(_mesh.Slots, Materials::Stone, &MeshSlot::Material) > 0) {
            AddInk(_mesh);
        }
        return std::move(_mesh);
    }

private:
    Mesh _mesh;
    // Cones alone, all in the leaf material, the trunk's included.
    Mesh _shadow;
};

struct Crown {
    Vec3 Center;
    float Radius;
    /// Added to the leaves' place along their pigment: crowns high in the tree are paler.
    float Light;
    // Also sets how many leaves there are: halving it makes four times as many.
    float LeafLength;
};

// Builds a flattened ball: the core, its shadow cone, then leaves in a spiral from the top down.
void AddCrown(Plant& plant, const Crown& crown, const Pigment& leaves, Random& random) {
    constexpr float Squash = 0.72f;
    // The core stays inside the leaves, which lie between 0.94 and 1.06 of the radius.
    const float r = crown.Radius * 0.9f;
    const float h = r * Squash;
    plant.AddCore({{0.3f * r, -0.8f * h}, {r, -0.25f * h}, {0.85f * r, 0.5f * h}, {0.35f * r, 0.95f * h}}, crown.Center,
                  leaves);

    plant.AddShadow(crown.Center - 0.2f * h * Axis::Up, 1.12f * crown.Radius, h, 12, leaves);

    // The count follows the area over the square of the leaf, so crowns of any size are equally
    // dense. A radius of 1.15 with leaves of 0.5 gives 111.
    const int count = RoundToInt(21.0f * Square(crown.Radius / crown.LeafLength));
    for (int index = 0; index < count; ++index) {
        // Equal steps in height cover equal areas of a sphere. They stop just above -0.35, which
        // leaves the underside to the core.
        const float y = 1.0f - 1.35f * static_cast<float>(index) / static_cast<float>(count);
        const float yaw = GoldenAngle * static_cast<float>(index) + random.Range(-15.0f, 15.0f);
        const Vec3 outward = Bearing(yaw, std::sqrt(1.0f - y * y), y);
        const Vec3 at = crown.Center + outward * Vec3(1.0f, Squash, 1.0f) * crown.Radius * random.Range(0.94f, 1.06f);
        const Vec3 face = Normalize(outward + 0.55f * Axis::Up + 0.3f * random.InsideUnitSphere());
        const Vec3 droop = Bearing(yaw + random.Range(-35.0f, 35.0f), 1.0f, -0.7f);
        const float light = 0.7f * SmoothStep(-0.2f, 1.0f, y) + crown.Light + random.Range(-0.12f, 0.12f);
        // Taking out the part of the droop that points along `face` lays the leaf flat in its own
        // plane, hanging as far as that allows.
        plant.AddLeaf(at, Normalize(droop - face * Dot(droop, face)) * crown.LeafLength, face, 0.58f * crown.LeafLength,
                      Normalize(outward + 0.35f * Axis::Up + 0.25f * Normalize(at * Vec3(1, 0, 1))),
                      Lerp(leaves.Root, leaves.Tip, light));
    }
}

void AddTrunk(Plant& plant, const Pigment& bark, float height, float radius, Random& random) {
    // Only the middle knot is shifted, so the top stays on the axis, where the crowns are placed.
    const Vec2 bend = random.OnUnitCircle() * 0.2f;
    // Starts below the ground, so that no gap shows on a slope.
    plant.AddWood(Bough({{0, -0.4f, 0, 1.4f * radius},
                         {0, 0.35f, 0, 1.05f * radius},
                         {bend.x, 0.5f * height, bend.y, 0.8f * radius},
                         {0, height, 0, 0.5f * radius}},
                        bark));
    // Taller than the trunk, so that the cone still has some width at the trunk's top: about 0.29
    // of the radius, inside the wood's 0.5.
    plant.AddShadow(Vec3(0.0f), radius, 1.4f * height, 4, bark);
    // Made once, running from inside the trunk to a tip underground, then set four times with
    // uneven turns.
    const Mesh root = Bough({{0, 0.6f, 0.2f * radius, 0.55f * radius},
                             {0, 0.12f, 1.3f * radius, 0.45f * radius},
                             {0.08f, -0.1f, 2.5f * radius, 0.18f * radius}},
                            {bark.Root * 1.1f, bark.Root});
    for (int index = 0; index < 4; ++index) {
        plant.AddWood(root, Placement(Vec3(0.0f), 90.0f * static_cast<float>(index) + random.Range(-18.0f, 18.0f)));
    }
}

// Leaves the trunk's axis at a fixed height of 1.2 and rises through 1.6, so it suits taller
// trunks with tips above that.
void AddLimb(Plant& plant, const Pigment& bark, Vec3 tip) {
    plant.AddWood(Bough({{0, 1.2f, 0, 0.19f}, {0.65f * tip.x, 1.6f, 0.65f * tip.z, 0.14f}, {tip, 0.08f}}, bark));
}

} // namespace

// A leaf's gloss channel carries its sway. Colours are capped at 1 because the leaves' light can
// push them past it.
Vertex Leafy(Vec3 position, Vec3 normal, Vec3 color, float sway) {
    return {.Position = position, .Normal = normal, .Albedo = glm::min(color, 1.0f), .Gloss = Clamp01(sway)};
}

// The outline must be convex or seen whole from its first vertex. Fewer than three vertices make
// no triangle.
void AddFan(Mesh& mesh, std::string_view material, const std::vector<Vertex>& outline) {
    // Taken before the vertices go in, so the indices count from this fan's own first one.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    mesh.Vertices.insert(mesh.Vertices.end(), outline.begin(), outline.end());
    Indices& indices = mesh.Slot(material).Levels.front();
    for (std::uint32_t corner = 2; corner < outline.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

Mesh Broadleaf(const Pigment& leaves, const Pigment& bark, Random& random) {
    constexpr float LeafLength = 0.5f;
    Plant plant;
    AddTrunk(plant, bark, 2.8f, 0.32f, random);
    for (int index = 0; index < 5; ++index) {
        const float yaw = 72.0f * static_cast<float>(index) + random.Range(-14.0f, 14.0f);
        const Vec3 center = Bearing(yaw, random.Range(1.1f, 1.35f), random.Range(2.3f, 2.9f));
        // Three of the five crowns get a limb, at indices 0, 2 and 4.
        if (index % 2 == 0) {
            AddLimb(plant, bark, center);
        }
        AddCrown(plant, {center, random.Range(0.78f, 1.0f), 0.0f, LeafLength}, leaves, random);
    }
    AddCrown(plant, {Bearing(random.Range(0.0f, 360.0f), 0.25f, 3.55f), 1.15f, 0.25f, LeafLength}, leaves, random);
    return plant.Finished();
}

Mesh Pine(const Pigment& needles, const Pigment& bark, Random& random) {
    constexpr int Tiers = 5;
    Plant plant;
    AddTrunk(plant, bark, 2.2f, 0.27f, random);
    for (int tier = 0; tier < Tiers; ++tier) {
        // Runs from 0 at the lowest tier to 1 at the top, so there must be at least two tiers.
        const float t = static_cast<float>(tier) / (Tiers - 1);
        const float radius = Lerp(1.7f, 0.5f, t);
        // The tiers stand about 0.76 apart, less than any of them rises, so each skirt overlaps
        // the one above.
        const float rise = Lerp(1.25f, 0.95f, t);
        const Vec3 center = ToWorld(random.InsideUnitCircle() * 0.07f, Lerp(1.25f, 4.3f, t));
        plant.AddCore({{0.2f * radius, 0.1f}, {0.85f * radius, 0.02f}, {0.02f, 0.92f * rise}}, center, needles);

        plant.AddShadow(center, 1.02f * radius, 0.9f * rise, 12, needles);

        const int count = RoundToInt(16.0f + 22.0f * radius * radius);
        for (int index = 0; index < count; ++index) {
            // The root spreads the leaves evenly over the disc instead of crowding the middle.
            // Starting from 0.12 skips the innermost third, which the next tier hides.
            const float out = std::sqrt(Lerp(0.12f, 1.0f, static_cast<float>(index) / static_cast<float>(count)));
            const float yaw = GoldenAngle * static_cast<float>(index);
            // Swapping rise and radius gives the direction square to the cone's slope.
            const Vec3 face = Normalize(Bearing(yaw, rise, radius));
            // Falls less steeply than the cone, so the tips stand off it and fray the outline.
            const Vec3 heading = Normalize(Bearing(yaw + random.Range(-16.0f, 16.0f), radius, -0.72f * rise));
            const float light = 0.3f * t + 0.6f * out * out + random.Range(-0.14f, 0.1f);
            plant.AddLeaf(center + Bearing(yaw, 0.88f * out * radius, (1.0f - out) * rise + 0.05f),
                          heading * Lerp(0.78f, 0.55f, t), face, 0.27f, face, Lerp(needles.Root, needles.Tip, light));
        }
    }
    return plant.Finished();
}

Mesh Willow(const Pigment& leaves, const Pigment& bark, Random& random) {
    constexpr int Strands = 46;
    constexpr float LeafLength = 0.5f;
    Plant plant;
    AddTrunk(plant, bark, 3.0f, 0.38f, random);
    AddCrown(plant, {{0.0f, 3.6f, 0.0f}, 1.15f, 0.25f, LeafLength}, leaves, random);
    for (int index = 0; index < 4; ++index) {
        const Vec3 center = Bearing(90.0f * static_cast<float>(index), 1.0f, random.Range(2.9f, 3.2f));
        AddCrown(plant, {center, 0.85f, 0.1f, LeafLength}, leaves, random);
    }
    for (int strand = 0; strand < Strands; ++strand) {
        const float yaw = 360.0f * static_cast<float>(strand) / Strands;
        const Vec3 face = Normalize(Bearing(yaw, 1.0f, 0.6f));
        Vec3 at = Bearing(yaw, random.Range(1.45f, 1.8f), random.Range(2.7f, 3.1f));
        for (int leaf = random.Range(3, 6); leaf > 0; --leaf) {
            const Vec3 heading = Bearing(yaw + random.Range(-60.0f, 60.0f), 0.2f, -0.5f);
            plant.AddLeaf(at, heading, face, 0.2f, face, Lerp(leaves.Root, leaves.Tip, random.Range(0.25f, 0.7f)));
            // Each step down is shorter than the leaf, which hangs about 0.51, so the strand has
            // no gaps.
            at += Bearing(yaw, 0.07f, -0.36f);
        }
    }
    return plant.Finished();
}

// All wood: each limb goes from elbow to wrist to tip, every joint set out from the one before,
// and takes on the tips' colour towards its end.
Mesh Snag(const Pigment& tips, const Pigment& bark, Random& random) {
    Plant plant;
    AddTrunk(plant, bark, 2.6f, 0.34f, random);
    for (int index = 0; index < 6; ++index) {
        const float yaw = GoldenAngle * static_cast<float>(index);
        // The limbs start from 1.2 up to 2.55, just under the trunk's top at 2.6.
        const float height = 1.2f + 0.27f * static_cast<float>(index);
        const Vec3 elbow = Bearing(yaw, random.Range(0.7f, 1.0f), height + 0.3f);
        const Vec3 wrist = elbow + Bearing(yaw + random.Range(-50.0f, 50.0f), 0.35f, 0.7f);
        const Vec3 tip = wrist + Bearing(yaw + random.Range(-70.0f, 70.0f), 0.55f, 0.4f);
        plant.AddWood(
            Bough({{0, height, 0, 0.17f}, {elbow, 0.13f}, {wrist, 0.08f}, {tip, 0.02f}}, {bark.Tip, tips.Tip}));
        plant.AddWood(Bough({{elbow, 0.09f}, {elbow + Bearing(yaw + 50.0f, 0.7f, 0.2f), 0.02f}}, {bark.Tip, tips.Tip}));
    }
    return plant.Finished();
}

Mesh Bush(const Pigment& leaves, const Pigment& blossom, Random& random) {
    constexpr float LeafLength = 0.36f;
    Plant plant;
    for (int index = 0; index < 3; ++index) {
        const Crown crown{Bearing(130.0f * static_cast<float>(index), 0.45f, index == 0 ? 0.45f : 0.25f),
                          random.Range(0.5f, 0.68f), 0.1f, LeafLength};
        AddCrown(plant, crown, leaves, random);
        for (int flower = 0; flower < 6; ++flower) {
            // The upward push outweighs any downward direction, so y stays above 0 and the flowers
            // keep to the upper side. It also keeps `outward` off the `Right` axis, where the
            // cross product below would vanish.
            const Vec3 outward = Normalize(random.OnUnitSphere() + 1.2f * Axis::Up);
            // Blossoms are small leaves set a little outside the crown's own, so that those do not
            // bury them.
            plant.AddLeaf(crown.Center + outward * Vec3(1.1f, 0.9f, 1.1f) * crown.Radius,
                          Normalize(Cross(outward, Axis::Right)) * 0.14f, outward, 0.14f, Axis::Up, blossom.Tip);
        }
    }
    return plant.Finished();
}

Mesh Toadstools(const Pigment& cap, const Pigment& stalk, Random& random) {
    Mesh one = Turned({{0.24f, -0.2f}, {0.15f, 0.3f}, {0.13f, 1.0f}}, 7, stalk, 0.0f);
    one.Append(Turned({{0.1f, 0.92f}, {0.7f, 0.9f}, {0.72f, 1.0f}, {0.55f, 1.22f}, {0.25f, 1.35f}}, 11, cap, 0.0f),
               Mat4(1.0f));
    const Mesh spot = Turned({{0.1f, 0.0f}, {0.07f, 0.04f}}, 7, {stalk.Tip, stalk.Tip, 0.4f}, 0.0f);
    // Height and lean follow the cap's outline: between its last two hoops it slopes about 23
    // degrees, and about 52 on the part below. A new cap shape needs new spots.
    AppendAround(one, spot, Leaning({0, 1.265f, 0.42f}, 0, 24), 5);
    // Turned by 36 degrees, half the step of five, so these sit between the spots above.
    AppendAround(one, spot, Leaning({0, 1.11f, 0.62f}, 0, 52, 0.7f), 5, 36);

    Plant plant;
    plant.AddWood(one, Leaning(Vec3(0.0f), 0.0f, 6.0f));
    for (const float yaw : {100.0f, 215.0f}) {
        // The smaller ones lean the way they stand out, away from the middle one.
        plant.AddWood(one, Leaning(Bearing(yaw, 0.6f), yaw, 18.0f, random.Range(0.4f, 0.65f)));
    }
    return plant.Finished();
}

Mesh Crystals(const Pigment& crystal, const Pigment& stone, Random& random) {
    Plant plant;
    plant.AddWood(Rock({.Size = {0.7f, 0.3f, 0.7f}, .Color = stone.Root}, random));
    // Sunk by 0.4, so that the gem's lower point is hidden in the rock.
    plant.AddWood(Gem(0.34f, 2.3f, crystal), Leaning({0, -0.4f, 0}, 0.0f, 8.0f));
    for (int index = 0; index < 5; ++index) {
        const float yaw = 72.0f * static_cast<float>(index) + random.Range(-20.0f, 20.0f);
        // Each leans outwards along its own bearing, and the scale makes it 0.9 to 1.6 long.
        plant.AddWood(Gem(0.3f, 2.0f, crystal),
                      Leaning(Bearing(yaw, 0.2f, -0.2f), yaw, random.Range(24.0f, 48.0f), random.Range(0.45f, 0.8f)));
    }
    return plant.Finished();
}

} // namespace Tarnwick::Bake
