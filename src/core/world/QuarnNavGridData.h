#pragma once

#include "base/Vector.h"
#include "core/world/GridCell.h"
#include "core/world/WallContact.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tarnwick::Core {

/// The ground around a point, taken as a plane.
struct GroundGeometry {
    float CenterY = 0.0f;
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    float PlanarityError = 0.0f; ///< How far, in metres, the ground bends away from that plane.
    bool AllWalkable = true;
};

/// The baked arena floor: a square grid that says where a unit may stand, how high the ground is and what covers it.
///
/// Every array is indexed x + z * Resolution. Walkable and HeightY are required; each of the others is used only when
/// it has one entry per cell. No query fails: on an invalid grid the ground is flat, dry, bare and without walls.
struct QuarnNavGridData {
    int Resolution = 256; ///< Cells per side.
    float MinX = -116.0f; ///< West edge.
    float MinZ = -116.0f; ///< South edge.
    float Span = 232.0f;  ///< Side in metres.
    std::vector<std::uint8_t> Walkable;
    std::vector<float> HeightY;
    std::vector<float> WallTopY;       ///< Top of the wall on an unwalkable cell.
    std::vector<float> WallClearance;  ///< Metres from the cell's centre to the nearest unwalkable cell's.
    std::vector<Vec2> WallNormal;      ///< Away from the nearest walls; zero where there is no such direction.
    std::vector<std::uint8_t> BrushId; ///< 0 for none.
    std::vector<std::uint8_t> IsWater;

    float CellSize() const { return Resolution > 0 ? Span / static_cast<float>(Resolution) : 1.0f; }
    /// None for a side that is not positive.
    std::size_t CellCount() const {
        const auto side = static_cast<std::size_t>(std::max(0, Resolution));
        return side * side;
    }
    bool IsValid() const { return Resolution > 3 && Span > 1.0f && Covers(Walkable) && Covers(HeightY); }
    /// Whether one of the arrays above has an entry for every cell.
    template <class T>
    bool Covers(const std::vector<T>& array) const {
        return array.size() == CellCount();
    }

    /// Nothing for a point off the grid. The east and north edges are off it.
    std::optional<GridCell> WorldToCell(Vec2 position) const;
    /// The cell's centre.
    Vec2 CellToWorld(GridCell cell) const;
    /// False off the grid, and everywhere on an invalid one.
    bool IsCellWalkable(GridCell cell) const;
    /// Whether the cell under a point is walkable.
    bool IsWalkableAt(Vec2 position) const;
    std::uint8_t GetBrushId(Vec2 position) const;
    bool IsInWater(Vec2 position) const;

    /// Bilinear. Unwalkable cells hardly count, so a cliff does not lift the ground at its foot.
    float SampleHeight(Vec2 position) const;
    GroundGeometry SampleGroundGeometry(Vec2 position, float sampleRadius) const;
    /// The highest ground or wall top between two points.
    float SampleMaxWallTopAlongSegment(Vec2 from, Vec2 to) const;

    /// Keeps a disc on walkable ground and clear of the walls.
    ResolvedPosition ClampAndResolve(Vec2 position, float agentRadius) const;
    /// The point itself when the agent has room there, else the nearest cell centre with room, else the nearest
    /// walkable one, else the point itself.
    Vec2 ResolveNearestWalkable(Vec2 position, float agentRadius, float maxSearchRadius = 14.0f) const;
    /// The first unwalkable cell on the segment. A segment that starts in a wall or off the grid hits at its start.
    std::optional<WallHit> RaycastWall(Vec2 from, Vec2 to) const;
    bool HasLineOfSight(Vec2 from, Vec2 to) const { return !RaycastWall(from, to); }

    /// Derives WallClearance and WallNormal from Walkable. This is the baker's job: the game reads them as stored.
    void ComputeDistanceFieldAndNormals();
};

} // namespace Tarnwick::Core
