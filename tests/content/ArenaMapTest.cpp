// Holds the baked map against what the rules and the captures ask of it.

#include "base/Files.h"
#include "core/horde/EnemyArchetypeDefinition.h"
#include "core/world/ArenaMapFile.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <set>

namespace Tarnwick::Core {
namespace {

constexpr float ChampionRadius = 0.65f;
/// The Baron's radius and the push-out's margin.
constexpr float BossClearance = 3.1f;

/// The widest body that walks; the Baron never does.
float LargestWalkerRadius() {
    float largest = 0.0f;
    // The cast needs the archetype ids to run from 0 to EnemyArchetypeCount - 1 without a gap.
    for (int kind = 0; kind < EnemyArchetypeCount; ++kind) {
        const auto preset = EnemyArchetypeDefinition::CreatePreset(static_cast<EnemyArchetypeId>(kind));
        if (!preset.IsStationary()) {
            largest = std::max(largest, preset.Radius);
        }
    }
    return largest;
}

/// A body squeezed between two walls by the push-out has nowhere to steer, and a crowd behind it wedges it for good: a
/// juggernaut did so with half a metre to spare.
constexpr float SteeringRoom = 1.0f;

std::string Named(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

// Loads the baked map afresh for each test and offers searches over its grid. The helpers index
// the grid's arrays directly, which is why SetUp checks their sizes first.
class ArenaMap : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a map that did
    // not load.
    void SetUp() override {
        const auto text = Files::Read(Testing::GameAssetFolder() / "DefaultArenaMapData.json");
        ASSERT_TRUE(text);
        auto loaded = ArenaMapFromText(*text);
        ASSERT_TRUE(loaded);
        map = std::move(*loaded);
        ASSERT_TRUE(grid.IsValid());
        // A missing array would be ignored without a word, and its feature quietly lost.
        ASSERT_EQ(grid.Resolution, 256);
        ASSERT_NEAR(grid.Span, 232.0f, 1e-3f);
        ASSERT_TRUE(grid.Covers(grid.WallTopY) && grid.Covers(grid.WallClearance) && grid.Covers(grid.WallNormal) &&
                    grid.Covers(grid.BrushId) && grid.Covers(grid.IsWater));
    }

    // Row by row along X: with 256 cells a side, cell (3, 2) is 3 + 2 * 256 = 515. The cell must
    // lie inside the grid, as a negative coordinate would wrap to a huge index.
    std::size_t IndexOf(GridCell cell) const {
        return static_cast<std::size_t>(cell.X) + static_cast<std::size_t>(cell.Z) * grid.Resolution;
    }
    // The point must lie on the grid, since WorldToCell gives no value to read otherwise.
    float ClearanceAt(Vec2 point) const { return grid.WallClearance[IndexOf(grid.WorldToCell(point).value())]; }

    std::vector<Vec2> Cells(bool walkable) const {
        std::vector<Vec2> points;
        for (int z = 0; z < grid.Resolution; ++z) {
            for (int x = 0; x < grid.Resolution; ++x) {
                if (grid.IsCellWalkable({x, z}) == walkable) {
                    points.push_back(grid.CellToWorld({x, z}));
                }
            }
        }
        return points;
    }

    /// Which cells a body that needs this much room can get to from the centre.
    std::vector<bool> Reach(float clearance) const {
        // A flood fill from the origin through the four side neighbours, so a diagonal touch alone
        // does not connect two cells. If the centre itself is blocked or too tight, nothing is
        // reached.
        std::vector<bool> reached(grid.CellCount());
        std::vector<GridCell> open{grid.WorldToCell({0.0f, 0.0f}).value()};
        while (!open.empty()) {
            const GridCell cell = open.back();
            open.pop_back();
            // The walkable test has to come first: neighbours are pushed without a bounds check,
            // and it is relied on to refuse those outside the grid before IndexOf is used. A cell
            // may be pushed several times, but the `reached` test expands it only once, which also
            // ends the loop.
            if (grid.IsCellWalkable(cell) && !reached[IndexOf(cell)] &&
                grid.WallClearance[IndexOf(cell)] >= clearance) {
                reached[IndexOf(cell)] = true;
                open.insert(open.end(),
                            {{cell.X + 1, cell.Z}, {cell.X - 1, cell.Z}, {cell.X, cell.Z + 1}, {cell.X, cell.Z - 1}});
            }
        }
        return reached;
    }

    // Whether a marked, walkable cell has its centre within `metres` of the point. It searches
    // square rings outward, so a close hit ends it early.
    bool IsNear(const std::vector<bool>& cells, Vec2 point, float metres) const {
        const GridCell center = grid.WorldToCell(point).value();
        // For a point at a cell's centre, rounding down loses nothing, as a cell beyond the last
        // ring is further off than `metres`. With cells of about 0.9 m, 16 m gives 17 rings, and
        // 0.1 m gives only the point's own cell.
        const int reach = FloorToInt(metres / grid.CellSize());
        for (int ring = 0; ring <= reach; ++ring) {
            for (int step = -ring; step <= ring; ++step) {
                // The four sides of the ring. Corners come up twice, and ring 0 is the centre cell
                // four times over, which costs a little time but changes no answer.
                for (const IVec2 offset :
                     {IVec2(step, ring), IVec2(step, -ring), IVec2(ring, step), IVec2(-ring, step)}) {
                    const GridCell cell{center.X + offset.x, center.Z + offset.y};
                    if (grid.IsCellWalkable(cell) && cells[IndexOf(cell)] &&
                        Distance(point, grid.CellToWorld(cell)) <= metres) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // A spot is free when the push-out leaves a body of the champion's radius where it was, give
    // or take five centimetres.
    bool CanStandAt(Vec2 point) const {
        return Distance(map.ClampAndResolveObstacles(point, ChampionRadius), point) < 0.05f;
    }

    /// Unwalkable cells that touch, numbered together, so that a gap is told from the inside of one wall.
    std::vector<int> WallsByCell() const {
        // -1 stays on walkable cells, and marks an unwalkable one as not yet numbered.
        std::vector<int> walls(grid.CellCount(), -1);
        int count = 0;
        for (std::size_t first = 0; first < walls.size(); ++first) {
            if (grid.Walkable[first] != 0 || walls[first] >= 0) {
                continue;
            }
            std::vector<std::size_t> open{first};
            // Numbered when pushed, not when popped, so that a cell enters the list only once.
            walls[first] = count;
            while (!open.empty()) {
                const auto index = static_cast<int>(open.back());
                open.pop_back();
                // All eight neighbours, unlike Reach: cells that touch at a corner count as one
                // wall.
                for (int dz = -1; dz <= 1; ++dz) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Undoes IndexOf: 515 becomes (3, 2).
                        const GridCell next{index % grid.Resolution + dx, index / grid.Resolution + dz};
                        // Walkable is read directly here, so the bounds have to be checked first.
                        // Without that, X = 256 would pass for the first cell of the next row and
                        // join walls from opposite edges.
                        if (next.X >= 0 && next.Z >= 0 && next.X < grid.Resolution && next.Z < grid.Resolution &&
                            grid.Walkable[IndexOf(next)] == 0 && walls[IndexOf(next)] < 0) {
                            walls[IndexOf(next)] = count;
                            open.push_back(IndexOf(next));
                        }
                    }
                }
            }
            ++count;
        }
        return walls;
    }

    ArenaMapData map;
    // Refers into `map`. Assigning the loaded map in SetUp replaces the contents of that object,
    // not the object, so the reference stays good.
    const QuarnNavGridData& grid = map.NavGrid;
};

/// A blocking thing seen from a walkable point: how far its surface is, which way it lies, and which wall it is.
struct Blocker {
    float Distance = 0.0f;
    Vec2 Direction{};
    int Wall = 0;
};

TEST_F(ArenaMap, IsOneRegionThatEveryLeapLandsIn) {
    // No clearance asked: this is the plain connectivity of the walkable cells.
    const std::vector<bool> reached = Reach(0.0f);
    for (const Vec2 point : Cells(true)) {
        // A tenth of a metre is less than a cell, so the point's own cell must have been reached.
        ASSERT_TRUE(IsNear(reached, point, 0.1f)) << "an island at " << Named(point);
        ASSERT_LT(std::max(std::abs(point.x), std::abs(point.y)), map.HalfExtent) << Named(point);
        ASSERT_THAT(map.SampleHeight(point), testing::AllOf(testing::Gt(-3.0f), testing::Lt(5.0f))) << Named(point);
    }
    for (const Vec2 point : Cells(false)) {
        // Blocked cells beyond the playable square need no landing place.
        if (std::max(std::abs(point.x), std::abs(point.y)) <= map.HalfExtent) {
            ASSERT_TRUE(IsNear(reached, point, 16.0f)) << "no landing near " << Named(point);
        }
    }
}

TEST_F(ArenaMap, BossesCanFollowTheChampionEverywhere) {
    const std::vector<bool> reached = Reach(BossClearance);
    for (const Vec2 point : Cells(true)) {
        // The boss need not fit into the champion's own cell, only come within 8 m of it.
        ASSERT_TRUE(IsNear(reached, point, 8.0f)) << "a hiding place at " << Named(point);
    }
    for (const Vec2 portal : map.SpawnPortals) {
        EXPECT_TRUE(IsNear(reached, portal, 1.0f)) << Named(portal);
    }
}

// The flow field knows nothing of body size, so it leads the biggest walker into any gap that it sees as open. Between
// two walls, rocks or trees there is either room for that walker to steer, or no gap at all.
TEST_F(ArenaMap, LeavesNoGapThatWedgesTheBiggestWalker) {
    const float safeGap = 2.0f * LargestWalkerRadius() + SteeringRoom;
    // Fails if the presets yield no widest walker over 2 m in radius: 2 * 2 + 1 = 5.
    ASSERT_GT(safeGap, 5.0f);
    const std::vector<int> walls = WallsByCell();
    // Obstacles that are not part of a baked wall are numbered after the last wall. With walls 0
    // to 11 this is 12, and obstacle 3 becomes 15. Without any wall the highest number is -1, and
    // obstacles start at 0.
    const int firstObstacle = *std::ranges::max_element(walls) + 1;
    const int reach = CeilToInt(safeGap / grid.CellSize());
    // The narrowest gap found between each pair of things, and where.
    std::map<std::pair<int, int>, std::pair<float, Vec2>> gaps;
    for (const Vec2 point : Cells(true)) {
        std::vector<Blocker> near;
        const GridCell center = grid.WorldToCell(point).value();
        for (int dz = -reach; dz <= reach; ++dz) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const GridCell cell{center.X + dx, center.Z + dz};
                // Cells outside the grid have no wall number to look up, so the bounds are tested
                // before `walls` is read.
                if (!grid.IsCellWalkable(cell) && cell.X >= 0 && cell.Z >= 0 && cell.X < grid.Resolution &&
                    cell.Z < grid.Resolution) {
                    // The push-out holds a body's edge half a cell short of an unwalkable cell's centre.
                    const Vec2 toward = grid.CellToWorld(cell) - point;
                    near.push_back({Length(toward) - 0.5f * grid.CellSize(), Normalize(toward), walls[IndexOf(cell)]});
                }
            }
        }
        for (std::size_t index = 0; index < map.Obstacles.size(); ++index) {
            const CircleObstacle& obstacle = map.Obstacles[index];
            const Vec2 toward = obstacle.Center - point;
            const auto baked = grid.WorldToCell(obstacle.Center);
            // An obstacle whose centre is baked as unwalkable takes the number of that wall.
            // Otherwise its circle and its own cells would count as two things with a gap between
            // them.
            const int wall = baked && !grid.IsCellWalkable(*baked) ? walls[IndexOf(*baked)]
                                                                   : firstObstacle + static_cast<int>(index);
            if (Length(toward) - obstacle.Radius < safeGap) {
                near.push_back({Length(toward) - obstacle.Radius, Normalize(toward), wall});
            }
        }
        // The lookup of the nearest blocker below needs at least one.
        if (near.empty()) {
            continue;
        }
        const Blocker nearest = *std::ranges::min_element(near, {}, &Blocker::Distance);
        for (const Blocker& other : near) {
            // Across the point from the nearest thing, and another thing: the point stands in a gap between them.
            if (other.Wall != nearest.Wall && Dot(other.Direction, nearest.Direction) < -0.5f) {
                // The way through the point is never shorter than the straight gap, so the
                // smallest sum over all points comes closest to the real width. With 1.5 m to one
                // side and 2.5 m to the other it is 4 m.
                const float width = nearest.Distance + other.Distance;
                // Ordered, so that 3 beside 7 and 7 beside 3 share one entry. The pair holds
                // references to the two blockers, which both last until the end of this pass.
                const auto pair = std::minmax(nearest.Wall, other.Wall);
                const auto found = gaps.find(pair);
                if (width < safeGap && (found == gaps.end() || width < found->second.first)) {
                    gaps[pair] = {width, point};
                }
            }
        }
    }
    // Reported only after the whole map is searched, so a narrow passage gives one failure at its
    // tightest point, not one for each cell along it.
    for (const auto& [pair, gap] : gaps) {
        // Turns a number back into a name: with `firstObstacle` at 12, 15 is obstacle 3.
        const auto name = [&](int wall) {
            return wall >= firstObstacle ? map.Obstacles[static_cast<std::size_t>(wall - firstObstacle)].Label
                                         : fmt::format("wall {}", wall);
        };
        ADD_FAILURE() << fmt::format("a gap of {:.2f} m at {} between {} and {}", gap.first, Named(gap.second),
                                     name(pair.first), name(pair.second));
    }
}

TEST_F(ArenaMap, HasOpenPortalsInRangeOfEveryCell) {
    for (const Vec2 portal : map.SpawnPortals) {
        EXPECT_FALSE(map.IsInFountain(portal)) << Named(portal);
        EXPECT_GE(ClearanceAt(portal), 4.65f) << Named(portal);
    }
    for (const Vec2 point : Cells(true)) {
        // One portal in the band is enough. A portal 20 m away is too close to count, and one 85 m
        // away too far.
        const auto isInRange = [&](Vec2 portal) {
            return Distance(portal, point) > 24.0f && Distance(portal, point) < 80.0f;
        };
        ASSERT_TRUE(std::ranges::any_of(map.SpawnPortals, isInRange)) << Named(point);
    }
}

TEST_F(ArenaMap, ConesStandInTheOpenBesideWalls) {
    ASSERT_FALSE(map.BlastConeSpots.empty());
    for (const Vec2 cone : map.BlastConeSpots) {
        EXPECT_TRUE(CanStandAt(cone)) << Named(cone);
        EXPECT_EQ(map.GetBrushId(cone), 0) << Named(cone);
        // An upper limit, where the portals have a lower one: a cone needs a wall close by, yet
        // must leave the champion room to stand.
        EXPECT_LT(ClearanceAt(cone), 5.5f) << Named(cone);
    }
}

TEST_F(ArenaMap, ObstaclesAreInTheGridAndKeepApart) {
    for (const CircleObstacle& obstacle : map.Obstacles) {
        // Only obstacles of 1 m radius or more must block their cell in the grid; a smaller one
        // passes either way.
        EXPECT_TRUE(obstacle.Radius < 1.0f || !grid.IsWalkableAt(obstacle.Center)) << obstacle.Label;
        for (const CircleObstacle& other : map.Obstacles) {
            const float gap = Distance(obstacle.Center, other.Center) - obstacle.Radius - other.Radius;
            // An obstacle is compared with itself too, where the gap would be minus its diameter,
            // so that case is let through by address.
            EXPECT_TRUE(&other == &obstacle || gap > 2.0f) << obstacle.Label << " and " << other.Label;
        }
    }
}

TEST_F(ArenaMap, EveryBrushCanBeHiddenIn) {
    std::set<int> ids;
    for (const BrushZone& zone : map.Brushes) {
        // The insertion fails on a repeated id.
        EXPECT_TRUE(ids.insert(zone.Id).second) << zone.Label;
        // The lookup at a brush's centre must give its own id, so another zone may not claim that
        // spot.
        EXPECT_EQ(map.GetBrushId(zone.Center), zone.Id) << zone.Label;
        EXPECT_TRUE(CanStandAt(zone.Center)) << zone.Label;
        EXPECT_FALSE(map.IsInWater(zone.Center)) << zone.Label;
    }
}

TEST_F(ArenaMap, HasRoomWhereTheCapturesStand) {
    const std::vector<Vec2> places{
        {-103, -102},   {-98.5f, -97.5f}, {-80, -80},       {-68, -66},       {-53, -51},      {-49, -47},
        {-42, -42},     {-22, -22},       {10, 8},          {24, 22},         {26, 20},        {65, 65},
        {19.2f, 16.6f}, {-24.5f, -11.9f}, {-23.5f, -12.5f}, {-24.2f, -11.6f}, {-21.8f, -11},   {-17.4f, -6.2f},
        {-8, 8},        {-25, 25},        {-33, 30.5f},     {-23, 11},        {-21.5f, 13},    {-19.5f, 16.5f},
        {-24, 20.5f},   {-15.5f, 21},     {-13, 11},        {-20, 20},        {-18.2f, 19.6f}, {-26, 19.2f},
        {-42.5f, 52},   {-38.9f, 47.6f},  {-38.5f, 38.5f},  {-36.5f, 33.5f},  {-30, 35.5f},    {35.8f, -43.5f},
        {21, -52},      {58, -57},        {58, -52},        {92, -82},        {-12, 14.2f},    {-14.4f, 14.8f},
        {-11, 12},      {-17, 13.6f},     {112, -26},       {12, 112}};
    for (const Vec2 place : places) {
        EXPECT_TRUE(CanStandAt(place)) << Named(place);
        // A cone's prop would stand on whoever is placed there.
        for (const Vec2 cone : map.BlastConeSpots) {
            EXPECT_GT(Distance(cone, place), 2.0f) << Named(place) << " and the cone at " << Named(cone);
        }
    }
    EXPECT_TRUE(map.IsInFountain({-98.5f, -97.5f}));
    EXPECT_TRUE(map.IsInWater({57, -57}));
    EXPECT_TRUE(map.IsInWater({-25, 25}));
    // Zarn runs along the jungle's edge there, clear of the brook's water and its wet bank.
    constexpr Vec2 JungleEdge{-19.5f, 16.5f};
    // Eight points on a circle of 1.5 m, at yaws from 0 to 315 degrees.
    for (int step = 0; step < 8; ++step) {
        const Vec2 near = JungleEdge + DirectionOfYaw(45.0f * static_cast<float>(step)) * 1.5f;
        EXPECT_FALSE(map.IsInWater(near)) << Named(near);
    }
}

TEST_F(ArenaMap, BrushSevenAndTheSpringRockHideWhatTheyShould) {
    for (const Vec2 inside : {Vec2(-14, 14.5f), Vec2(-12.8f, 15.2f), Vec2(-14, 13.5f)}) {
        EXPECT_EQ(map.GetBrushId(inside), 7) << Named(inside);
    }
    // Id 0 is the answer where no brush is.
    for (const Vec2 outside :
         {Vec2(-11.4f, 11.6f), Vec2(-10.2f, 10.6f), Vec2(-8.2f, 9.6f), Vec2(-8, 10.5f), Vec2(-8, 12)}) {
        EXPECT_EQ(map.GetBrushId(outside), 0) << Named(outside);
    }
    EXPECT_NE(map.GetBrushId({16.75f, -54}), 0);
    EXPECT_FALSE(map.HasLineOfSight({-4.5f, 5.5f}, {-23, 11}));
    EXPECT_FALSE(map.HasLineOfSight({-4.5f, 5.5f}, {-21.5f, 13}));
    // This target lies inside brush 7, as checked above, and the line to it is still clear: the
    // query does not count brush as a barrier.
    EXPECT_TRUE(map.HasLineOfSight({-4.5f, 5.5f}, {-14, 13.5f}));
}

TEST_F(ArenaMap, ThePlazaIsFlatAndTheBlueRampIsNot) {
    // A lattice of 17 by 20 points, a metre apart.
    for (int z = -8; z <= 8; ++z) {
        for (int x = -9; x <= 10; ++x) {
            const Vec2 point(x, z);
            const GroundGeometry ground = map.SampleGroundGeometry(point, 1.85f);
            ASSERT_TRUE(ground.AllWalkable && !map.IsInWater(point) && map.GetBrushId(point) == 0) << Named(point);
            ASSERT_LT(ground.PlanarityError, 0.055f) << Named(point);
            ASSERT_LT(AngleBetween(ground.Normal, Axis::Up), 11.0f) << Named(point);
        }
    }
    // The lane up from the plaza, where the casts stand, is level and has no cone in it.
    constexpr Vec2 LaneFrom{-5, -4};
    constexpr Vec2 LaneTo{11.4f, 11.4f};
    // The lane is about 22.497 m long, so the last start is at 19.5 m and looks ahead to 22 m; a
    // start at 20 m would need 22.5 m.
    for (float along = 0.0f; along + 2.5f <= Distance(LaneFrom, LaneTo); along += 0.5f) {
        const Vec2 point = LaneFrom + Normalize(LaneTo - LaneFrom) * along;
        const Vec2 ahead = point + Normalize(LaneTo - LaneFrom) * 2.5f;
        EXPECT_NEAR(map.SampleHeight(ahead), map.SampleHeight(point), 0.1f) << Named(point);
    }
    // The loop allows 0.1 m of rise in each 2.5 m, which could add up to nearly 0.9 m over the
    // lane. Comparing the ends rules out such a steady slope.
    EXPECT_NEAR(map.SampleHeight(LaneTo), map.SampleHeight(LaneFrom), 0.05f);
    for (const Vec2 cone : map.BlastConeSpots) {
        EXPECT_GT(Distance(cone, {7, 6}), 4.0f) << Named(cone);
    }
    // The counterpart to the 11 degree limit above: the same measure must find the ramp steeper
    // than the plaza may be.
    EXPECT_GT(AngleBetween(map.SampleGroundGeometry({-58, -56}, 1.85f).Normal, Axis::Up), 13.3f);
    EXPECT_GT(map.SampleHeight(map.FountainCenter), 1.0f);
}

} // namespace
} // namespace Tarnwick::Core
