/*
 * Fixes the proportions of a coarse square grid laid over a navigation grid, and maps a coarse
 * cell back to the fine cells beneath it.
 */
#include "core/world/CoarseGrid.h"

#include "core/world/QuarnNavGridData.h"

#include <stdexcept>

namespace Tarnwick::Core {

namespace {
constexpr int MinSize = 4;
constexpr int MinResolutionToHalve = 128;
} // namespace

CoarseGrid::CoarseGrid(const QuarnNavGridData& navGrid, int downsample)
    : _fineSize(navGrid.Resolution), _downsample(std::max(1, downsample)),
      _size(std::max(MinSize, _fineSize / _downsample)), _min(navGrid.MinX, navGrid.MinZ), _span(navGrid.Span),
      _cellsPerMetre(static_cast<float>(_size) / _span) {
    if (!navGrid.IsValid()) {
        throw std::invalid_argument("navGrid is not a valid navigation grid");
    }
}

int CoarseGrid::DownsampleFor(const QuarnNavGridData& navGrid) {
    return navGrid.Resolution < MinResolutionToHalve ? 1 : 2;
}

CellRect CoarseGrid::FineCells(GridCell cell) const {
    const GridCell first{cell.X * _downsample, cell.Z * _downsample};
    // Max is inclusive, hence the - 1. At downsample 2, cell 3 covers 6 to 7; at resolution 7 the
    // edge cuts that to 6 alone.
    return {first, {std::min(first.X + _downsample, _fineSize) - 1, std::min(first.Z + _downsample, _fineSize) - 1}};
}

} // namespace Tarnwick::Core
