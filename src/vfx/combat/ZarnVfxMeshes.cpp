/*
 * Computes the effects' meshes from formulas. The blade, the teardrop and the ribbon wall are bent
 * sheets: BuildSheet walks a grid and a lambda places the vertex for each step. The sphere comes
 * from splitting an icosahedron, the crystal from loose facets, and the two flat shapes are laid
 * out directly. A builder fills a MeshData of its own, gives it normals by hand or with
 * RecalculateNormals, and moves it into Finish, so calls share no state. FixWinding reads normals
 * and may recalculate them, so it comes after the first calculation and before any finer mending.
 */
#include "engine/render/Mesh.h"
#include "vfx/combat/ZarnVfxFactory.h"

#include <map>
#include <utility>

namespace Tarnwick::VFX::ZarnVfxFactory {
namespace {

using Engine::MeshData;

MeshPtr Finish(MeshData data, std::string name) {
    return std::make_shared<Engine::Mesh>(std::move(data), std::move(name));
}

// Both numbers become floats before the division, as whole numbers would give 0 for all but the
// last step. `count` must not be 0.
float Share(std::uint32_t index, std::uint32_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// A power of something that rounding may have left just below zero.
float PowAboveZero(float base, float exponent) {
    return std::pow(std::max(base, 0.0f), exponent);
}

/// A sheet of (rows + 1) × (columns + 1) vertices. `addVertex` gets how far along each it is, in 0..1.
MeshData BuildSheet(std::uint32_t rows, std::uint32_t columns, auto addVertex) {
    MeshData mesh;
    // A closed shape has its first and last column in the same place, but with a texture
    // coordinate of 0 and of 1, so the texture does not run backwards across the seam.
    const std::uint32_t stride = columns + 1;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            // The callback must add exactly one vertex, because the indices below are worked out
            // from row and column alone.
            addVertex(mesh, Share(row, rows), Share(column, columns));
            if (row < rows && column < columns) {
                const std::uint32_t k = row * stride + column;
                // Two triangles for the cell whose first corner is k. With 14 columns the stride
                // is 15, so row 1, column 2 has k = 17 and gives 17, 32, 18 and 18, 32, 33. Some
                // of these vertices are added only later in the walk.
                mesh.Indices.insert(mesh.Indices.end(), {k, k + stride, k + 1, k + 1, k + stride, k + stride + 1});
            }
        }
    }
    return mesh;
}

MeshData UnitIcosahedron() {
    constexpr float T = 1.618034f;
    MeshData mesh{.Positions = {{-1, T, 0},
                                {1, T, 0},
                                {-1, -T, 0},
                                {1, -T, 0},
                                {0, -1, T},
                                {0, 1, T},
                                {0, -1, -T},
                                {0, 1, -T},
                                {T, 0, -1},
                                {T, 0, 1},
                                {-T, 0, -1},
                                {-T, 0, 1}},
                  .Indices = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                              4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                              6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1}};
    // The corners start about 1.9 from the origin. They must lie on the unit sphere, since
    // Subdivide adds its new vertices there and BuildIcosphere takes positions for normals.
    for (Vec3& position : mesh.Positions) {
        position = Normalize(position);
    }
    return mesh;
}

/// Splits every triangle of a unit sphere in four.
void Subdivide(MeshData& mesh) {
    // Keyed by edge, so that the two triangles on either side of an edge share one new vertex. One
    // pass turns 12 vertices and 20 triangles into 42 and 80.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    const auto midpoint = [&](std::uint32_t from, std::uint32_t to) {
        const auto next = static_cast<std::uint32_t>(mesh.Positions.size());
        // Sorting the ends makes 5 to 11 and 11 to 5 the same edge. `next` is the index the vertex
        // will get if it is new, so it has to be read before the push.
        const auto [entry, isNew] = midpoints.try_emplace(std::minmax(from, to), next);
        if (isNew) {
            mesh.Positions.push_back(Normalize(mesh.Positions[from] + mesh.Positions[to]));
        }
        return entry->second;
    };

    // Takes the old triangles out and leaves the list empty for the finer ones.
    const std::vector<std::uint32_t> coarse = std::exchange(mesh.Indices, {});
    for (std::size_t first = 0; first < coarse.size(); first += 3) {
        const std::uint32_t p = coarse[first];
        const std::uint32_t q = coarse[first + 1];
        const std::uint32_t r = coarse[first + 2];
        const std::uint32_t a = midpoint(p, q);
        const std::uint32_t b = midpoint(q, r);
        const std::uint32_t c = midpoint(r, p);
        // Three corner triangles and the middle one, all turning the same way as the triangle they
        // replace.
        mesh.Indices.insert(mesh.Indices.end(), {p, a, c, q, b, a, r, c, b, a, b, c});
    }
}

