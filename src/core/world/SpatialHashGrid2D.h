#pragma once

#include "base/Vector.h"
#include "core/world/GridCell.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tarnwick::Core {

/// Finds the ids near a point. Made to be cleared and refilled every step: once it has held as many ids, that allocates
/// nothing, wherever they move.
///
/// Queries see the positions as inserted, and meet ids in a fixed order: cell columns from the west, each column from
/// the south, each cell in order of insertion.
class SpatialHashGrid2D {
public:
    explicit SpatialHashGrid2D(float cellSize = 4.0f);

    void Clear();
    /// Insert an id once between two clears.
    void Insert(int id, Vec2 position);

    /// Replaces the contents of `results` with the ids at most `radius` away, and returns how many they are.
    int QueryRadius(Vec2 center, float radius, std::vector<int>& results) const;
    /// The nearest id that is less than `maxRadius` away; the first met wins a tie.
    std::optional<int> FindNearest(Vec2 center, float maxRadius) const;

    /// One 64-bit key for a cell: its x index in the high half, its z index read as unsigned in the low half, so that
    /// negative indices never spill into the x half.
    static constexpr std::uint64_t PackCell(int x, int y) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
    }

private:
    static constexpr int TableSide = 64;
    static constexpr std::uint32_t None = UINT32_MAX;

    /// Some of one cell's ids, side by side so that a query reads them in one sweep.
    struct Block {
        static constexpr std::uint32_t Capacity = 16;

        GridCell Cell;
        std::uint32_t Next = None; ///< The next block in the same slot of the table, which may be another cell's.
        std::uint32_t Count = 0;
        std::array<Vec2, Capacity> Positions;
        std::array<int, Capacity> Ids;
    };

    GridCell CellUnder(Vec2 position) const;
    static std::size_t SlotOf(GridCell cell);
    Block& BlockWithRoom(GridCell cell);
    template <class Visit>
    void ForEachBlockNear(Vec2 center, float radius, Visit&& visit) const;

    float _inverseCellSize;
    /// The first block of each slot. The table tiles the plane, so only cells far apart share a slot.
    std::vector<std::uint32_t> _table;
    std::vector<Block> _blocks;
    std::size_t _blocksInUse = 0;
    std::size_t _idCount = 0;
    CellRect _occupied; ///< Bounds the cells in use, and with them the cost of a huge query.
};

} // namespace Tarnwick::Core
