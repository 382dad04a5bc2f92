#pragma once

#include "base/Vector.h"
#include "core/world/GridCell.h"

namespace Tarnwick::Core {

struct QuarnNavGridData;

/// The navigation grid's square cut into fewer, larger cells: the frame that the flow field and the fog work in.
class CoarseGrid {
public:
    /// Throws std::invalid_argument when the navigation grid is not valid.
    CoarseGrid(const QuarnNavGridData& navGrid, int downsample);

    /// 2, or 1 for a navigation grid that is small already.
    static int DownsampleFor(const QuarnNavGridData& navGrid);

    int Size() const { return _size; }
    std::size_t CellCount() const { return GridCell{0, _size}.Index(_size); }
    /// Fine cells along the side of a coarse one.
    int Downsample() const { return _downsample; }
    Vec2 Min() const { return _min; }
    float Span() const { return _span; }
    float CellSize() const { return _span / static_cast<float>(_size); }
    /// A distance in whole cells, rounded up.
    int CellsIn(float metres) const { return CeilToInt(metres * _cellsPerMetre); }

    CellRect All() const { return {{0, 0}, {_size - 1, _size - 1}}; }
    bool Contains(GridCell cell) const { return cell.IsInside(_size); }
    std::size_t Index(GridCell cell) const { return cell.Index(_size); }
    /// The cell may lie off the grid.
    GridCell CellUnder(Vec2 position) const {
        return {FloorToInt((position.x - _min.x) * _cellsPerMetre), FloorToInt((position.y - _min.y) * _cellsPerMetre)};
    }
    /// The navigation cells that a coarse cell covers.
    CellRect FineCells(GridCell cell) const;

private:
    int _fineSize;
    int _downsample;
    int _size;
    Vec2 _min;
    float _span;
    float _cellsPerMetre;
};

} // namespace Tarnwick::Core