/// Smooths the seam of a body of revolution about z, and gives its two pinched ends a direction.
void MendTeardropNormals(MeshData& mesh, std::size_t ringSize) {
    std::vector<Vec3>& normals = mesh.Normals;
    for (std::size_t first = 0; first < normals.size(); first += ringSize) {
        const std::size_t last = first + ringSize - 1;
        const Vec3 outwards = Normalize(Vec3(mesh.Positions[first].x, mesh.Positions[first].y, 0.0f));
        // The first and last vertex of a ring coincide but belong to different triangles, so their
        // normals differ. Giving both the sum hides the seam; `outwards` steps in where the two
        // cancel out.
        normals[first] = normals[last] = NormalizeOr(normals[first] + normals[last], outwards);
    }
    std::ranges::replace_if(
        normals, [](Vec3 normal) { return !IsFinite(normal) || LengthSquared(normal) < 1e-12f; }, Axis::Up);
    // The first ring is the nose and the last the tail. Both have shrunk to a point, where no
    // triangle gives a usable normal, so they simply face along the axis.
    std::ranges::fill(std::span(normals).first(ringSize), Axis::Forward);
    std::ranges::fill(std::span(normals).last(ringSize), -Axis::Forward);
}

} // namespace

MeshPtr BuildIcosphere(int subdivisions, float radius, std::string name) {
    // With `subdivisions` at 0 or below, the plain icosahedron is what gets scaled.
    MeshData mesh = UnitIcosahedron();
    for (int pass = 0; pass < subdivisions; ++pass) {
        Subdivide(mesh);
    }
    // Copied while the positions still have length 1; after the scaling below they would no longer
    // do as normals.
    mesh.Normals = mesh.Positions;
    for (Vec3& position : mesh.Positions) {
        // Longitude and latitude, each brought into 0..1: +z has u = 0.5, +x has u = 0.75, and the
        // top has v = 1. The clamp is there because rounding can push y just past 1, where asin
        // has no answer.
        mesh.Uvs.emplace_back(std::atan2(position.x, position.z) / TwoPi + 0.5f,
                              std::asin(Clamp(position.y, -1.0f, 1.0f)) / Pi + 0.5f);
        position *= radius;
    }
    return Finish(std::move(mesh), std::move(name));
}

MeshPtr BuildCrescentBlade(float arcDegrees, float radius, float maxWidth, float maxThickness, std::string name) {
    const float halfArc = Radians(arcDegrees / 2.0f);
    // sin(h) / h is the average cosine over the arc, so this is halfway between the radius and the
    // arc's average z. For 180 degrees it is about 0.82 of the radius, which leaves the middle of
    // the arc at z = 0.18 and the tips at −0.82 of it. The 0.001 avoids 0 / 0 for an arc of
    // nothing.
    const float setBack = radius - 0.5f * radius * (1.0f - std::sin(halfArc) / std::max(halfArc, 0.001f));

    MeshData mesh = BuildSheet(48, 14, [&](MeshData& blade, float along, float around) {
        // 0 at the tips and 1 in the middle; an exponent below 1 keeps the blade broad for longer
        // before it tapers.
        const float fullness = PowAboveZero(std::sin(Pi * along), 0.65f);
        // The small minimum here and in the thickness keeps the tips from shrinking to a point,
        // where the triangles would have no area to take a normal from.
        const float halfWidth = Lerp(0.004f, maxWidth, fullness);
        const float halfThickness = Lerp(0.003f, maxThickness, fullness);
        const float tipLift = (1.0f - fullness) * 0.06f * radius;

        // The outer half of the section thins to an edge; the inner half is a blunt back.
        const Vec2 turn = UnitFromRadians(TwoPi * around);
        const bool isEdge = turn.x >= 0.0f;
        // The sign is taken out before the power, since a negative base with a fractional exponent
        // gives NaN. The section reaches a full half width outwards and 0.7 of it inwards.
        const float reach = radius + halfWidth * (isEdge ? std::pow(turn.x, 0.55f) : -0.7f * std::pow(-turn.x, 0.8f));
        const float rise = halfThickness * turn.y * (isEdge ? 1.0f - 0.55f * turn.x : 1.0f);

        // Runs from −halfArc to +halfArc, so the middle of the blade is at angle 0, on +z.
        const float angle = (2.0f * along - 1.0f) * halfArc;
        blade.Positions.emplace_back(std::sin(angle) * reach, tipLift + rise, std::cos(angle) * reach - setBack);
        blade.Uvs.emplace_back(along, around);
    });
    RecalculateNormals(mesh);
    return Finish(std::move(mesh), std::move(name));
}

