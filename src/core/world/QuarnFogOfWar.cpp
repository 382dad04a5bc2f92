/*
 * Works out which coarse cells a viewer sees and keeps a brightness for each cell that eases
 * towards its target. An update forgets the last window, casts sight lines, lets light seep into
 * brush, measures how deep walls lie and shades them, then eases the display. The passes share one
 * sight record per cell and build on what the earlier ones left there, so their order matters.
 * Visibility queries use those records together with the exact position on the navigation grid,
 * while the display query reads the eased values.
 */
#include "core/world/QuarnFogOfWar.h"

#include "core/world/QuarnNavGridData.h"

#include <cmath>
#include <cstdlib>

namespace Tarnwick::Core {

namespace {

constexpr float MinVisionRadius = 4.0f;
constexpr float EaseSeconds = 0.14f;

// How many cells past the vision circle each pass may reach.
constexpr int BrushSeepMargin = 1;
constexpr int WallShadeMargin = 2;
// Wider than the margins of both passes, so whatever they mark lies inside the window that
// ForgetLastSight clears next time.
constexpr int WindowMargin = 3;
constexpr float WallFadeCells = 2.5f;

// 2 and 3 stand for the lengths 1 and 1.41 in whole numbers, so a depth is roughly twice the
// distance in cells.
constexpr int StraightWallStep = 2;
constexpr int DiagonalWallStep = 3;

/// A wall dims with depth, and faster on a side that faces ground nobody sees.
float WallBrightness(int depth, bool bordersUnseen) {
    // The face of a wall has depth 2. A second cell straight behind it has 4, and one diagonally
    // behind it has 5.
    if (depth < 3) {
        return 255.0f;
    }
    if (depth < 5) {
        return bordersUnseen ? 204.0f : 242.0f;
    }
    return bordersUnseen ? 158.0f : 208.0f;
}

} // namespace

QuarnFogOfWar::QuarnFogOfWar(const QuarnNavGridData& navGrid, int downsample, float visionRadius)
    : _navGrid(navGrid), _grid(navGrid, downsample), _visionRadius(std::max(MinVisionRadius, visionRadius)),
      _visionCells(std::min(_grid.CellsIn(_visionRadius), 2 * _grid.Size())), _cover(_grid.CellCount()) {
    CopyCover();
    ResetAll();
}

void QuarnFogOfWar::CopyCover() {
    // Half of the fine cells, rounded up: 2 of 4 at downsample 2, and 1 of 1 at downsample 1. A
    // cell with two of each is both wall and brush.
    const int cellsNeeded = (_grid.Downsample() * _grid.Downsample() + 1) / 2;
    const bool hasBrush = _navGrid.Covers(_navGrid.BrushId);

    _grid.All().ForEach([&](GridCell cell) {
        int wallCells = 0;
        int brushCells = 0;
        std::uint8_t firstBrush = 0;
        _grid.FineCells(cell).ForEach([&](GridCell fine) {
            wallCells += _navGrid.IsCellWalkable(fine) ? 0 : 1;
            const std::uint8_t brush = hasBrush ? _navGrid.BrushId[fine.Index(_navGrid.Resolution)] : std::uint8_t{0};
            // Fine cells of any brush count towards the threshold together, but the first one met
            // gives the coarse cell its id.
            if (brush != 0 && ++brushCells == 1) {
                firstBrush = brush;
            }
        });
        _cover[_grid.Index(cell)] = {wallCells >= cellsNeeded,
                                     brushCells >= cellsNeeded ? firstBrush : std::uint8_t{0}};
    });
}

void QuarnFogOfWar::ResetAll() {
    _sight.assign(_grid.CellCount(), Sight{});
    _targetAlpha.assign(_grid.CellCount(), UnexploredAlpha);
    _smoothAlpha.assign(_grid.CellCount(), UnexploredAlpha);
    _displayAlpha.assign(_grid.CellCount(), UnexploredAlpha);
    _viewerBrush = 0;
}

void QuarnFogOfWar::UpdateVision(Vec2 viewerPosition, float dt) {
    // Has to run before `_window` is replaced below, because it clears the window of the previous
    // update.
    ForgetLastSight();

    _viewerPosition = viewerPosition;
    _viewerBrush = _navGrid.GetBrushId(viewerPosition);
    // Clamping gives a viewer off the grid a cell too; the sight lines start from it and index the
    // cover without a check.
    _viewerCell = _grid.CellUnder(viewerPosition).ClampedInto(GridSize());
    _window = CellRect::Around(_viewerCell, _visionCells + WindowMargin, GridSize());

    CastSightLines();
    SeepIntoForeignBrush();
    MeasureWallDepth();
    ShadeWalls();
    EaseDisplay(dt);
}

void QuarnFogOfWar::ForgetLastSight() {
    _window.ForEach([&](GridCell cell) {
        const std::size_t index = _grid.Index(cell);
        _sight[index] = {};
        // Taking the minimum can only darken: a cell in view falls back to explored fog, and one
        // that is darker already stays as it is.
        _targetAlpha[index] = std::min(_targetAlpha[index], ExploredFogAlpha);
    });
}

void QuarnFogOfWar::Light(std::size_t index) {
    _sight[index].Lit = true;
    _targetAlpha[index] = VisibleAlpha;
}

bool QuarnFogOfWar::IsInReach(GridCell cell, int cellsPastVision) const {
    const int reach = _visionCells + cellsPastVision;
    return _grid.Contains(cell) && CellDistanceSquared(cell, _viewerCell) <= reach * reach;
}

void QuarnFogOfWar::CastSightLines() {
    _window.ForEach([&](GridCell cell) {
        if (!IsInReach(cell, 0) || !TraceSightRay(cell)) {
            return;
        }
        const std::size_t index = _grid.Index(cell);
        const bool underfoot = cell == _viewerCell;
        Light(index);
        // Sight lines end at foreign brush, so this is its near rim. It is lit and gets distance
        // 0, from which SeepIntoForeignBrush starts, but it does not count as Visible. The
        // viewer's own cell is exempt, whatever its cover.
        if (!underfoot && IsForeignBrush(_cover[index])) {
            _sight[index].BrushDistance = 0;
        } else {
            _sight[index].Visible = true;
            // Ground in view gets 0 and a wall face 2; MeasureWallDepth spreads from both.
            _sight[index].OpaqueDistance = !underfoot && _cover[index].Opaque ? StraightWallStep : 0;
        }
    });
}

// A Bresenham walk. Neither end can block it: the face of a wall is seen.
bool QuarnFogOfWar::TraceSightRay(GridCell target) const {
    const int width = std::abs(target.X - _viewerCell.X);
    const int height = std::abs(target.Z - _viewerCell.Z);
    const GridCell step{target.X > _viewerCell.X ? 1 : -1, target.Z > _viewerCell.Z ? 1 : -1};
    // The walk stays in the rectangle between the viewer's cell and the target, both on the grid,
    // so no bounds check is needed.
    const auto coverAt = [&](GridCell cell) { return _cover[_grid.Index(cell)]; };

    int error = width - height;
    for (GridCell cell = _viewerCell; cell != target;) {
        // For a target 3 east and 1 north, `error` starts at 2 and the walk visits (1, 0), (2, 1)
        // and (3, 1).
        const bool alongX = 2 * error > -height;
        const bool alongZ = 2 * error < width;
        error += (alongZ ? width : 0) - (alongX ? height : 0);
        const GridCell next = cell + GridCell{alongX ? step.X : 0, alongZ ? step.Z : 0};
        // A diagonal step may pass one wall corner, but not slip through where two walls touch.
        if (alongX && alongZ && coverAt({next.X, cell.Z}).Opaque && coverAt({cell.X, next.Z}).Opaque) {
            return false;
        }
        if (next != target && (coverAt(next).Opaque || IsForeignBrush(coverAt(next)))) {
            return false;
        }
        cell = next;
    }
    return true;
}

// A brush in view is drawn as a bright clump, not as a bright rim round a dark hole.
void QuarnFogOfWar::SeepIntoForeignBrush() {
    // Spreads one cell per round: cells marked `distance + 1` wait for the next round. Light stays
    // within cells of the same brush id and grants no Visible flag.
    for (int distance = 0; distance < MaxBrushVisualSteps; ++distance) {
        _window.ForEach([&](GridCell cell) {
            if (_sight[_grid.Index(cell)].BrushDistance != distance) {
                return;
            }
            for (const GridCell offset : std::span(NeighbourOffsets).first<CardinalNeighbourCount>()) {
                if (!IsInReach(cell + offset, BrushSeepMargin)) {
                    continue;
                }
                const std::size_t next = _grid.Index(cell + offset);
                const bool sameBrush = !_cover[next].Opaque && _cover[next].Brush == _cover[_grid.Index(cell)].Brush;
                if (sameBrush && _sight[next].BrushDistance > distance + 1) {
                    _sight[next].BrushDistance = static_cast<std::uint8_t>(distance + 1);
                    Light(next);
                }
            }
        });
    }
}

void QuarnFogOfWar::MeasureWallDepth() {
    // Depths are taken in rising order, and a step adds at least 2, so a cell's depth is final
    // when its turn comes. The loop ends once even a straight step would exceed the limit.
    for (int depth = 0; depth + StraightWallStep <= MaxOpaqueDilateCost; ++depth) {
        _window.ForEach([&](GridCell cell) {
            if (_sight[_grid.Index(cell)].OpaqueDistance != depth) {
                return;
            }
            for (int neighbour = 0; neighbour < NeighbourCount; ++neighbour) {
                const GridCell next = cell + NeighbourOffsets[neighbour];
                const int nextDepth =
                    depth + (neighbour < CardinalNeighbourCount ? StraightWallStep : DiagonalWallStep);
                if (nextDepth <= MaxOpaqueDilateCost && IsInReach(next, WallShadeMargin) &&
                    _cover[_grid.Index(next)].Opaque) {
                    std::uint8_t& known = _sight[_grid.Index(next)].OpaqueDistance;
                    known = std::min(known, static_cast<std::uint8_t>(nextDepth));
                }
            }
        });
    }
}

void QuarnFogOfWar::ShadeWalls() {
    _window.ForEach([&](GridCell cell) {
        const std::size_t index = _grid.Index(cell);
        const int depth = _sight[index].OpaqueDistance;
        // 0 is ground in view and DistInf a cell that no pass reached; neither is shaded as wall.
        if (depth == 0 || depth == DistInf) {
            return;
        }
        const float cellsPastVision =
            std::sqrt(static_cast<float>(CellDistanceSquared(cell, _viewerCell))) - static_cast<float>(_visionCells);
        // Past the vision circle the wall fades towards explored fog: one cell out the factor is 1
        // - 1 / 2.5 = 0.6, and two cells out, the furthest a depth is measured, it is 0.2.
        const float brightness = Lerp(float{ExploredFogAlpha}, WallBrightness(depth, BordersUnseen(cell)),
                                      1.0f - cellsPastVision / WallFadeCells);
        // The maximum keeps shading from darkening a wall face that a sight line has lit.
        _targetAlpha[index] = std::max(_targetAlpha[index], static_cast<std::uint8_t>(RoundToInt(brightness)));
    });
}

bool QuarnFogOfWar::BordersUnseen(GridCell cell) const {
    return std::ranges::any_of(std::span(NeighbourOffsets).first<CardinalNeighbourCount>(), [&](GridCell offset) {
        const GridCell next = cell + offset;
        // Tests Lit rather than Visible, so brush that light has seeped into counts as seen. The
        // seeping must therefore be done before walls are shaded.
        return _grid.Contains(next) && !_cover[_grid.Index(next)].Opaque && !_sight[_grid.Index(next)].Lit;
    });
}

void QuarnFogOfWar::EaseDisplay(float dt) {
    // Adding and taking away 2^23 drops a float's fraction, half to even. Unlike a call it lets this loop vectorise.
    constexpr float RoundingBias = 8388608.0f;
    // A step of 0.07 seconds closes half of the gap. With no time passed, or a negative one, the
    // display jumps to its target.
    const float blend = dt > 0.0f ? Clamp01(dt / EaseSeconds) : 1.0f;
    const std::span<const std::uint8_t> target = _targetAlpha;
    const std::span<float> smooth = _smoothAlpha;
    const std::span<std::uint8_t> display = _displayAlpha;
    // Runs over the whole grid and not just the window, since cells that the viewer has left
    // behind still have to finish fading.
    for (std::size_t index = 0; index < smooth.size(); ++index) {
        smooth[index] += (static_cast<float>(target[index]) - smooth[index]) * blend;
        display[index] = static_cast<std::uint8_t>((smooth[index] + RoundingBias) - RoundingBias);
    }
}

bool QuarnFogOfWar::IsWorldPosVisible(Vec2 position, float revealTimer) const {
    if (revealTimer > 0.0f) {
        return true;
    }
    const GridCell cell = _grid.CellUnder(position);
    const std::uint8_t brush = _navGrid.GetBrushId(position);
    // The exact position decides here: a brush other than the viewer's hides whoever stands in it,
    // even where the coarse cell is Visible.
    if (!_grid.Contains(cell) || (brush != 0 && brush != _viewerBrush)) {
        return false;
    }
    if (_sight[_grid.Index(cell)].Visible) {
        return true;
    }
    // A coarse brush cell takes in some bare ground, and whoever stands on that is not hidden.
    const bool onBrushFringe = brush == 0 && _cover[_grid.Index(cell)].Brush != 0;
    // The fine grid settles this case, with the cheap distance test ahead of the line of sight.
    return onBrushFringe && DistanceSquared(position, _viewerPosition) <= _visionRadius * _visionRadius &&
           _navGrid.HasLineOfSight(_viewerPosition, position);
}

std::uint8_t QuarnFogOfWar::GetDisplayAlphaAtWorldPos(Vec2 position) const {
    const GridCell cell = _grid.CellUnder(position);
    return _grid.Contains(cell) ? _displayAlpha[_grid.Index(cell)] : UnexploredAlpha;
}

} // namespace Tarnwick::Core
