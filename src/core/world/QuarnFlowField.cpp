/*
 * Searches outward from a goal cell over a coarse grid and turns the costs it finds into walking
 * directions. Walls, tolls and allowed steps are worked out once, at construction. Each Rebuild
 * prices the cells from that terrain and the crowd counts, then searches until the frontier is
 * empty. Crowd counts therefore have to be cleared and added before the Rebuild that should heed
 * them. Sampling changes nothing and reads the costs of the last search.
 */
#include "core/world/QuarnFlowField.h"

#include "core/world/QuarnNavGridData.h"

#include <bit>

namespace Tarnwick::Core {

namespace {

constexpr float WallHugClearance = 2.2f;
constexpr int MaxCrowd = 250;
constexpr int MaxGoalSearchRings = 12;
// Cells are settled cheapest first, so a cell's price can improve only once: by a straight step after a diagonal one.
constexpr std::size_t MaxPushesPerCell = 2;

// The dearest step costs 14 + 42 + 5 = 61. At 64 or more, two different keys in the queue could
// share a list, and Pop would hand out entries under the wrong key.
static_assert(QuarnFlowField::CostDiagonal + QuarnFlowField::MaxCongestionCost + QuarnFlowField::WallHugPenalty <
              BucketQueue::KeyRange);

constexpr int StepCost(int neighbour) {
    return neighbour < CardinalNeighbourCount ? QuarnFlowField::CostCardinal : QuarnFlowField::CostDiagonal;
}

Vec2 StepDirection(int neighbour) {
    // One over the root of 2, so that a diagonal direction has length 1 as well.
    const float scale = neighbour < CardinalNeighbourCount ? 1.0f : 0.70710678f;
    const GridCell offset = NeighbourOffsets[neighbour];
    return Vec2{static_cast<float>(offset.X), static_cast<float>(offset.Z)} * scale;
}

} // namespace

QuarnFlowField::QuarnFlowField(const QuarnNavGridData& navGrid, int downsample)
    : _grid(navGrid, downsample), _terrain(_grid.CellCount()), _crowd(_grid.CellCount()), _entryCost(_grid.CellCount()),
      _cost(_grid.CellCount(), Unreached), _frontier(MaxPushesPerCell * _grid.CellCount()) {
    // LinkNeighbours reads the Walkable flags of the cells around each cell, so the whole terrain
    // must be copied before it runs.
    CopyTerrain(navGrid);
    LinkNeighbours();
}

void QuarnFlowField::CopyTerrain(const QuarnNavGridData& navGrid) {
    constexpr float UnknownClearance = 1e5f;
    // Three quarters of the fine cells must be open: 3 of 4 at downsample 2. At downsample 1 the
    // division gives 0, which is raised to 1.
    const int openCellsNeeded = std::max(1, 3 * _grid.Downsample() * _grid.Downsample() / 4);
    const bool hasClearance = navGrid.Covers(navGrid.WallClearance);

    _grid.All().ForEach([&](GridCell cell) {
        int openCells = 0;
        float clearance = UnknownClearance;
        _grid.FineCells(cell).ForEach([&](GridCell fine) {
            openCells += navGrid.IsCellWalkable(fine) ? 1 : 0;
            if (hasClearance) {
                // The tightest fine cell decides for the whole coarse cell.
                clearance = std::min(clearance, navGrid.WallClearance[fine.Index(navGrid.Resolution)]);
            }
        });
        if (clearance >= UnknownClearance) {
            clearance = 2.0f * CellSize();
        }
        Terrain& terrain = _terrain[_grid.Index(cell)];
        terrain.Walkable = openCells >= openCellsNeeded;
        terrain.Toll = clearance < WallHugClearance ? WallHugPenalty : 0;
    });
}

void QuarnFlowField::LinkNeighbours() {
    _grid.All().ForEach([&](GridCell cell) {
        unsigned exits = 0;
        for (int neighbour = 0; neighbour < NeighbourCount; ++neighbour) {
            // A diagonal step may not cut a corner.
            const GridCell next = cell + NeighbourOffsets[neighbour];
            // For a straight step the two side cells are `next` and the cell itself. IsWalkable
            // also refuses cells off the grid, so no exit leads off it or into a wall, and Search
            // and Downhill can follow exits without checking bounds.
            if (IsWalkable(next) && IsWalkable({next.X, cell.Z}) && IsWalkable({cell.X, next.Z})) {
                exits |= 1u << neighbour;
            }
        }
        _terrain[_grid.Index(cell)].Exits = static_cast<std::uint8_t>(exits);
    });
}

bool QuarnFlowField::IsWalkable(GridCell cell) const {
    return _grid.Contains(cell) && _terrain[_grid.Index(cell)].Walkable;
}

void QuarnFlowField::ClearCongestion() {
    std::ranges::fill(_crowd, std::uint8_t{0});
}

void QuarnFlowField::AddAgentCongestion(Vec2 position) {
    const auto center = WorldToGrid(position);
    if (!center) {
        return;
    }
    CellRect::Around(*center, 1, GridSize()).ForEach([&](GridCell cell) {
        std::uint8_t& crowd = _crowd[_grid.Index(cell)];
        // The sum is an int and is capped before the cast, so a packed cell cannot wrap round to a
        // low count. The price stops rising at a count of 14, where 3 * 14 reaches
        // MaxCongestionCost.
        crowd = static_cast<std::uint8_t>(std::min(MaxCrowd, crowd + (cell == *center ? 2 : 1)));
    });
}

void QuarnFlowField::Rebuild(Vec2 goal, float maxRadiusMeters) {
    _lastGoal = goal;
    _hasBuilt = true;
    std::ranges::fill(_cost, Unreached);
    // A goal off the grid is moved to the edge first. If no walkable cell is found near it, every
    // cost stays Unreached and SampleDirection heads straight for its fallback.
    if (const auto goalCell = FindWalkableNear(_grid.CellUnder(goal).ClampedInto(GridSize()))) {
        // Twice the side is more than the grid's diagonal, so the cap shuts out no cell, and it
        // bounds the square taken in PriceCells.
        PriceCells(*goalCell, std::clamp(_grid.CellsIn(maxRadiusMeters), 0, 2 * GridSize()));
        Search(*goalCell);
    }
}

std::optional<GridCell> QuarnFlowField::FindWalkableNear(GridCell cell) const {
    std::optional<GridCell> found;
    // Ring 0 is the cell itself. Rings are squares, so a corner of ring 2 is taken before a
    // straight neighbour in ring 3; within a ring the first hit from the south-west wins.
    for (int ring = 0; ring <= MaxGoalSearchRings && !found; ++ring) {
        CellRect::Around(cell, ring, GridSize()).ForEachOnBorder([&](GridCell candidate) {
            if (!found && IsWalkable(candidate)) {
                found = candidate;
            }
        });
    }
    return found;
}

void QuarnFlowField::PriceCells(GridCell goal, int radiusCells) {
    _grid.All().ForEach([&](GridCell cell) {
        const std::size_t index = _grid.Index(cell);
        const int toll = _terrain[index].Toll + std::min(CongestionPerUnit * _crowd[index], MaxCongestionCost);
        _entryCost[index] = CellDistanceSquared(cell, goal) <= radiusCells * radiusCells ? toll : Unreached;
    });
}

void QuarnFlowField::Search(GridCell goal) {
    std::array<int, NeighbourCount> strides{};
    // The same offsets as differences between row-by-row indices: on a side of 128, north is 128
    // and south-east is 1 - 128 = -127.
    std::ranges::transform(NeighbourOffsets, strides.begin(),
                           [&](GridCell step) { return step.X + step.Z * GridSize(); });

    _cost[_grid.Index(goal)] = 0;
    _frontier.Restart();
    _frontier.Push(static_cast<int>(_grid.Index(goal)), 0);
    while (!_frontier.IsEmpty()) {
        const auto [cell, cost] = _frontier.Pop();
        // The cell was pushed again at a lower cost after this entry, and that push has come out
        // already.
        if (_cost[cell] < cost) {
            continue;
        }
        // `exits & (exits - 1)` clears the lowest set bit, the one that countr_zero has just
        // named.
        for (unsigned exits = _terrain[cell].Exits; exits != 0; exits &= exits - 1) {
            const int neighbour = std::countr_zero(exits);
            const int next = cell + strides[neighbour];
            const int nextCost = cost + StepCost(neighbour) + _entryCost[next];
            // An entry cost of Unreached lifts the sum to Unreached or more, which beats no stored
            // cost. That keeps the search inside the radius without a test of its own, and the sum
            // still fits an int.
            if (nextCost < _cost[next]) {
                _cost[next] = nextCost;
                _frontier.Push(next, nextCost);
            }
        }
    }
}

Vec2 QuarnFlowField::SampleDirection(Vec2 position, Vec2 fallbackGoal) const {
    if (const auto cell = WorldToGrid(position)) {
        if (const auto downhill = Downhill(*cell)) {
            return *downhill;
        }
        if (const auto borrowed = FollowCheapestNeighbour(*cell)) {
            return *borrowed;
        }
    }
    constexpr float SameSpotSquared = 1e-4f;
    const Vec2 toGoal = fallbackGoal - position;
    // Within 0.01 of the goal there is no useful direction to normalise, so a fixed unit vector is
    // returned.
    return LengthSquared(toGoal) < SameSpotSquared ? Vec2{1.0f, 0.0f} : Normalize(toGoal);
}

// Worked out on demand: between two rebuilds the horde stands on a small share of the cells.
std::optional<Vec2> QuarnFlowField::Downhill(GridCell cell) const {
    const int cost = _cost[_grid.Index(cell)];
    // Nothing lies below the goal's 0, and drops measured from Unreached would mean nothing.
    if (cost == 0 || cost == Unreached) {
        return std::nullopt;
    }

    Vec2 slope{};
    int steepest = 0;
    int steepestDrop = 0;
    for (unsigned exits = _terrain[_grid.Index(cell)].Exits; exits != 0; exits &= exits - 1) {
        const int neighbour = std::countr_zero(exits);
        // Dearer and unreached neighbours count as no drop, so they do not push the slope away
        // from themselves.
        const int drop = std::max(0, cost - _cost[_grid.Index(cell + NeighbourOffsets[neighbour])]);
        // Dividing by the step's cost gives the drop per distance: 14 down a diagonal and 10 down
        // a straight step both weigh 1.
        slope += StepDirection(neighbour) * (static_cast<float>(drop) / static_cast<float>(StepCost(neighbour)));
        if (drop > steepestDrop) {
            steepest = neighbour;
            steepestDrop = drop;
        }
    }

    // The blend of all the ways down is smoother than the steepest, but where two of them part it can point at the wall
    // between.
    if (LengthSquared(slope) > 1e-4f) {
        const Vec2 blended = Normalize(slope);
        // Rounding names the neighbour that the blend points into: (0.9, 0.44) becomes (1, 0), the
        // cell to the east.
        if (IsWalkable(cell + GridCell{RoundToInt(blended.x), RoundToInt(blended.y)})) {
            return blended;
        }
    }
    // There is a real steepest exit here: allowed steps work both ways, so a reached cell has an
    // exit back to the cheaper cell it was priced from.
    return StepDirection(steepest);
}

std::optional<Vec2> QuarnFlowField::FollowCheapestNeighbour(GridCell cell) const {
    int cheapest = 0;
    int cheapestCost = Unreached;
    for (int neighbour = 0; neighbour < NeighbourCount; ++neighbour) {
        const GridCell next = cell + NeighbourOffsets[neighbour];
        if (_grid.Contains(next) && _cost[_grid.Index(next)] < cheapestCost) {
            cheapest = neighbour;
            cheapestCost = _cost[_grid.Index(next)];
        }
    }
    if (cheapestCost == Unreached) {
        return std::nullopt;
    }
    // A neighbour with cost 0 is the goal's cell and has no downhill, so the step into it is used
    // instead.
    return Downhill(cell + NeighbourOffsets[cheapest]).value_or(StepDirection(cheapest));
}

int QuarnFlowField::GetCellCost(Vec2 position) const {
    const auto cell = WorldToGrid(position);
    return cell ? _cost[_grid.Index(*cell)] : Unreached;
}

std::optional<GridCell> QuarnFlowField::WorldToGrid(Vec2 position) const {
    const GridCell cell = _grid.CellUnder(position);
    return _grid.Contains(cell) ? std::optional(cell) : std::nullopt;
}

} // namespace Tarnwick::Core