MeshPtr BuildTeardrop(float headLength, float tailLength, float radius, float fluteDepth, std::string name) {
    constexpr std::uint32_t Sides = 32;
    MeshData mesh = BuildSheet(40, Sides, [&](MeshData& comet, float along, float around) {
        const float axial = std::cos(Pi * along);
        // The second factor moves the bulk towards the head: the girth is 0.62 at a quarter of the
        // way and 0.57 halfway. It also stays below 1, so the body is slimmer than `radius` before
        // the flutes are added.
        const float girth = std::max(std::sin(Pi * along), 0.0f) * PowAboveZero(std::cos(Pi * along / 2.0f), 1.6f);
        // Three ridges that twist by 9 radians from head to tail. The number of ridges must be
        // whole for the seam to close. The last factor leaves the nose smooth and reaches full
        // depth at `along` = 0.625.
        const float flute = std::sin(9.0f * along + 3.0f * TwoPi * around) * fluteDepth * Clamp01(1.6f * along);
        comet.Positions.emplace_back(UnitFromRadians(TwoPi * around) * (girth * radius * (1.0f + flute)),
                                     axial * (axial >= 0.0f ? headLength : tailLength));
        comet.Uvs.emplace_back(around, along);
    });
    RecalculateNormals(mesh);
    FixWinding(mesh, Vec3(0.0f));
    // Has to follow FixWinding, which would wipe out the mended normals if it turned the mesh.
    MendTeardropNormals(mesh, Sides + 1);
    return Finish(std::move(mesh), std::move(name));
}

MeshPtr BuildAuraRibbonMesh(const AuraRibbonShape& shape, std::string name) {
    // Raised to the minimum before the cast, because a negative number would turn into a huge
    // unsigned one.
    const auto rings = static_cast<std::uint32_t>(std::max(shape.Rings, 1));
    const auto segments = static_cast<std::uint32_t>(std::max(shape.Segments, 8));
    MeshData mesh = BuildSheet(rings, segments, [&](MeshData& wall, float up, float around) {
        const Vec2 outwards = UnitFromRadians(TwoPi * around);
        // Three whole waves around, so the wall meets itself. They swing by about 1.6 % of the
        // radius at the foot and 4.5 % at the top.
        const float wobble = (0.65f * up + 0.35f) * 0.045f * std::sin(1.4f * up + 3.0f * TwoPi * around);
        const float radius = Lerp(shape.BottomRadius, shape.TopRadius, std::pow(up, 0.85f)) * (1.0f + wobble);
        wall.Positions.push_back(ToWorld(outwards * radius, up * shape.Height));
        // Set by hand from the plain circle, leaning up slightly towards the top and ignoring the
        // waves, so the lighting stays even across the seam.
        wall.Normals.push_back(Normalize(ToWorld(outwards, 0.14f * up)));
        wall.Uvs.emplace_back(around, up);
    });
    return Finish(std::move(mesh), std::move(name));
}

