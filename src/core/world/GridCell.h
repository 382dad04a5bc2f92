#pragma once

#include <algorithm>
#include <cstddef>

namespace Tarnwick::Core {

/// A cell of a square grid over the ground: X runs west to east, Z south to north.
struct GridCell {
    int X = 0;
    int Z = 0;

    constexpr bool operator==(const GridCell&) const = default;
    constexpr GridCell operator+(GridCell offset) const { return {X + offset.X, Z + offset.Z}; }

    /// The questions below take the grid's side in cells.
    constexpr bool IsInside(int size) const { return X >= 0 && X < size && Z >= 0 && Z < size; }
    constexpr GridCell ClampedInto(int size) const { return {std::clamp(X, 0, size - 1), std::clamp(Z, 0, size - 1)}; }
    /// Grids are stored row by row, starting in the south.
    constexpr std::size_t Index(int size) const {
        return static_cast<std::size_t>(X) + static_cast<std::size_t>(Z) * static_cast<std::size_t>(size);
    }
};

constexpr int CellDistanceSquared(GridCell a, GridCell b) {
    return (a.X - b.X) * (a.X - b.X) + (a.Z - b.Z) * (a.Z - b.Z);
}

/// East, west, north, south, then north-east, south-east, north-west, south-west. The order breaks ties.
inline constexpr GridCell NeighbourOffsets[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
inline constexpr int NeighbourCount = 8;
inline constexpr int CardinalNeighbourCount = 4;

/// A rectangle of cells, both corners included. Walks go row by row from the south, each row from the west.
struct CellRect {
    GridCell Min;
    GridCell Max;

    /// The square within `reach` cells of `center`, cut off at the edges of the grid that holds `center`.
    static constexpr CellRect Around(GridCell center, int reach, int size) {
        return {(center + GridCell{-reach, -reach}).ClampedInto(size),
                (center + GridCell{reach, reach}).ClampedInto(size)};
    }

    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (int z = Min.Z; z <= Max.Z; ++z) {
            for (int x = Min.X; x <= Max.X; ++x) {
                visit(GridCell{x, z});
            }
        }
    }

    template <class Visit>
    void ForEachOnBorder(Visit&& visit) const {
        for (int z = Min.Z; z <= Max.Z; ++z) {
            const int stride = z == Min.Z || z == Max.Z ? 1 : std::max(1, Max.X - Min.X);
            for (int x = Min.X; x <= Max.X; x += stride) {
                visit(GridCell{x, z});
            }
        }
    }
};

} // namespace Tarnwick::Core
