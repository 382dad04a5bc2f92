/*
 * Checks the cost field that leads walkers to a goal: a straight step costs 10 and a diagonal one
 * 14, with extra for crowds and for ground close to walls. A field is constructed over a grid,
 * rebuilt for a goal, and then asked for costs or directions. Crowding or a new goal shows up
 * after the next rebuild. One test checks the costs against their own definition on a random maze,
 * and the others use small grids with costs worked out by hand.
 */
#include "core/world/QuarnFlowField.h"

#include "base/Random.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

using namespace Testing;

/// Open ground that is nowhere near enough to a wall to cost extra.
QuarnNavGridData RoomyGrid(int size) {
    QuarnNavGridData grid = OpenGrid(size);
    grid.WallClearance.assign(grid.CellCount(), 9.0f);
    return grid;
}

TEST(FlowField, PricesStepsCrowdsAndWallHugging) {
    QuarnNavGridData grid = RoomyGrid(16);
    grid.WallClearance[GridCell{7, 8}.Index(16)] = 2.1f;
    QuarnFlowField field(grid, 1);
    field.Rebuild({8.5f, 8.5f});
    // Three columns and one row away: one diagonal and two straight steps, 14 + 10 + 10. The cell
    // with a clearance of 2.1 costs 5 more than a plain step.
    EXPECT_EQ(field.GetCellCost({11.5f, 9.5f}), 34);
    EXPECT_EQ(field.GetCellCost({7.5f, 8.5f}), 15);
    EXPECT_EQ(field.GetCellCost({-1.0f, 8.5f}), QuarnFlowField::Unreached);

    field.AddAgentCongestion({9.5f, 8.5f});
    field.Rebuild({8.5f, 8.5f});
    // One agent adds 6 to its own cell and 3 to the diagonal neighbour: 10 + 6 and 14 + 3.
    EXPECT_EQ(field.GetCellCost({9.5f, 8.5f}), 16);
    EXPECT_EQ(field.GetCellCost({9.5f, 9.5f}), 17);

    // The extra levels off at 42, where 6 for each agent would come to hundreds.
    for (int agent = 0; agent < 127; ++agent) {
        field.AddAgentCongestion({9.5f, 8.5f});
    }
    field.Rebuild({8.5f, 8.5f});
    EXPECT_EQ(field.GetCellCost({9.5f, 8.5f}), 52);

    field.ClearCongestion();
    field.Rebuild({8.5f, 8.5f});
    EXPECT_EQ(field.GetCellCost({9.5f, 8.5f}), 10);
}

TEST(FlowField, EveryCostIsTheCheapestWayInAndEveryWalkerArrives) {
    constexpr int Size = 40;
    Random random(7);
    QuarnNavGridData grid = RoomyGrid(Size);
    for (int wall = 0; wall < 14; ++wall) {
        // Corners start at 3 and walls reach 37 at most, so the goal, the outer lanes and the
        // walkers' starts in row or column 38 stay open.
        const GridCell corner{random.Range(3, Size - 9), random.Range(3, Size - 9)};
        BuildWall(grid, corner, corner + GridCell{random.NextInt(7), random.NextInt(7)});
    }
    QuarnFlowField field(grid, 1);
    const Vec2 goal{1.5f, 1.5f};
    field.Rebuild(goal);
    const auto costOf = [&](GridCell cell) { return field.GetCellCost(grid.CellToWorld(cell)); };

    // Starts at 2 to leave out the goal cell, whose cost of 0 comes from no neighbour.
    CellRect{{2, 2}, {Size - 1, Size - 1}}.ForEach([&](GridCell cell) {
        int cheapest = QuarnFlowField::Unreached;
        for (const GridCell offset : NeighbourOffsets) {
            const GridCell from = cell + offset;
            // For a straight step these two cells are the cell and its neighbour. For a diagonal
            // one they are the two cells beside the step, and both must be open. Walls and
            // enclosed pockets find no way in and are expected to stay unreached.
            if (grid.IsCellWalkable(cell) && grid.IsCellWalkable({from.X, cell.Z}) &&
                grid.IsCellWalkable({cell.X, from.Z})) {
                cheapest = std::min(cheapest, costOf(from) + (offset.X != 0 && offset.Z != 0 ? 14 : 10));
            }
        }
        EXPECT_EQ(costOf(cell), cheapest);
    });

    for (Vec2 walker : {Vec2{38.5f, 38.5f}, Vec2{20.5f, 38.5f}, Vec2{38.5f, 14.5f}}) {
        // 400 steps of 0.25 m allow 100 m of walking, against about 52 m in a straight line from
        // the far corner.
        for (int step = 0; step < 400 && Distance(walker, goal) > 1.0f; ++step) {
            walker = grid.ClampAndResolve(walker + 0.25f * field.SampleDirection(walker, goal), 0.1f).Position;
        }
        EXPECT_THAT(walker, Near(goal, 1.0f));
    }
}

