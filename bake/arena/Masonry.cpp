/*
 * Builds small meshes such as turned shapes, bevelled blocks, boughs and rocks out of rings of
 * vertices. Their makers list the rings from one end to the other and hand them to Loft, which
 * joins them into a skin, closes the last ring and works out the normals. Gem lays its own
 * triangles instead, because its facets must not share vertices. AppendAround, SetShadow and
 * AddInk add to a mesh that is already built; the last two read what it holds at the time of the
 * call, so they belong after the parts that they should cover.
 */
#include "bake/arena/Masonry.h"

#include "base/Random.h"

namespace Tarnwick::Bake {

namespace {

/// Edges catch the light: a painter's trick that keeps a block readable in shade.
constexpr float EdgeHighlight = 1.14f;

float YawOfCorner(int corner, int sides) {
    // The half step puts a flat side, not a corner, at yaw 0: four sides have their corners at 45,
    // 135, 225 and 315.
    return 360.0f * (static_cast<float>(corner) + 0.5f) / static_cast<float>(sides);
}

/// A cushion that covers one side of the rock's top, and drips over the edge there.
std::vector<Loop> MossOn(const std::vector<Loop>& rock, const RockStyle& style, Random& random) {
    const Loop& crown = rock.back();
    const Loop& shoulder = rock[rock.size() - 2];
    Vec3 middle(0.0f);
    for (const Vertex& vertex : crown) {
        middle += vertex.Position / static_cast<float>(crown.size());
    }
    const Vec2 damp = random.OnUnitCircle();
    std::vector<Loop> moss(2);
    for (std::size_t corner = 0; corner < crown.size(); ++corner) {
        const std::size_t next = (corner + 1) % crown.size();
        for (const float t : {0.0f, 0.5f}) {
            const Vec3 edge = Lerp(crown[corner].Position, crown[next].Position, t);
            const Vec3 below = Lerp(shoulder[corner].Position, shoulder[next].Position, t);
            const Vec3 outward = Normalize((edge - middle) * Vec3(1, 0, 1));
            // A spread of 1 just reaches the crown's edge, and more than that lets the hem hang
            // towards the shoulder. With a cover of 0.6 the damp side starts from 1.15 and the far
            // side from 0.05, before the random share.
            const float spread = style.MossCover + 0.55f * Dot(ToGround(outward), damp) + random.Range(-0.1f, 0.35f);
            const Vec3 top = Lerp(middle, edge, std::max(spread, 0.25f));
            const Vec3 hem = Lerp(top, below, 1.6f * (spread - 1.0f));
            moss[0].push_back(
                {.Position = hem + 0.07f * outward + 0.015f * Axis::Up, .Albedo = style.Moss * 0.82f, .Ink = 0.5f});
            moss[1].push_back({.Position = top + 0.08f * Axis::Up, .Albedo = style.Moss * 1.05f, .Ink = 0.0f});
        }
    }
    // The top ring is one point repeated, since Loft needs rings of equal size; it drops the
    // triangles that this leaves without area.
    moss.push_back(
        Loop(moss[0].size(), {.Position = middle + 0.12f * Axis::Up, .Albedo = style.Moss * 1.12f, .Ink = 0.0f}));
    return moss;
}

} // namespace

void Loft(Mesh& mesh, const std::vector<Loop>& loops, std::string_view material) {
    // Needs at least one loop, and as many vertices in each as in the first. All must run the same
    // way round, since their order decides which side of a face is the front. The first ring stays
    // open. New vertices go behind those already there, so a mesh can be lofted into more than
    // once.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    const auto sides = static_cast<std::uint32_t>(loops.front().size());
    for (const Loop& loop : loops) {
        for (const Vertex& vertex : loop) {
            mesh.Vertices.emplace_back(vertex).Normal = Vec3(0.0f);
        }
    }

    Indices& indices = mesh.Slot(material).Levels.front();
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 origin = mesh.Vertices[a].Position;
        const Vec3 facing = Cross(mesh.Vertices[b].Position - origin, mesh.Vertices[c].Position - origin);
        // A triangle without area has no direction to normalise, and would spoil the normals of
        // its three vertices.
        if (LengthSquared(facing) < 1e-12f) {
            return;
        }
        for (const std::uint32_t index : {a, b, c}) {
            indices.push_back(index);
            mesh.Vertices[index].Normal += glm::normalize(facing);
        }
    };
    const auto last = static_cast<std::uint32_t>(mesh.Vertices.size()) - sides;
    for (std::uint32_t lower = first; lower < last; lower += sides) {
        for (std::uint32_t side = 0; side < sides; ++side) {
            const std::uint32_t next = (side + 1) % sides;
            add(lower + side, lower + next, lower + sides + next);
            add(lower + side, lower + sides + next, lower + sides + side);
        }
    }
    for (std::uint32_t side = 2; side < sides; ++side) {
        add(last, last + side - 1, last + side);
    }
    for (std::size_t index = first; index < mesh.Vertices.size(); ++index) {
        // Each face has added a normal of length 1, so small faces weigh as much as large ones.
        // Where the sum is nought, the vertex points up.
        mesh.Vertices[index].Normal = NormalizeOr(mesh.Vertices[index].Normal, Axis::Up);
    }
}

