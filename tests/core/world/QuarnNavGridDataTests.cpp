/*
 * Checks the navigation grid at its boundaries: which cell owns an edge, how heights, clearances
 * and normals behave beside walls, and where discs, rays and searches for open ground end up. Most
 * tests use one grid with a wall at x = 10..13 that spans it from south to north. Clearances and
 * normals are derived from the walls, so they are computed after the wall is in place.
 */
#include "core/world/QuarnNavGridData.h"

#include "core/world/QuarnFlowField.h"
#include "core/world/QuarnFogOfWar.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

using namespace Testing;

/// Twenty metres square, cut by a wall that fills x = 10..13.
QuarnNavGridData WalledGrid() {
    QuarnNavGridData grid = OpenGrid(20);
    BuildWall(grid, {10, 0}, {12, 19});
    grid.ComputeDistanceFieldAndNormals();
    return grid;
}

TEST(NavGrid, AnInvalidGridHasNoWalkableCellAndIsRejectedByItsUsers) {
    QuarnNavGridData shortWalkable = OpenGrid(8);
    shortWalkable.Walkable.resize(10);
    QuarnNavGridData shortHeights = OpenGrid(8);
    shortHeights.HeightY.resize(10);

    // Each grid fails in its own way: empty, too few walkable flags, too few heights, or whole but
    // too small. An invalid grid restricts nothing, so sight is clear and positions come back
    // unchanged, while the flow field and the fog refuse to be constructed from it.
    for (const QuarnNavGridData& grid : {QuarnNavGridData{}, shortWalkable, shortHeights, OpenGrid(3)}) {
        EXPECT_FALSE(grid.IsCellWalkable({0, 0}));
        EXPECT_FALSE(grid.IsCellWalkable({7, 7}));
        EXPECT_EQ(grid.SampleHeight({7, 7}), 0.0f);
        EXPECT_TRUE(grid.HasLineOfSight({1, 1}, {70, 7}));
        EXPECT_EQ(grid.ClampAndResolve({-500, 7}, 1.0f).Position, Vec2(-500, 7));
        EXPECT_THROW(QuarnFlowField{grid}, std::invalid_argument);
        EXPECT_THROW(QuarnFogOfWar{grid}, std::invalid_argument);
    }
}

TEST(NavGrid, CellsIncludeTheirWestAndSouthEdgesOnly) {
    QuarnNavGridData grid = OpenGrid(8);
    // The grid now spans x = -4..4, so -4 lies in column 0 and 4 is already outside.
    grid.MinX = -4.0f;
    PlantBrush(grid, {0, 0}, {7, 7}, 3);
    // The flag for the queried cell {0, 0} is set, but two entries for 64 cells make the whole
    // array count as absent.
    grid.IsWater = {1, 1};

    EXPECT_EQ(grid.WorldToCell({-4.0f, 7.9f}), (GridCell{0, 7}));
    EXPECT_EQ(grid.WorldToCell({-4.1f, 1.0f}), std::nullopt);
    EXPECT_EQ(grid.GetBrushId({3.9f, 1.0f}), 3);
    EXPECT_EQ(grid.GetBrushId({4.0f, 1.0f}), 0);
    EXPECT_FALSE(grid.IsInWater({-3.5f, 0.5f})) << "a short array is ignored";
}

TEST(NavGrid, HeightFollowsASlopeButNotACliff) {
    QuarnNavGridData grid = WalledGrid();
    CellRect{{0, 0}, {19, 19}}.ForEach([&](GridCell cell) {
        // The ground rises one metre for each column, and the wall stands up as a cliff of 30.
        grid.HeightY[cell.Index(20)] = grid.IsCellWalkable(cell) ? static_cast<float>(cell.X) : 30.0f;
    });

    // Heights belong to cell centres, so x = 3 is half way between 2 at 2.5 and 3 at 3.5.
    EXPECT_FLOAT_EQ(grid.SampleHeight({3.0f, 5.2f}), 2.5f);
    // Plain blending with the cliff would give 9 + 0.49 * 21, about 19.3.
    EXPECT_NEAR(grid.SampleHeight({9.99f, 5.0f}), 9.02f, 0.01f);
    // Far-off positions are held at the nearest edge, here column 19, even where the number is too
    // large for a cell index.
    EXPECT_FLOAT_EQ(grid.SampleHeight({1e20f, -1e20f}), 19.0f);

    const GroundGeometry slope = grid.SampleGroundGeometry({5, 5}, 1.0f);
    EXPECT_THAT(slope.Normal, Near(Vec3{-0.70711f, 0.70711f, 0.0f}));
    EXPECT_NEAR(slope.PlanarityError, 0.0f, 1e-5f);
    EXPECT_TRUE(slope.AllWalkable);
    // The position itself is on open ground. Even with a radius of 0 the samples spread far enough
    // to touch the wall at x = 10.
    EXPECT_FALSE(grid.SampleGroundGeometry({9.8f, 5.0f}, 0.0f).AllWalkable);
}

