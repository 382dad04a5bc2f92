/*
 * Checks two separate results of each vision update: how bright a cell is drawn, and whether
 * something standing there can be seen. Brightness fades over time between 76 for unexplored, 118
 * for explored and 255 for lit ground, while visibility follows the latest update. Walls and brush
 * are where the two part, because a cell may be lit and still hide what is in it.
 */
#include "core/world/QuarnFogOfWar.h"

#include "support/NavGrids.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

using namespace Testing;

constexpr Vec2 Viewer{10.5f, 10.5f};

/// The brightness of the viewer's row, from a column eastward.
std::vector<int> RowFrom(const QuarnFogOfWar& fog, int firstColumn, int count) {
    // Row 10 is the viewer's row as long as the fog uses cells one metre wide.
    const auto row = fog.DisplayAlpha().subspan(GridCell{firstColumn, 10}.Index(fog.GridSize()), count);
    return {row.begin(), row.end()};
}

TEST(FogOfWar, GroundBrightensInSightAndStaysExploredUntilAReset) {
    const QuarnNavGridData grid = OpenGrid(40);
    QuarnFogOfWar fog(grid, 1, 2.0f);
    // A quarter of the way from 76 to 255 is 76 + 44.75, or 121. The asked radius of 2 is raised
    // to 4, so column 14 is lit and column 15 is not.
    fog.UpdateVision(Viewer, 0.035f);
    EXPECT_THAT(RowFrom(fog, 13, 3), testing::ElementsAre(121, 121, 76))
        << "a quarter of the way, and at least 4 m far";
    EXPECT_TRUE(fog.IsWorldPosVisible({14.5f, 10.5f}));

    fog.UpdateVision({35, 35}, 1.0f);
    EXPECT_THAT(RowFrom(fog, 13, 3), testing::ElementsAre(118, 118, 76));
    EXPECT_FALSE(fog.IsWorldPosVisible(Viewer));
    // Off the map counts as visible, although it is drawn as dark as unexplored ground.
    EXPECT_TRUE(fog.IsWorldPosVisible({-5, 0}, 0.1f));
    EXPECT_EQ(fog.GetDisplayAlphaAtWorldPos({-5, 0}), 76);

    fog.ResetAll();
    EXPECT_FALSE(fog.IsWorldPosVisible({35, 35}));
    // The first update after a reset lights the ground at once, even with no time passed.
    fog.UpdateVision({35, 35}, 0.0f);
    EXPECT_EQ(fog.GetDisplayAlphaAtWorldPos(Viewer), 76);
    EXPECT_EQ(fog.GetDisplayAlphaAtWorldPos({35, 35}), 255);
}

TEST(FogOfWar, WallsDimWithDepthAndHideWhatIsBehind) {
    // Rows start at the wall's near face, column 14. Light enters at most three cells deep, and
    // fades faster in a thinner wall or near the edge of the vision radius.
    const struct {
        int Thickness;
        float VisionRadius;
        std::vector<int> Row;
    } cases[] = {
        {2, 12.0f, {255, 204, 76, 76}},
        {3, 12.0f, {255, 242, 158, 76}},
        {5, 12.0f, {255, 242, 208, 76}},
        {5, 4.0f, {255, 192, 136, 76}},
    };
    for (const auto& [thickness, visionRadius, row] : cases) {
        QuarnNavGridData grid = OpenGrid(24);
        BuildWall(grid, {14, 0}, {13 + thickness, 23});
        QuarnFogOfWar fog(grid, 1, visionRadius);
        fog.UpdateVision(Viewer, 1.0f);
        EXPECT_EQ(RowFrom(fog, 14, 4), row);
        EXPECT_TRUE(fog.IsWorldPosVisible({14.5f, 10.5f}));
        // The second wall cell is still partly lit, yet it hides what is in it.
        EXPECT_FALSE(fog.IsWorldPosVisible({15.5f, 10.5f}));
    }
}

TEST(FogOfWar, WallsThatTouchAtACornerBlockSight) {
    QuarnNavGridData grid = OpenGrid(24);
    // The first two walls touch at a corner on the diagonal to {13, 13} and close it. On the
    // opposite diagonal a single wall stands beside the line, which leaves it open.
    BuildWall(grid, {12, 13}, {12, 13});
    BuildWall(grid, {13, 12}, {13, 12});
    BuildWall(grid, {8, 7}, {8, 7});
    QuarnFogOfWar fog(grid, 1);
    fog.UpdateVision(Viewer, 1.0f);
    EXPECT_FALSE(fog.IsWorldPosVisible({13.5f, 13.5f}));
    EXPECT_TRUE(fog.IsWorldPosVisible({7.5f, 7.5f}));
}

TEST(FogOfWar, BrushIsLitFromOutsideButSeenIntoOnlyFromWithin) {
    QuarnNavGridData grid = OpenGrid(24);
    PlantBrush(grid, {12, 0}, {18, 23}, 1);
    PlantBrush(grid, {19, 0}, {20, 23}, 2);
    QuarnFogOfWar fog(grid, 1);

    fog.UpdateVision(Viewer, 1.0f);
    // Four cells of brush are lit from outside, and the first already hides what stands in it.
    EXPECT_THAT(RowFrom(fog, 12, 5), testing::ElementsAre(255, 255, 255, 255, 76));
    EXPECT_FALSE(fog.IsWorldPosVisible({12.5f, 10.5f}));

    // From inside patch 1 its whole width is in view, and so is the open ground beyond. Patch 2
    // begins in the very next cell but has another id, so it stays hidden.
    fog.UpdateVision({18.5f, 10.5f}, 1.0f);
    EXPECT_EQ(fog.LastViewerBrush(), 1);
    EXPECT_TRUE(fog.IsWorldPosVisible({12.5f, 10.5f}));
    EXPECT_TRUE(fog.IsWorldPosVisible(Viewer));
    EXPECT_FALSE(fog.IsWorldPosVisible({19.5f, 10.5f}));
}

TEST(FogOfWar, BareGroundInACoarseBrushCellHidesNobody) {
    QuarnNavGridData grid = OpenGrid(24);
    // Fog cells are two metres wide by default, so columns 14 and 15 share one, with brush in
    // column 15 alone.
    PlantBrush(grid, {15, 0}, {17, 23}, 1);
    QuarnFogOfWar fog(grid);
    fog.UpdateVision(Viewer, 1.0f);
    EXPECT_TRUE(fog.IsWorldPosVisible({14.5f, 10.5f}));
    EXPECT_FALSE(fog.IsWorldPosVisible({15.5f, 10.5f}));
}

} // namespace
} // namespace Tarnwick::Core