Vertex Painted(Vec3 position, const Pigment& pigment, float along, float faceting) {
    return {.Position = position,
            .Albedo = Lerp(pigment.Root, pigment.Tip, along),
            .Glow = pigment.Glow,
            .Gloss = pigment.Gloss,
            .Ink = pigment.Glow > 0.0f ? 0.0f : 1.0f,
            .Faceting = faceting};
}

Mesh Turned(const std::vector<Hoop>& outline, int sides, const Pigment& pigment, float faceting) {
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, &Hoop::Height);
    std::vector<Loop> loops;
    for (const auto& [radius, height] : outline) {
        Loop& loop = loops.emplace_back();
        for (int corner = 0; corner < sides; ++corner) {
            // The colour follows the height and not the place in the outline, so a profile may
            // fold back on itself: between heights 1 and 3, every hoop at 2 gets 0.5.
            loop.push_back(Painted(Bearing(YawOfCorner(corner, sides), radius, height), pigment,
                                   InverseLerp(lowest.Height, highest.Height, height), faceting));
        }
    }
    Mesh mesh;
    Loft(mesh, loops);
    return mesh;
}

Mesh Ashlar(Vec3 size, const Pigment& pigment) {
    // The top loop is cut in by two bevels at its corners. At 0.22 of the smallest side that takes
    // 0.44 of the 0.5 from middle to face, so the corners cannot cross. A slab 0.2 thick gets a
    // bevel of 0.044.
    const float bevel = std::min(0.09f, 0.22f * std::min({size.x, size.y, size.z}));
    const auto loopAt = [&](float height, float inset, float light) {
        const Vec2 outer = 0.5f * ToGround(size) - inset;
        const Vec2 inner = outer - bevel;
        Loop loop;
        for (const Vec2 corner :
             {Vec2(inner.x, outer.y), Vec2(outer.x, inner.y), Vec2(outer.x, -inner.y), Vec2(inner.x, -outer.y),
              Vec2(-inner.x, -outer.y), Vec2(-outer.x, -inner.y), Vec2(-outer.x, inner.y), Vec2(-inner.x, outer.y)}) {
            loop.push_back(Painted(ToWorld(corner, height), pigment, height / size.y));
            loop.back().Albedo *= light;
        }
        return loop;
    };
    Mesh mesh;
    Loft(mesh, {loopAt(0.0f, 0.0f, 0.82f), loopAt(size.y - bevel, 0.0f, 1.06f), loopAt(size.y, bevel, 1.0f)});
    return mesh;
}

