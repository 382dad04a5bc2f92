/*
 * Turns a piece, known only by its signed distance, into a triangle hull with a coat for each
 * point. TraceHull samples the distance on a grid, places a point in each crossed cube, joins
 * these into quads, cuts the triangles along the stencils of the coats, and finally doubles points
 * where coats meet. Until that last step the coat belongs to the triangle; afterwards it belongs
 * to the point. Simplified and Welded each take such a hull and return a new one, renumbered by
 * Compacted so that no unused point remains.
 */
#include "bake/studio/sculpt/Hull.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace Tarnwick::Bake {

namespace {

using Cell = glm::ivec3;

struct Triangle {
    std::array<std::uint32_t, 3> Corners;
    Piece::Coat Coat = 0;
};

struct Surface {
    std::vector<Vec3> Points;
    std::vector<Triangle> Triangles;
};

// The low half must fit in 32 bits, or it would spill into the high one.
std::uint64_t KeyOf(std::uint64_t high, std::uint64_t low) {
    return high << 32u | low;
}

// Bits 0, 1 and 2 are x, y and z, so 5 is (1, 0, 1) and 1 << axis is a single step along that
// axis.
Cell CornerOfCube(int index) {
    return {index & 1, (index >> 1) & 1, index >> 2};
}

/// A piece's distances on a grid: exact near the surface, and only of the right sign elsewhere.
class DistanceGrid {
public:
    DistanceGrid(const Piece& piece, float cell) : _piece(piece), _cell(cell) {
        // The margin leaves room for bumps and keeps the surface off the border of the grid,
        // because SurfaceNets steps back to neighbouring cubes.
        const Bounds bounds = Padded(piece.Box(), cell * 2.3f + piece.Style().BumpDepth);
        _origin = bounds.Min;
        _counts = Cell(bounds.Size() / cell) + 2;
        _values.resize(static_cast<std::size_t>(_counts.x) * static_cast<std::size_t>(_counts.y) *
                       static_cast<std::size_t>(_counts.z));
        // The starting span is a power of two, so that halving it always ends at 1: a longest side
        // of 70 samples starts at 128. Blocks beyond the grid are cut off in Fill.
        Fill(Cell(0),
             static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max({_counts.x, _counts.y, _counts.z})))));
    }

    float At(Cell at) const { return _values[IndexOf(at)]; }
    std::size_t IndexOf(Cell at) const {
        const auto wide = [](int value) { return static_cast<std::size_t>(value); };
        return wide(at.x) + wide(_counts.x) * (wide(at.y) + wide(_counts.y) * wide(at.z));
    }
    Vec3 PointOf(Vec3 at) const { return _origin + at * _cell; }
    /// Lowest corners of the cubes that the surface may cross.
    const std::vector<Cell>& NearSurface() const { return _nearSurface; }

private:
    // Descends like an octree. A block far from the surface gets the distance at its centre for
    // all its samples, and a block near it is split into eight, down to single samples, which are
    // exact.
    void Fill(Cell from, int span) {
        if (glm::any(glm::greaterThanEqual(from, _counts))) {
            return;
        }
        const auto width = static_cast<float>(span);
        const float distance = _piece.Distance(PointOf(Vec3(from) + (width - 1.0f) * 0.5f));
        // The limit exceeds the way from the centre to the farthest sample, so a block filled at
        // once lies on one side of the surface. For a span of 8 that is 10.3 cells against 6.1.
        // This relies on Distance not overstating by much.
        const bool isNear = std::abs(distance) < (width * 1.1f + 1.5f) * _cell;
        if (isNear && span > 1) {
            for (int child = 0; child < 8; ++child) {
                Fill(from + CornerOfCube(child) * (span / 2), span / 2);
            }
            return;
        }
        const Cell to = glm::min(from + span, _counts);
        for (int z = from.z; z < to.z; ++z) {
            for (int y = from.y; y < to.y; ++y) {
                // Samples run along x first, so each row is contiguous.
                std::fill_n(&_values[IndexOf({from.x, y, z})], to.x - from.x, distance);
            }
        }
        // Only single samples get here while near. Those on the upper border are left out because
        // a cube needs a neighbour at + 1 on each axis.
        if (isNear && glm::all(glm::lessThan(from + 1, _counts))) {
            _nearSurface.push_back(from);
        }
    }

    const Piece& _piece;
    float _cell;
    Vec3 _origin{0.0f};
    Cell _counts{0};
    std::vector<float> _values;
    std::vector<Cell> _nearSurface;
};

