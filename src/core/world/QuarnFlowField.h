#pragma once

#include "base/Vector.h"
#include "core/world/BucketQueue.h"
#include "core/world/CoarseGrid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarnwick::Core {

/// Gives every enemy a way to the champion around walls and crowds: one search outward from his cell prices every cell
/// of a coarse grid, and enemies walk downhill. Allocates only when constructed.
class QuarnFlowField {
public:
    static constexpr int Unreached = 536870911;
    static constexpr int CostCardinal = 10;
    static constexpr int CostDiagonal = 14;
    static constexpr int CongestionPerUnit = 3;
    static constexpr int MaxCongestionCost = 42;
    static constexpr int WallHugPenalty = 5;
    static constexpr float DefaultRadiusMeters = 124.0f;

    /// Throws std::invalid_argument when the grid is not valid. See CoarseGrid::DownsampleFor.
    explicit QuarnFlowField(const QuarnNavGridData& navGrid, int downsample = 2);

    int GridSize() const { return _grid.Size(); }
    float CellSize() const { return _grid.CellSize(); }
    Vec2 LastGoal() const { return _lastGoal; }
    bool HasBuilt() const { return _hasBuilt; }

    void ClearCongestion();
    /// Makes the cells around one enemy dearer, from the next rebuild on.
    void AddAgentCongestion(Vec2 position);
    void Rebuild(Vec2 goal, float maxRadiusMeters = DefaultRadiusMeters);

    /// The unit direction to walk in. Where the search did not reach, that is straight at `fallbackGoal`.
    Vec2 SampleDirection(Vec2 position, Vec2 fallbackGoal) const;
    /// `Unreached` off the grid.
    int GetCellCost(Vec2 position) const;
    std::optional<GridCell> WorldToGrid(Vec2 position) const;

private:
    struct Terrain {
        bool Walkable = false;
        std::uint8_t Toll = 0;  ///< For hugging a wall.
        std::uint8_t Exits = 0; ///< Bit n is set when a step to NeighbourOffsets[n] is allowed.
    };

    void CopyTerrain(const QuarnNavGridData& navGrid);
    void LinkNeighbours();
    bool IsWalkable(GridCell cell) const;
    std::optional<GridCell> FindWalkableNear(GridCell cell) const;
    void PriceCells(GridCell goal, int radiusCells);
    void Search(GridCell goal);
    std::optional<Vec2> Downhill(GridCell cell) const;
    std::optional<Vec2> FollowCheapestNeighbour(GridCell cell) const;

    CoarseGrid _grid;
    std::vector<Terrain> _terrain;
    std::vector<std::uint8_t> _crowd;
    std::vector<int> _entryCost; ///< On top of the step. `Unreached` keeps the search out of a cell.
    std::vector<int> _cost;
    BucketQueue _frontier;
    Vec2 _lastGoal{};
    bool _hasBuilt = false;
};

} // namespace Tarnwick::Core