Mesh Gem(float radius, float height, const Pigment& pigment) {
    constexpr int Sides = 6;
    const std::vector<Hoop> outline{
        {0.0f, 0.0f}, {0.8f * radius, 0.25f * height}, {radius, 0.66f * height}, {0.0f, height}};
    // Each facet has its own vertices and its own tone: a glowing thing gets no shape from the light.
    Mesh mesh;
    Indices& indices = mesh.Slot(Materials::Stone).Levels.front();
    for (int side = 0; side < Sides; ++side) {
        for (std::size_t band = 0; band + 1 < outline.size(); ++band) {
            const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
            // Gives 0.6, 0.8 or 1.0. A step round the gem shifts the sum by 1 and a step up by 2,
            // so neighbours differ; the last side differs from the first because Sides is a
            // multiple of 3.
            const float tone = 0.6f + 0.2f * static_cast<float>((side + 2 * static_cast<int>(band)) % 3);
            for (const Hoop& hoop : {outline[band], outline[band + 1]}) {
                for (const int corner : {side, side + 1}) {
                    const Vec3 at = Bearing(YawOfCorner(corner, Sides), hoop.Radius, hoop.Height);
                    Vertex& vertex = mesh.Vertices.emplace_back(Painted(at, pigment, hoop.Height / height));
                    vertex.Albedo *= tone;
                    vertex.Normal = Normalize(at - Vec3(0.0f, 0.5f * height, 0.0f));
                }
            }
            indices.insert(indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
    }
    return mesh;
}

Mesh Bough(const std::vector<Vec4>& knots, const Pigment& pigment) {
    constexpr int Sides = 6;
    std::vector<Loop> loops;
    for (std::size_t index = 0; index < knots.size(); ++index) {
        // Each ring faces along the line from the knot before it to the knot after, and an end
        // knot stands in for its missing neighbour. There must be two knots or more: with one,
        // along would be 0 / 0.
        const Vec3 heading(knots[std::min(index + 1, knots.size() - 1)] - knots[index == 0 ? 0 : index - 1]);
        const Quat turn = FromToRotation(Axis::Up, heading);
        const float along = static_cast<float>(index) / static_cast<float>(knots.size() - 1);
        Loop& loop = loops.emplace_back();
        for (int corner = 0; corner < Sides; ++corner) {
            const Vec3 offset = turn * Bearing(YawOfCorner(corner, Sides), knots[index].w);
            loop.push_back(Painted(Vec3(knots[index]) + offset, pigment, along, 0.3f));
        }
    }
    Mesh mesh;
    Loft(mesh, loops);
    return mesh;
}

Mesh Rock(const RockStyle& style, Random& random) {
    constexpr float Faceting = 0.9f;
    const int sides = random.Range(5, 8);
    const float bevel = std::min(0.3f * style.Size.y, 0.28f * style.Size.x);
    const Vec2 tilt = random.InsideUnitCircle() * 0.16f;
    const auto stone = [&](Vec2 at, float height, Vec3 light) {
        return Vertex{.Position = ToWorld(at, height), .Albedo = style.Color * light, .Faceting = Faceting};
    };

    std::vector<Loop> body(4);
    for (int corner = 0; corner < sides; ++corner) {
        // The jitter cannot make neighbours change places: even eight corners, 45 degrees apart,
        // keep at least 45 - 28 = 17 between them.
        const Vec2 direction = DirectionOfYaw(YawOfCorner(corner, sides) + random.Range(-14.0f, 14.0f));
        const Vec2 foot = direction * ToGround(style.Size) * random.Range(0.9f, 1.12f);
        const Vec2 waist = foot * random.Range(0.94f, 1.08f);
        const Vec2 shoulder = foot * (1.0f - style.Taper * random.Range(0.5f, 1.3f));
        const Vec2 crown = shoulder - direction * bevel * random.Range(0.6f, 1.2f);
        const auto top = [&](Vec2 at) { return style.Size.y + Dot(at, tilt); };
        body[0].push_back(stone(foot, -0.3f, {0.56f, 0.57f, 0.68f}));
        body[1].push_back(stone(waist, style.Size.y * random.Range(0.3f, 0.55f), {0.84f, 0.84f, 0.9f}));
        body[2].push_back(stone(shoulder, top(shoulder) - bevel * random.Range(0.6f, 1.3f), Vec3(1.0f)));
        body[3].push_back(stone(crown, top(crown), Vec3(EdgeHighlight)));
    }

    Mesh mesh;
    Loft(mesh, body);
    if (style.MossCover > 0.0f) {
        Loft(mesh, MossOn(body, style, random));
    }
    Mesh standIn;
    // Foot and crown alone make a plain hull for the shadow; waist, shoulder and moss are left out
    // of it.
    Loft(standIn, {body.front(), body.back()});
    SetShadow(mesh, standIn);
    return mesh;
}

Mat4 Leaning(Vec3 position, float yaw, float lean, float scale) {
    return ComposeMatrix(position, Euler(lean, yaw, 0.0f), Vec3(scale));
}

void AppendAround(Mesh& mesh, const Mesh& part, const Mat4& placement, int count, float firstYaw) {
    for (int index = 0; index < count; ++index) {
        const float yaw = firstYaw + 360.0f * static_cast<float>(index) / static_cast<float>(count);
        // The placement acts first, so its offset becomes the distance from the upright axis, and
        // the turn then swings the copy round. Four copies from yaw 45 stand at 45, 135, 225 and
        // 315.
        mesh.Append(part, Placement(Vec3(0.0f), yaw) * placement);
    }
}

void SetShadow(Mesh& mesh, const Mesh& standIn) {
    const std::size_t levels =
        std::ranges::max(mesh.Slots, {}, [](const MeshSlot& slot) { return slot.Levels.size(); }).Levels.size();
    for (MeshSlot& slot : mesh.Slots) {
        mesh.Slot(slot.Material, levels).Levels.emplace_back();
    }
    Mesh last = standIn;
    for (MeshSlot& slot : last.Slots) {
        slot.Levels.insert(slot.Levels.begin(), levels, Indices());
    }
    mesh.Append(last, Mat4(1.0f));
}

void AddInk(Mesh& mesh) {
    // Taken as a copy, since asking for the ink slot may add one and move the others. The ink uses
    // the stone's own vertices, and stone added later gets none.
    const std::vector<Indices> levels = mesh.Slot(Materials::Stone).Levels;
    mesh.Slot(Materials::Ink).Levels = levels;
}

} // namespace Tarnwick::Bake
