/*
 * Filters square grids of cells, spreads distances over them and finds the cells under a
 * world-space box. Smoothing and dilation run one pass along X and one along Z, each into a new
 * field, and clamp reads beyond the border to the edge cell. Distances spread in place, so a cell
 * builds on neighbours already updated in the same sweep.
 */
#include "vfx/environment/CellField.h"

#include "core/world/QuarnNavGridData.h"

namespace Tarnwick::VFX {

using Core::GridCell;

namespace {

/// From the south-west corner for +1, from the north-east for -1. The order of the neighbours breaks ties.
void Sweep(CellField<NearestSeed>& field, float cellSize, int direction) {
    const float diagonal = cellSize * std::numbers::sqrt2_v<float>;
    const struct {
        GridCell Offset;
        float Cost;
    } swept[] = {{{-direction, 0}, cellSize},
                 {{0, -direction}, cellSize},
                 {{-direction, -direction}, diagonal},
                 {{direction, -direction}, diagonal}};

    const int last = field.Size() - 1;
    field.Cells().ForEach([&](GridCell visited) {
        const GridCell cell = direction > 0 ? visited : GridCell{last - visited.X, last - visited.Z};
        NearestSeed& nearest = field[cell];
        // These offsets point at cells the sweep has already passed. Two cells east and one north
        // of a seed costs 1 + 1.414 = 2.414 cells, against a true 2.236.
        for (const auto& [offset, cost] : swept) {
            const GridCell neighbour = cell + offset;
            if (field.Contains(neighbour) && field[neighbour].Distance + cost < nearest.Distance) {
                nearest = {field[neighbour].Distance + cost, field[neighbour].Value};
            }
        }
    });
}

FloatField SmoothedAlong(const FloatField& field, GridCell axis) {
    const int size = field.Size();
    return MakeField(size, [&](GridCell cell) {
        const float before = field[(cell + GridCell{-axis.X, -axis.Z}).ClampedInto(size)];
        const float after = field[(cell + axis).ClampedInto(size)];
        // The weights add up to 1, so a flat field stays flat; a lone 1 becomes 0.25, 0.5, 0.25.
        return (before + 2.0f * field[cell] + after) * 0.25f;
    });
}

FloatField DilatedAlong(const FloatField& field, GridCell axis, int reach) {
    const int size = field.Size();
    return MakeField(size, [&](GridCell cell) {
        float largest = field[cell];
        for (int step = -reach; step <= reach; ++step) {
            largest = std::max(largest, field[(cell + GridCell{axis.X * step, axis.Z * step}).ClampedInto(size)]);
        }
        return largest;
    });
}

} // namespace

FloatField Smoothed(const FloatField& field) {
    return SmoothedAlong(SmoothedAlong(field, {1, 0}), {0, 1});
}

// The two passes together cover a square of 2 * reach + 1 cells a side.
FloatField Dilated(const FloatField& field, int reach) {
    return DilatedAlong(DilatedAlong(field, {1, 0}, reach), {0, 1}, reach);
}

CellField<NearestSeed> SpreadSeeds(CellField<NearestSeed> seeds, float cellSize) {
    Sweep(seeds, cellSize, 1);
    // The first sweep misses most cells south and west of a seed; this one runs back to reach
    // them.
    Sweep(seeds, cellSize, -1);
    return seeds;
}

Core::CellRect CellsAround(const Core::QuarnNavGridData& grid, Vec2 start, Vec2 end, float margin) {
    const auto cellUnder = [&grid](Vec2 point) {
        const Vec2 cells = (point - Vec2(grid.MinX, grid.MinZ)) / grid.CellSize();
        return GridCell{FloorToInt(cells.x), FloorToInt(cells.y)}.ClampedInto(grid.Resolution);
    };
    // A box off the grid still yields edge cells, so callers must test the distance themselves.
    return {cellUnder(glm::min(start, end) - margin), cellUnder(glm::max(start, end) + margin)};
}

} // namespace Tarnwick::VFX
