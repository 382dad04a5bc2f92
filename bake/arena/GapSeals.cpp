#include "bake/arena/GapSeals.h"

#include "core/horde/EnemyArchetypeDefinition.h"
#include "core/world/QuarnNavGridData.h"

#include <algorithm>
#include <map>

namespace Tarnwick::Bake {

namespace {

/// A juggernaut wedged for good with half a metre to spare; this is about twice that.
constexpr float SteeringRoom = 1.0f;
/// How far a seal reaches into the things on either side, so that no cell is left open at its ends.
constexpr float SealOverlap = 1.0f;
/// Wide enough to shut a diagonal row of cells.
constexpr float SealHalfWidth = 1.3f;
/// How far a seal's rock reaches round a post or a tree that it wraps: over half a cell, so that the walls hold every
/// body clear of the circle.
constexpr float WrapMargin = 0.5f;

/// A blocking thing seen from an open point: how far off its surface is, which way, and which thing it is; and how
/// far past its surface, and how broad, a seal ends in it. A seal ends at the middle of a post or a tree. Where the
/// grid holds no cell of the circle, the seal wraps it whole: were the two to meet at a corner, the push-out from the
/// circle, which comes after the walls', would shove a body into the seal.
struct Blocker {
    float Distance;
    Vec2 Direction;
    int Thing;
    float Depth = SealOverlap;
    float EndHalfWidth = SealHalfWidth;
};

/// The narrowest point of a gap between two things.
struct Gap {
    float Width;
    Vec2 Point;
    Blocker Near;
    Blocker Far;
};

class GapFinder {
public:
    GapFinder(const std::function<bool(Vec2)>& isOpen, const std::vector<Fixture>& fixtures)
        : _open(_grid.CellCount()), _things(_grid.CellCount(), -1) {
        for (int z = 0; z < _grid.Resolution; ++z) {
            for (int x = 0; x < _grid.Resolution; ++x) {
                _open[IndexOf({x, z})] = isOpen(_grid.CellToWorld({x, z}));
            }
        }
        NumberWalls();
        for (const Fixture& fixture : fixtures) {
            if (fixture.Radius() > 0.0f) {
                const auto cell = _grid.WorldToCell(fixture.At);
                const bool isBaked = cell && !_open[IndexOf(*cell)];
                _circles.push_back(
                    {fixture.At, fixture.Radius(), isBaked ? _things[IndexOf(*cell)] : _count++, isBaked});
            }
        }
    }

    std::vector<Gap> Narrowest(float safeWidth) const {
        std::map<std::pair<int, int>, Gap> gaps;
        for (int z = 0; z < _grid.Resolution; ++z) {
            for (int x = 0; x < _grid.Resolution; ++x) {
                if (_open[IndexOf({x, z})]) {
                    Consider(_grid.CellToWorld({x, z}), safeWidth, gaps);
                }
            }
        }
        std::vector<Gap> narrowest;
        narrowest.reserve(gaps.size());
        for (const auto& entry : gaps) {
            narrowest.push_back(entry.second);
        }
        return narrowest;
    }

private:
    struct Circle {
        Vec2 Center;
        float Radius;
        int Thing;
        bool IsBaked;
    };

    std::size_t IndexOf(Core::GridCell cell) const {
        const int index = cell.X + cell.Z * _grid.Resolution;
        return static_cast<std::size_t>(index);
    }
    bool IsInside(Core::GridCell cell) const {
        return cell.X >= 0 && cell.Z >= 0 && cell.X < _grid.Resolution && cell.Z < _grid.Resolution;
    }

    /// Blocked cells that touch, even at a corner, are one thing.
    void NumberWalls() {
        for (std::size_t first = 0; first < _open.size(); ++first) {
            if (_open[first] || _things[first] >= 0) {
                continue;
            }
            std::vector<std::size_t> pending{first};
            _things[first] = _count;
            while (!pending.empty()) {
                const auto index = static_cast<int>(pending.back());
                pending.pop_back();
                for (int dz = -1; dz <= 1; ++dz) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Core::GridCell next{index % _grid.Resolution + dx, index / _grid.Resolution + dz};
                        if (IsInside(next) && !_open[IndexOf(next)] && _things[IndexOf(next)] < 0) {
                            _things[IndexOf(next)] = _count;
                            pending.push_back(IndexOf(next));
                        }
                    }
                }
            }
            ++_count;
        }
    }

    void Consider(Vec2 point, float safeWidth, std::map<std::pair<int, int>, Gap>& gaps) const {
        std::vector<Blocker> near;
        const Core::GridCell center = _grid.WorldToCell(point).value();
        const int reach = CeilToInt(safeWidth / _grid.CellSize());
        for (int dz = -reach; dz <= reach; ++dz) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const Core::GridCell cell{center.X + dx, center.Z + dz};
                if (IsInside(cell) && !_open[IndexOf(cell)]) {
                    // The push-out holds a body's edge half a cell short of a blocked cell's centre.
                    const Vec2 toward = _grid.CellToWorld(cell) - point;
                    near.push_back(
                        {Length(toward) - 0.5f * _grid.CellSize(), Normalize(toward), _things[IndexOf(cell)]});
                }
            }
        }
        for (const Circle& circle : _circles) {
            const Vec2 toward = circle.Center - point;
            if (Length(toward) - circle.Radius < safeWidth) {
                const float end = circle.IsBaked ? std::min(circle.Radius, SealHalfWidth) : circle.Radius + WrapMargin;
                near.push_back({Length(toward) - circle.Radius, Normalize(toward), circle.Thing, circle.Radius, end});
            }
        }
        if (near.empty()) {
            return;
        }
        const Blocker nearest = *std::ranges::min_element(near, {}, &Blocker::Distance);
        for (const Blocker& other : near) {
            // Another thing, across the point from the nearest: the point stands in a gap between the two.
            const float width = nearest.Distance + other.Distance;
            if (other.Thing == nearest.Thing || Dot(other.Direction, nearest.Direction) > -0.5f || width >= safeWidth) {
                continue;
            }
            const auto pair = std::minmax(nearest.Thing, other.Thing);
            const auto found = gaps.find(pair);
            if (found == gaps.end() || width < found->second.Width) {
                gaps[pair] = {width, point, nearest, other};
            }
        }
    }

    Core::QuarnNavGridData _grid;
    std::vector<bool> _open;
    std::vector<int> _things;
    std::vector<Circle> _circles;
    int _count = 0;
};

} // namespace

float GapSeals::SafeWidth() {
    float widest = 0.0f;
    for (int kind = 0; kind < Core::EnemyArchetypeCount; ++kind) {
        const auto preset = Core::EnemyArchetypeDefinition::CreatePreset(static_cast<Core::EnemyArchetypeId>(kind));
        if (!preset.IsStationary()) {
            widest = std::max(widest, preset.Radius);
        }
    }
    return 2.0f * widest + SteeringRoom;
}

GapSeals::GapSeals(const std::function<bool(Vec2)>& isOpen, const std::vector<Fixture>& fixtures) {
    for (const Gap& gap : GapFinder(isOpen, fixtures).Narrowest(SafeWidth())) {
        const auto across = [&](const Blocker& side) {
            const Vec2 end = gap.Point + side.Direction * (side.Distance + side.Depth);
            return Waypoint{end.x, end.y, side.EndHalfWidth};
        };
        _seals.push_back({across(gap.Near), across(gap.Far)});
    }
}

} // namespace Tarnwick::Bake