/// The mean of the points where the surface crosses the cube's edges.
std::optional<Vec3> CrossingIn(const DistanceGrid& grid, Cell cube) {
    std::array<float, 8> values{};
    for (std::size_t corner = 0; corner < 8; ++corner) {
        values[corner] = grid.At(cube + CornerOfCube(static_cast<int>(corner)));
    }
    Vec4 sum(0.0f);
    for (std::size_t corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            const float from = values[corner];
            // Where the corner already has this bit, both ends are the same value and no crossing
            // is found, so each of the twelve edges counts once.
            const float to = values[corner | (std::size_t{1} << axis)];
            if ((from < 0.0f) != (to < 0.0f)) {
                Vec4 crossing(CornerOfCube(static_cast<int>(corner)), 1.0f);
                // Distances of -1 and 3 cross a quarter of the way along. The fourth component
                // counts the crossings for the mean.
                crossing[axis] = from / (from - to);
                sum += crossing;
            }
        }
    }
    return sum.w > 0.0f ? std::optional(grid.PointOf(Vec3(cube) + Vec3(sum) / sum.w)) : std::nullopt;
}

Surface SurfaceNets(const DistanceGrid& grid) {
    Surface surface;
    std::unordered_map<std::size_t, std::uint32_t> pointIn;
    std::vector<Cell> crossed;
    for (const Cell cube : grid.NearSurface()) {
        if (const std::optional<Vec3> crossing = CrossingIn(grid, cube)) {
            pointIn[grid.IndexOf(cube)] = static_cast<std::uint32_t>(surface.Points.size());
            surface.Points.push_back(*crossing);
            crossed.push_back(cube);
        }
    }
    // Each grid edge that the surface crosses gives a quad, joining the four cubes around it.
    for (const Cell cube : crossed) {
        // Starting from crossed cubes is enough: the edges examined leave a cube's lowest corner,
        // so a crossing there makes that cube a crossed one.
        const bool inside = grid.At(cube) < 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            if ((grid.At(cube + CornerOfCube(1 << axis)) < 0.0f) == inside) {
                continue;
            }
            // Swapping u and v with the direction of the crossing makes every quad wind so that it
            // faces outwards.
            const Cell u = CornerOfCube(1 << ((axis + (inside ? 1 : 2)) % 3));
            const Cell v = CornerOfCube(1 << ((axis + (inside ? 2 : 1)) % 3));
            const auto find = [&](Cell at) { return pointIn.find(grid.IndexOf(at)); };
            const std::array quad{find(cube), find(cube - u), find(cube - u - v), find(cube - v)};
            // A quad needs a point in all four cubes; otherwise it is left out.
            if (std::ranges::count(quad, pointIn.end()) == 0) {
                surface.Triangles.push_back({{quad[0]->second, quad[1]->second, quad[2]->second}});
                surface.Triangles.push_back({{quad[0]->second, quad[2]->second, quad[3]->second}});
            }
        }
    }
    return surface;
}

/// Gives the coat to what lies inside the stencil, splitting the triangles that its edge runs through.
void LayCoat(Surface& surface, const Shape& stencil, Piece::Coat coat, float cell) {
    const float reach = cell * 3.0f;
    // Covers only the points that exist now. Those added by split have no depth, and none is
    // looked up, because the loop below visits the original triangles.
    std::vector<float> depths;
    for (const Vec3 point : surface.Points) {
        depths.push_back(IsBeyond(stencil.Box, point, reach) ? reach : stencil.Distance(point));
    }

    std::unordered_map<std::uint64_t, std::uint32_t> splits;
    const auto split = [&](std::uint32_t a, std::uint32_t b) {
        // The key ignores direction, so two triangles on either side of an edge get the same new
        // point and no crack opens between them.
        const auto [entry, isNew] = splits.try_emplace(KeyOf(std::min(a, b), std::max(a, b)), surface.Points.size());
        if (isNew) {
            // Depths of -1 and 3 cut the edge at 0.25. The clamp keeps the cut away from the ends,
            // where it would leave slivers.
            const float share = glm::clamp(depths[a] / (depths[a] - depths[b]), 0.08f, 0.92f);
            surface.Points.push_back(glm::mix(surface.Points[a], surface.Points[b], share));
        }
        return entry->second;
    };
    const auto inside = [&](std::uint32_t point) { return depths[point] < 0.0f; };

    std::vector<Triangle> painted;
    for (Triangle triangle : surface.Triangles) {
        const auto count = std::ranges::count_if(triangle.Corners, inside);
        // Only corners are tested, so a stencil that falls between them leaves the triangle's coat
        // as it was.
        if (count == 0 || count == 3) {
            painted.push_back({triangle.Corners, count == 3 ? coat : triangle.Coat});
            continue;
        }
        const bool loneIsInside = count == 1;
        // Brings the corner that is alone on its side to the front. Rotating, unlike swapping,
        // preserves the winding.
        std::rotate(triangle.Corners.begin(), std::ranges::find(triangle.Corners, loneIsInside, inside),
                    triangle.Corners.end());
        const auto [lone, second, third] = triangle.Corners;
        const std::uint32_t first = split(lone, second);
        const std::uint32_t last = split(lone, third);
        const Piece::Coat restCoat = loneIsInside ? triangle.Coat : coat;
        painted.push_back({{lone, first, last}, loneIsInside ? coat : triangle.Coat});
        // Cutting off the lone corner leaves a quad, which becomes these two triangles.
        painted.push_back({{first, second, third}, restCoat});
        painted.push_back({{first, third, last}, restCoat});
    }
    surface.Triangles = std::move(painted);
}