TEST(FlowField, NeverSqueezesBetweenTwoWallsThatTouchAtACorner) {
    QuarnNavGridData grid = RoomyGrid(8);
    // The two walls together span the grid from south to north and meet only at the corner point
    // {4, 4}, so a diagonal step there would be the one way through.
    BuildWall(grid, {3, 0}, {3, 3});
    BuildWall(grid, {4, 4}, {4, 7});
    QuarnFlowField field(grid, 1);
    field.Rebuild({0.5f, 4.5f});
    EXPECT_EQ(field.GetCellCost({3.5f, 4.5f}), 30);
    EXPECT_EQ(field.GetCellCost({4.5f, 3.5f}), QuarnFlowField::Unreached);
}

TEST(FlowField, ACoarseCellNeedsThreeOfItsFourFineCells) {
    QuarnNavGridData grid = RoomyGrid(8);
    // Cells of the field are two fine cells wide by default. The first wall takes one fine cell of
    // the eastern neighbour, which stays open; the second takes two of the northern one, which
    // closes.
    BuildWall(grid, {2, 0}, {2, 0});
    BuildWall(grid, {0, 2}, {1, 2});
    QuarnFlowField field(grid);
    field.Rebuild({1, 1});
    EXPECT_EQ(field.GetCellCost({3, 1}), 10);
    EXPECT_EQ(field.GetCellCost({1, 3}), QuarnFlowField::Unreached);
}

TEST(FlowField, AwkwardGoalsAndStraysStillGiveADirection) {
    QuarnNavGridData grid = RoomyGrid(40);
    BuildWall(grid, {10, 10}, {39, 39});
    QuarnFlowField field(grid, 1);
    EXPECT_THAT(field.SampleDirection({1, 1}, {1, 9}), Near(Vec2{0, 1})) << "not built";
    EXPECT_THAT(field.SampleDirection({1, 1}, {1, 1}), Near(Vec2{1, 0}));

    // The goal is moved onto the grid, to cell {0, 3}, and costs spread 5 m from it. Column 6 is
    // unreached but touches column 5; column 7 touches nothing reached and heads straight for the
    // goal it is given. That goal lies the opposite way, to tell the two answers apart.
    field.Rebuild({-50.0f, 3.5f}, 5.0f);
    EXPECT_EQ(field.GetCellCost({0.5f, 3.5f}), 0);
    EXPECT_THAT(field.SampleDirection({6.5f, 3.5f}, {99, 3.5f}), Near(Vec2{-1, 0}))
        << "borrowed from a reached neighbour";
    EXPECT_THAT(field.SampleDirection({7.5f, 3.5f}, {99, 3.5f}), Near(Vec2{1, 0})) << "out of range";

    // Cell {11, 20} is in the wall, and so is the ring around it. The second ring reaches column
    // 9, and its first open cell is {9, 18}.
    field.Rebuild({11.5f, 20.5f});
    EXPECT_EQ(field.GetCellCost({9.5f, 18.5f}), 0) << "the first open cell of the first ring that has one";
    // Open ground is 21 cells away, too far to search. The old costs must be gone as well.
    field.Rebuild({30, 30});
    EXPECT_EQ(field.GetCellCost({9.5f, 18.5f}), QuarnFlowField::Unreached);
}

} // namespace
} // namespace Tarnwick::Core
