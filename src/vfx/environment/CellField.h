#pragma once

#include "base/Vector.h"
#include "core/world/GridCell.h"

#include <cstdint>
#include <vector>

namespace Tarnwick::Core {
struct QuarnNavGridData;
}

namespace Tarnwick::VFX {

/// A value for each cell of a square grid: what the bakes paint on.
template <class T>
class CellField {
public:
    explicit CellField(int size, T value = {}) : _size(size), _values(Core::GridCell{0, size}.Index(size), value) {}

    int Size() const { return _size; }
    bool Contains(Core::GridCell cell) const { return cell.IsInside(_size); }
    Core::CellRect Cells() const { return {{0, 0}, {_size - 1, _size - 1}}; }

    T& operator[](Core::GridCell cell) { return _values[cell.Index(_size)]; }
    const T& operator[](Core::GridCell cell) const { return _values[cell.Index(_size)]; }
    /// Row by row from the south.
    const std::vector<T>& Values() const { return _values; }

private:
    int _size;
    std::vector<T> _values;
};

using FloatField = CellField<float>;

/// The field of `valueAt(cell)`.
template <class Function>
auto MakeField(int size, Function valueAt) {
    CellField<decltype(valueAt(Core::GridCell{}))> field(size);
    field.Cells().ForEach([&](Core::GridCell cell) { field[cell] = valueAt(cell); });
    return field;
}

/// One pass of the 3 × 3 binomial filter. The cells at the edge stand in for those beyond it.
FloatField Smoothed(const FloatField& field);

/// The largest value within `reach` cells along each axis.
FloatField Dilated(const FloatField& field, int reach);

/// The seed nearest to a cell. A seed itself is `{0, value}`.
struct NearestSeed {
    float Distance = 1'000'000.0f;
    float Value = 0.0f;
};

/// Spreads the seeds over the whole field, in two chamfer sweeps.
CellField<NearestSeed> SpreadSeeds(CellField<NearestSeed> seeds, float cellSize);

/// The cells of the grid under the box around a segment, grown by `margin`.
Core::CellRect CellsAround(const Core::QuarnNavGridData& grid, Vec2 start, Vec2 end, float margin);

} // namespace Tarnwick::VFX