/// Keeps only the points in use, one for each coat that touches a place.
Hull WithSeams(const Surface& surface) {
    Hull hull;
    std::unordered_map<std::uint64_t, std::uint32_t> known;
    for (const Triangle& triangle : surface.Triangles) {
        for (const std::uint32_t corner : triangle.Corners) {
            // A corner used by coats 0 and 2 becomes two points at one place, while triangles of
            // the same coat go on sharing theirs.
            const auto [entry, isNew] = known.try_emplace(KeyOf(corner, triangle.Coat), hull.Points.size());
            if (isNew) {
                hull.Points.push_back(surface.Points[corner]);
                hull.Coats.push_back(triangle.Coat);
            }
            hull.Triangles.push_back(entry->second);
        }
    }
    return hull;
}

Hull Compacted(const Hull& hull, const Indices& triangles) {
    constexpr std::uint32_t Unused = ~0u;
    Hull compact;
    // Maps old point numbers to new ones, given out in the order in which the triangles first use
    // them.
    Indices moved(hull.Points.size(), Unused);
    for (const std::uint32_t index : triangles) {
        if (moved[index] == Unused) {
            moved[index] = static_cast<std::uint32_t>(compact.Points.size());
            compact.Points.push_back(hull.Points[index]);
            compact.Coats.push_back(hull.Coats[index]);
        }
        compact.Triangles.push_back(moved[index]);
    }
    return compact;
}

} // namespace

Hull TraceHull(const Piece& piece, float cell) {
    Surface surface = SurfaceNets(DistanceGrid(piece, cell));
    // Coats are laid in rising order, so where stencils overlap the higher one wins. Coat 0 is
    // what the triangles start with and has no stencil here.
    for (Piece::Coat coat = 1; coat < piece.CoatCount(); ++coat) {
        LayCoat(surface, piece.Stencil(coat), coat, cell);
    }
    return WithSeams(surface);
}

Hull Simplified(const Hull& hull, float tolerance) {
    // Without triangles there may be no first point to take the address of below.
    if (hull.Triangles.empty()) {
        return hull;
    }
    const float* points = &hull.Points.front().x;
    const float extent = meshopt_simplifyScale(points, hull.Points.size(), sizeof(Vec3));
    Indices kept(hull.Triangles.size());
    // The library measures error relative to the mesh's extent, so the tolerance is divided by it.
    // The target of 0 indices leaves the tolerance as the limit on how far it goes. The buffer
    // needs room for the full input, and is cut to the returned count afterwards.
    kept.resize(meshopt_simplify(kept.data(), hull.Triangles.data(), hull.Triangles.size(), points, hull.Points.size(),
                                 sizeof(Vec3), 0, tolerance / extent, 0, nullptr));
    meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), hull.Points.size());
    return Compacted(hull, kept);
}

// Joins points at the same position, which undoes the doubling along seams. One point's coat
// stands for all those joined, so afterwards the corners of a triangle may carry different coats.
Hull Welded(const Hull& hull) {
    Indices joined(hull.Triangles.size());
    meshopt_generateShadowIndexBuffer(joined.data(), hull.Triangles.data(), joined.size(), hull.Points.data(),
                                      hull.Points.size(), sizeof(Vec3), sizeof(Vec3));
    return Compacted(hull, joined);
}

} // namespace Tarnwick::Bake