MeshPtr BuildGloomSigilMesh(float radius, float height, std::string name) {
    constexpr std::uint32_t Sides = 6;
    struct Corner {
        Vec3 Position;
        Vec2 Uv;
    };
    const auto upperBelt = [&](std::uint32_t side) {
        // Side 6 wraps round to the place of side 0, while its u below still uses the raw number
        // and ends at 1.
        const Vec2 turn = UnitFromRadians(TwoPi * Share(side % Sides, Sides));
        // Sides 0 and 3, which face each other, are drawn out and the other four pulled in, so the
        // crystal is wider one way than the other.
        const float stretch = side % 3 == 0 ? 1.18f : 0.88f;
        return Corner{{stretch * radius * turn.x, 0.16f * height, 0.84f * radius * turn.y},
                      {Share(side, Sides), 0.62f}};
    };
    const auto lowerBelt = [&](std::uint32_t side) {
        return Corner{ToWorld(0.92f * ToGround(upperBelt(side).Position), -0.06f * height),
                      {Share(side, Sides), 0.35f}};
    };

    MeshData mesh;
    // Corners are never shared between facets, so each facet keeps its own flat normal and the
    // edges look cut. FixWinding, which looks at every third vertex, thus gets one vote per facet.
    const auto addFacet = [&mesh](const Corner& a, const Corner& b, const Corner& c) {
        for (const Corner& corner : {a, b, c}) {
            mesh.Indices.push_back(static_cast<std::uint32_t>(mesh.Positions.size()));
            mesh.Positions.push_back(corner.Position);
            mesh.Uvs.push_back(corner.Uv);
        }
    };
    for (std::uint32_t side = 0; side < Sides; ++side) {
        // The u of the tips, midway between the facet's two belt corners: 1/12 for side 0, whose
        // corners are at 0 and 1/6.
        const float middle = Share(2 * side + 1, 2 * Sides);
        addFacet({{0.0f, -0.44f * height, 0.0f}, {middle, 0.0f}}, lowerBelt(side), lowerBelt(side + 1));
        addFacet(lowerBelt(side), upperBelt(side), upperBelt(side + 1));
        addFacet(lowerBelt(side), upperBelt(side + 1), lowerBelt(side + 1));
        addFacet(upperBelt(side), {{0.0f, 0.56f * height, 0.0f}, {middle, 1.0f}}, upperBelt(side + 1));
    }
    RecalculateNormals(mesh);
    FixWinding(mesh, Vec3(0.0f));
    return Finish(std::move(mesh), std::move(name));
}

MeshPtr BuildForwardRect(std::string name) {
    return Finish({.Positions = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 1}, {-0.5f, 0, 1}},
                   .Normals = std::vector(4, Axis::Up),
                   .Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                   .Indices = {0, 3, 2, 0, 2, 1}},
                  std::move(name));
}

MeshPtr BuildSlashMesh() {
    constexpr std::uint32_t Segments = 14;
    constexpr float Radius = 1.65f;
    MeshData mesh;
    for (std::uint32_t station = 0; station <= Segments; ++station) {
        const float along = Share(station, Segments);
        const Vec2 outwards = DirectionOfYaw(144.0f * along - 72.0f);
        // From 0.05 at the ends to 0.72 in the middle, so the ends are narrow but not closed.
        const float width = 0.67f * PowAboveZero(std::sin(Pi * along), 0.72f) + 0.05f;
        // The outer vertex of a station gets the even index and the inner one the odd index. The
        // outer rim lies slightly higher, which tilts the crescent.
        mesh.Positions.insert(mesh.Positions.end(),
                              {ToWorld(outwards * Radius, 0.04f), ToWorld(outwards * (Radius - width), -0.02f)});
        mesh.Uvs.insert(mesh.Uvs.end(), {{along, 1.0f}, {along, 0.0f}});
        if (const std::uint32_t i = 2 * station; station < Segments) {
            // The strip to the next station, first seen from one side and then with the turn
            // reversed for the other. Station 3 joins 6 and 7 to 8 and 9.
            mesh.Indices.insert(mesh.Indices.end(),
                                {i, i + 2, i + 1, i + 1, i + 2, i + 3, i, i + 1, i + 2, i + 1, i + 3, i + 2});
        }
    }
    RecalculateNormals(mesh);
    return Finish(std::move(mesh), "ProcSlashCrescent");
}

void FixWinding(MeshData& mesh, Vec3 center) {
    int inwardLead = 0;
    // A sample of the vertices is enough for a majority. Those within 0.001 of the centre have no
    // clear outward direction and do not vote.
    for (std::size_t vertex = 0; vertex < mesh.Normals.size(); vertex += 3) {
        if (const Vec3 offset = mesh.Positions[vertex] - center; LengthSquared(offset) >= 1e-6f) {
            inwardLead += Dot(offset, mesh.Normals[vertex]) < 0.0f ? 1 : -1;
        }
    }
    // A tie, or a mesh without normals, is left as it is.
    if (inwardLead <= 0) {
        return;
    }
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        // Swapping two corners reverses the way a triangle turns. The normals have to be
        // recalculated from that, and any set by hand are replaced.
        std::swap(mesh.Indices[first + 1], mesh.Indices[first + 2]);
    }
    RecalculateNormals(mesh);
}

} // namespace Tarnwick::VFX::ZarnVfxFactory
