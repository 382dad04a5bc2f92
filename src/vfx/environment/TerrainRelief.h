#pragma once

#include "vfx/environment/CellField.h"

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::VFX {

/// The shape of the arena as the bakes see it: a floor, and the walls that stand on it. The rim of the map and the
/// round obstacles are not walls.
struct TerrainRelief {
    /// The map's navigation grid must be valid.
    explicit TerrainRelief(const Core::ArenaMapData& map);

    /// The nearest wall that rises at least `minRise`, or stands close to one of `minRiseNearby`; its value is the
    /// wall's height. With `allowed`, only the walls on its marked cells count.
    CellField<NearestSeed> NearestWall(float minRise, float minRiseNearby,
                                       const CellField<std::uint8_t>* allowed = nullptr) const;

    float CellSize;
    CellField<NearestSeed> Floor; ///< the nearest walkable cell, and its height
    CellField<std::uint8_t> NearObstacle;
    CellField<std::uint8_t> IsWall;
    FloatField HorizonHeight; ///< the height that a cell shows to its neighbours
    FloatField WallRise;      ///< of that height above the floor
    FloatField RiseNearby;    ///< the largest rise within three cells
};

} // namespace Tarnwick::VFX
