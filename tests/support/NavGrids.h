/*
 * Builds small navigation grids by hand: start from OpenGrid, then carve walls and brush into it
 * by rectangle.
 */
#pragma once

#include "core/world/QuarnNavGridData.h"

namespace Tarnwick::Testing {

/// Flat, open ground in cells of one metre, with its south-west corner at the origin.
inline Core::QuarnNavGridData OpenGrid(int size) {
    // Span equals the resolution, so a cell measures size / size = 1 metre. CellCount() sizes the
    // arrays below, so the resolution must be set first.
    Core::QuarnNavGridData grid{.Resolution = size, .MinX = 0.0f, .MinZ = 0.0f, .Span = static_cast<float>(size)};
    grid.Walkable.assign(grid.CellCount(), 1);
    grid.HeightY.assign(grid.CellCount(), 0.0f);
    grid.BrushId.assign(grid.CellCount(), 0);
    return grid;
}

// Clears Walkable and leaves height and brush as they were. The cells are not checked against the
// grid, so both corners must lie inside it.
inline void BuildWall(Core::QuarnNavGridData& grid, Core::GridCell min, Core::GridCell max) {
    Core::CellRect{min, max}.ForEach([&](Core::GridCell cell) { grid.Walkable[cell.Index(grid.Resolution)] = 0; });
}

inline void PlantBrush(Core::QuarnNavGridData& grid, Core::GridCell min, Core::GridCell max, std::uint8_t id) {
    Core::CellRect{min, max}.ForEach([&](Core::GridCell cell) { grid.BrushId[cell.Index(grid.Resolution)] = id; });
}

} // namespace Tarnwick::Testing
