// The tall grass to hide in. Nothing else on the map has its height or its pale plumes, so that it is known at a
// glance.

#include "bake/arena/Land.h"
#include "bake/arena/Masonry.h"
#include "bake/arena/Plants.h"
#include "bake/driver/Job.h"
#include "bake/studio/gltf/Gltf.h"
#include "base/Random.h"

#include <deque>

namespace Tarnwick::Bake {

namespace {

constexpr float Height = 1.45f;
constexpr float ClumpSpacing = 0.56f;
constexpr int BladesPerClump = 7;

constexpr Vec3 Root = Rgb(0x16403C);
constexpr Vec3 Stem = Rgb(0x2E8460);
constexpr Vec3 Tip = Rgb(0x9CD078);
constexpr Vec3 Plume = Rgb(0xE8E4B0);

/// It rises from `root` and arches over towards `lean`.
void AddBlade(Mesh& mesh, Mesh& shadow, Vec3 root, Vec3 lean, float height, Vec3 normal, Random& random) {
    // The blade's half-width, 0.1 m long and level, runs across the lean with a nudge towards a
    // fixed bearing. The nudge is scaled by the lean's length, so it stays 0.4 of the cross
    // product and cannot cancel it. A zero lean would leave nothing to normalize.
    const Vec3 side = Normalize(Cross(Axis::Up, lean) + 0.4f * Length(lean) * Bearing(105.0f, 1.0f)) * 0.1f;
    const float tone = random.Range(0.86f, 1.1f);
    // The knee has 0.66 of the height but only 0.32 of the lean, and that difference makes the
    // arch. With a height of 1.45 and a lean of 0.5, it sits 0.96 m up and 0.16 m out.
    const Vec3 knee = root + 0.32f * lean + 0.66f * height * Axis::Up;
    const Vec3 tip = root + lean + height * Axis::Up;
    AddFan(mesh, Materials::Brush,
           {Leafy(knee - side, normal, Stem * tone, 0.45f), Leafy(tip, normal, Tip * tone, 1.0f),
            Leafy(knee + side, normal, Stem * tone, 0.45f), Leafy(root + 0.6f * side, normal, Root, 0.0f),
            Leafy(root - 0.6f * side, normal, Root, 0.0f)});
    // About one blade in five also puts a triangle in the shadow mesh. Its foot is six half-widths
    // across where the blade's knee has two, so that few triangles stand in for many blades.
    if (random.Chance(0.22)) {
        AddFan(shadow, Materials::Brush,
               {Leafy(root - 3.0f * side, normal, Root, 0.0f), Leafy(tip, normal, Tip, 1.0f),
                Leafy(root + 3.0f * side, normal, Root, 0.0f)});
    }
    if (random.Chance(0.06)) {
        const Vec3 along = Normalize(tip - knee) * 0.2f;
        AddFan(mesh, Materials::Brush,
               {Leafy(tip - along, normal, Tip, 0.9f), Leafy(tip - 0.8f * side, normal, Plume, 1.0f),
                Leafy(tip + 1.3f * along, normal, Plume, 1.0f), Leafy(tip + 0.8f * side, normal, Plume, 1.0f)});
    }
}

/// About the zone's centre on the ground.
Mesh Patch(const Land& land, const Core::BrushZone& zone, Random& random) {
    Mesh mesh;
    Mesh shadow;
    // The grid must span the zone from its centre: a radius of 3 m gives a reach of 6 and 13 by 13
    // points, of which those off the zone are dropped below.
    const int reach = CeilToInt(zone.Radius / ClumpSpacing);
    for (int z = -reach; z <= reach; ++z) {
        for (int x = -reach; x <= reach; ++x) {
            const Vec2 point = zone.Center + (Vec2(x, z) + random.InsideUnitCircle() * 0.45f) * ClumpSpacing;
            // The offset from the zone's spine in half-widths: 0 on the spine and 1 at the edge.
            // It lowers the clump, tilts the normals and leans the blades outward, so the
            // half-width must not be zero.
            const Vec2 outward = (point - ClosestPointOnSegment(point, zone.Start, zone.End)) / zone.HalfWidth;
            if (Length(outward) > 0.92f || land.ToWall(point) < 0.0f) {
                continue;
            }
            const float height = Height * (1.0f - 0.3f * LengthSquared(outward)) * random.Range(0.85f, 1.12f);
            for (int blade = 0; blade < BladesPerClump; ++blade) {
                const Vec2 splay = random.OnUnitCircle() * random.Range(0.2f, 0.55f);
                // Positions are relative to the ground at the zone's centre, which BakeBrush gives
                // the node as its position. Change the two together.
                AddBlade(mesh, shadow, land.OnGround(point + 0.25f * splay) - land.OnGround(zone.Center),
                         ToWorld(splay + 0.22f * outward), height * random.Range(0.75f, 1.05f),
                         Normalize(ToWorld(0.55f * outward + 0.5f * splay, 1.0f)), random);
            }
        }
    }
    SetShadow(mesh, shadow);
    return mesh;
}

} // namespace

void BakeBrush(Job& job) {
    const Land land;
    Random random(51);
    // The nodes keep pointers to these meshes until they are encoded. A deque leaves its elements
    // in place as it grows at the end, where a vector would move them.
    std::deque<Mesh> meshes;
    std::vector<SceneryNode> patches;
    for (const Core::BrushZone& zone : land.Plan().Brushes) {
        patches.push_back({.Name = zone.Label,
                           .Body = &meshes.emplace_back(Patch(land, zone, random)),
                           .Position = land.OnGround(zone.Center)});
    }
    job.Write("Arena/Brush.glb", EncodeGlb(patches));
}

} // namespace Tarnwick::Bake