TEST(NavGrid, ClearanceIsTheChamferDistanceAndNormalsPointAwayFromWalls) {
    QuarnNavGridData grid = OpenGrid(9);
    BuildWall(grid, {4, 4}, {4, 4});
    grid.ComputeDistanceFieldAndNormals();

    // One cell in each quadrant around the wall, three cells away one way and one the other. That
    // is two straight steps and a diagonal, 2 + 1.4142, where the true distance is 3.162. The
    // grid's border doesn't count as a wall here: {5, 1} is closer to it than that.
    for (const GridCell cell : {GridCell{7, 5}, GridCell{1, 3}, GridCell{3, 7}, GridCell{5, 1}}) {
        EXPECT_NEAR(grid.WallClearance[cell.Index(9)], 3.4142f, 1e-3f);
    }
    EXPECT_THAT(grid.WallNormal[(GridCell{4, 2}.Index(9))], Near(Vec2{0, -1}));
    EXPECT_THAT(grid.WallNormal[(GridCell{6, 6}.Index(9))], Near(Vec2{0.70711f, 0.70711f}));
    EXPECT_EQ(grid.WallNormal[(GridCell{4, 4}.Index(9))], Vec2(0, 0));
}

TEST(NavGrid, DiscsArePushedClearOfWallsAndTheBorder) {
    const QuarnNavGridData grid = WalledGrid();
    const struct {
        Vec2 From;
        float Radius;
        Vec2 To;
        Vec2 Normal;
    } cases[] = {
        {{5.0f, 5.5f}, 1.0f, {5.0f, 5.5f}, {0, 0}},   {{9.2f, 5.5f}, 1.0f, {8.7f, 5.5f}, {-1, 0}},
        {{9.9f, 5.5f}, 1.0f, {8.9f, 5.5f}, {-1, 0}}, // Still too near after one push.
        {{12.2f, 5.5f}, 0.5f, {13.5f, 5.5f}, {1, 0}}, {{-9.0f, 30.0f}, 0.5f, {1.5f, 18.5f}, {0.70711f, -0.70711f}},
    };
    for (const auto& [from, radius, to, normal] : cases) {
        const ResolvedPosition disc = grid.ClampAndResolve(from, radius);
        EXPECT_THAT(disc.Position, Near(to));
        EXPECT_THAT(disc.WallNormal, Near(normal));
        // A contact is reported exactly when the disc was moved.
        EXPECT_EQ(disc.HitWall, from != to);
    }
}

TEST(NavGrid, TheNearestWalkableSpotHasRoomIfAnyIsClose) {
    const QuarnNavGridData grid = WalledGrid();
    // A spot that already has room comes back as it is, not moved to its cell's centre.
    EXPECT_EQ(grid.ResolveNearestWalkable({9.7f, 5.4f}, 1.0f), Vec2(9.7f, 5.4f));
    // Clearance is counted between cell centres: from 7.5 to the first wall column at 10.5 is 3.
    EXPECT_EQ(grid.ResolveNearestWalkable({9.7f, 5.4f}, 3.0f), Vec2(7.5f, 5.5f));
    EXPECT_EQ(grid.ResolveNearestWalkable({10.4f, 5.4f}, 6.0f), Vec2(9.5f, 5.5f)) << "room is too far off";
    // The nearest open centres, 9.5 and 13.5, are both 2 m away, beyond the limit of 1.
    EXPECT_EQ(grid.ResolveNearestWalkable({11.5f, 5.4f}, 0.5f, 1.0f), Vec2(11.5f, 5.4f)) << "nothing in range";
}

TEST(NavGrid, RaysStopAtTheFirstWallFace) {
    const QuarnNavGridData grid = WalledGrid();
    const struct {
        Vec2 From;
        Vec2 To;
        Vec2 Hit;
        Vec2 Normal;
    } cases[] = {
        {{6, 3}, {14, 7}, {10, 5}, {-1, 0}},          {{18, 5.5f}, {2, 5.5f}, {13, 5.5f}, {1, 0}},
        {{5.5f, 5}, {5.5f, 40}, {5.5f, 20}, {0, -1}}, {{11.5f, 5}, {11.5f, 9}, {11.5f, 5}, {0, -1}},
        {{11.5f, 5}, {11.5f, 5}, {11.5f, 5}, {1, 0}},
    };
    for (const auto& [from, to, position, normal] : cases) {
        const auto hit = grid.RaycastWall(from, to);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->Position, Near(position));
        EXPECT_THAT(hit->Normal, Near(normal));
    }
    EXPECT_TRUE(grid.HasLineOfSight({1, 1}, {9.99f, 18}));
}

} // namespace
} // namespace Tarnwick::Core
