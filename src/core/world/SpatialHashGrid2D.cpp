/*
 * Files ids by position into square cells and finds them again by distance. Insert puts each id
 * into a block of its cell, and blocks that share a table slot form a chain. The links are indices
 * into one pool, so they survive its growth. Queries visit the cells under the square around their
 * circle, cut down to the occupied part, and test every entry there. Clear empties the table but
 * keeps the pool for the next round.
 */
#include "core/world/SpatialHashGrid2D.h"

#include <span>

namespace Tarnwick::Core {

namespace {

constexpr float MinCellSize = 0.5f;
constexpr std::size_t InitialBlocks = 256;
// Strays beyond this many cells from the origin share the outermost cells.
constexpr int CellLimit = 1024;
// Inside out, so that the first cell merged in becomes both corners, and a query on an empty grid
// loops over nothing.
constexpr CellRect NoCells{{CellLimit, CellLimit}, {-CellLimit, -CellLimit}};

} // namespace

SpatialHashGrid2D::SpatialHashGrid2D(float cellSize)
    : _inverseCellSize(1.0f / std::max(MinCellSize, cellSize)), _table(std::size_t{TableSide} * TableSide, None),
      _blocks(InitialBlocks), _occupied(NoCells) {}

GridCell SpatialHashGrid2D::CellUnder(Vec2 position) const {
    // Inserts and queries clamp alike, so strays are still found, and their distance is tested
    // with the real position. With cells of 4 m, x = 5000 falls in cell 1250 and is filed under
    // 1024.
    return {std::clamp(FloorToInt(position.x * _inverseCellSize), -CellLimit, CellLimit),
            std::clamp(FloorToInt(position.y * _inverseCellSize), -CellLimit, CellLimit)};
}

std::size_t SpatialHashGrid2D::SlotOf(GridCell cell) {
    // The mask needs TableSide to be a power of two, and wraps negative indices too: -1 becomes
    // 63, and 3 and 67 both become 3.
    return GridCell{cell.X & (TableSide - 1), cell.Z & (TableSide - 1)}.Index(TableSide);
}

void SpatialHashGrid2D::Clear() {
    // Resets only the slots that were used, so this has to happen before the block count is
    // zeroed.
    for (const Block& block : std::span(_blocks).first(_blocksInUse)) {
        _table[SlotOf(block.Cell)] = None;
    }
    _blocksInUse = 0;
    _idCount = 0;
    _occupied = NoCells;
}

void SpatialHashGrid2D::Insert(int id, Vec2 position) {
    // A block for every id, so that a crowd can scatter without an allocation.
    if (++_idCount > _blocks.size()) {
        // Growing moves the blocks, so it must come before BlockWithRoom hands out a reference.
        _blocks.resize(2 * _blocks.size());
    }
    Block& block = BlockWithRoom(CellUnder(position));
    block.Positions[block.Count] = position;
    block.Ids[block.Count] = id;
    ++block.Count;
}

SpatialHashGrid2D::Block& SpatialHashGrid2D::BlockWithRoom(GridCell cell) {
    // Points at the place that holds the next index, be it the table slot or a block's Next, so an
    // empty slot and a chain's end are filled the same way. New blocks go last, which keeps a
    // cell's ids in order of insertion.
    std::uint32_t* link = &_table[SlotOf(cell)];
    while (*link != None) {
        Block& block = _blocks[*link];
        if (block.Cell == cell && block.Count < Block::Capacity) {
            return block;
        }
        link = &block.Next;
    }

    // Only a new block can bring in a new cell, so the bounds need no update elsewhere.
    _occupied = {{std::min(_occupied.Min.X, cell.X), std::min(_occupied.Min.Z, cell.Z)},
                 {std::max(_occupied.Max.X, cell.X), std::max(_occupied.Max.Z, cell.Z)}};
    *link = static_cast<std::uint32_t>(_blocksInUse++);
    Block& block = _blocks[*link];
    block.Cell = cell;
    block.Next = None;
    block.Count = 0;
    return block;
}

template <class Visit>
void SpatialHashGrid2D::ForEachBlockNear(Vec2 center, float radius, Visit&& visit) const {
    const GridCell low = CellUnder(center - radius);
    const GridCell high = CellUnder(center + radius);
    for (int x = std::max(low.X, _occupied.Min.X); x <= std::min(high.X, _occupied.Max.X); ++x) {
        for (int z = std::max(low.Z, _occupied.Min.Z); z <= std::min(high.Z, _occupied.Max.Z); ++z) {
            const GridCell cell{x, z};
            for (std::uint32_t index = _table[SlotOf(cell)]; index != None; index = _blocks[index].Next) {
                // A chain may hold blocks of other cells. Without this test, a wide query would
                // report their ids twice.
                if (_blocks[index].Cell == cell) {
                    visit(_blocks[index]);
                }
            }
        }
    }
}

int SpatialHashGrid2D::QueryRadius(Vec2 center, float radius, std::vector<int>& results) const {
    results.clear();
    ForEachBlockNear(center, radius, [&](const Block& block) {
        // Sifted without a branch: in a crowd, who is in range is a coin toss that the processor cannot predict.
        std::array<int, Block::Capacity> inRange;
        std::size_t count = 0;
        for (std::size_t entry = 0; entry < block.Count; ++entry) {
            // Writes every id but moves on only past those in range, so the next one overwrites a
            // miss. If 8 is too far away, 7, 8, 9 leaves 7, 9 and a count of 2.
            inRange[count] = block.Ids[entry];
            count += DistanceSquared(block.Positions[entry], center) <= radius * radius ? 1u : 0u;
        }
        for (const int id : std::span(inRange).first(count)) {
            results.push_back(id);
        }
    });
    return static_cast<int>(results.size());
}

std::optional<int> SpatialHashGrid2D::FindNearest(Vec2 center, float maxRadius) const {
    std::optional<int> nearest;
    // Starting at the limit makes one comparison do both jobs: refuse what is too far and keep the
    // nearest so far.
    float nearestSquared = maxRadius * maxRadius;
    ForEachBlockNear(center, maxRadius, [&](const Block& block) {
        for (std::size_t entry = 0; entry < block.Count; ++entry) {
            const float distanceSquared = DistanceSquared(block.Positions[entry], center);
            if (distanceSquared < nearestSquared) {
                nearest = block.Ids[entry];
                nearestSquared = distanceSquared;
            }
        }
    });
    return nearest;
}

} // namespace Tarnwick::Core
