#pragma once

#include "bake/arena/Field.h"
#include "bake/arena/Layout.h"

namespace Tarnwick::Bake {

/// The layout made solid: how high the ground is, and how far it is to each kind of thing. The navigation grid and
/// every piece of scenery ask here, which is what keeps them in step. Distances are signed, and negative inside.
class Land {
public:
    /// The terrain has a vertex at the centre of each navigation cell, so the two agree exactly.
    static constexpr float CellSize = 232.0f / 256.0f;
    /// Vertices are numbered from minus this to plus this, each way.
    static constexpr int HalfCells = 160;
    static constexpr float ObstacleInset = 0.35f;

    Land();

    const Layout& Plan() const { return _plan; }
    /// The base on the point's side of the river.
    const Base& NearerBase(Vec2 point) const { return point.x + point.y < 0.0f ? _plan.Blue : _plan.Red; }

    /// Crags, and the wooded rim around the arena.
    const Field& Cliffs() const { return _cliffs; }
    float ToCliff(Vec2 point) const { return std::min(_cliffs.At(point), _seals.At(point)); }
    float ToRampart(Vec2 point) const { return _ramparts.At(point); }
    float ToWall(Vec2 point) const { return std::min(ToCliff(point), ToRampart(point)); }
    /// Those that block.
    float ToFixture(Vec2 point) const { return _fixtures.At(point); }
    /// Where a body may stand. Paths and sight know only the navigation grid, so round obstacles are in it too: a
    /// little smaller, so that bodies slide along the true circle and not along its cells.
    bool IsOpen(Vec2 point) const { return ToWall(point) >= 0.0f && ToFixture(point) >= -ObstacleInset; }
    float ToWater(Vec2 point) const { return _water.At(point); }
    float ToLane(Vec2 point) const { return _lanes.At(point); }
    float ToTrail(Vec2 point) const { return _trails.At(point); }
    float ToBrush(Vec2 point) const { return _brushes.At(point); }
    float ToPit(Vec2 point) const;
    /// The top of a base's bank.
    float ToBase(Vec2 point) const { return Distance(point, NearerBase(point).Corner) - Base::BankTop; }

    /// The ground as it would lie without cliffs.
    float FloorAt(Vec2 point) const;
    /// The level of the turf on top of the nearest cliff.
    float CliffTopAt(Vec2 point) const { return LevelAt(point) + _cliffHeights.At(point); }
    /// The terrain mesh's own height, river bed and cliff tops included.
    float HeightAt(Vec2 point) const;
    Vec3 OnGround(Vec2 point) const { return ToWorld(point, HeightAt(point)); }
    Vec3 NormalAt(Vec2 point) const;

    static Vec2 VertexPosition(IVec2 vertex) { return (Vec2(vertex) + 0.5f) * CellSize; }

private:
    /// Shuts every gap too narrow for the biggest walker with rock, which the scenery then shows.
    void SealNarrowGaps();
    /// Nought, or a base's height.
    float LevelAt(Vec2 point) const;
    float VertexHeight(IVec2 vertex) const;

    Layout _plan;
    Field _cliffs;
    /// Low ridges of rock across the gaps that were too narrow, standing on the ground as it lies.
    Field _seals;
    Field _cliffHeights;
    Field _ramparts;
    Field _fixtures;
    Field _water;
    Field _lanes;
    Field _trails;
    Field _brushes;
    std::vector<float> _heights;
};

} // namespace Tarnwick::Bake
