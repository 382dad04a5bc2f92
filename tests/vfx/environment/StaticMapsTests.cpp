/*
 * Bakes the textures that are computed once from the arena map and reads single pixels back. With
 * cells of one metre, pixel (x, z) stands for cell (x, z). In the environment map red holds the
 * water's depth, green the shade on the ground, blue the height and alpha the mirrored bank; the
 * canopy map uses red. Tests shape the map first and bake afterwards, because each bake reads the
 * map as it is at that moment.
 */
#include "core/world/ArenaMapData.h"
#include "engine/render/Texture.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"
#include "vfx/environment/StaticMaps.h"
#include "vfx/environment/TerrainRelief.h"

namespace Tarnwick::VFX {
namespace {

using Core::CellRect;
using Core::GridCell;

/// A 64 m square of open ground in cells of one metre.
struct StaticMaps : testing::Test {
    static constexpr int Size = 64;

    // Moves the grid in the world while the cell indices, and so the pixels, stay as they were.
    void PlaceAt(Vec2 southWest) {
        map.NavGrid.MinX = southWest.x;
        map.NavGrid.MinZ = southWest.y;
    }
    // Can be called repeatedly: resizing to the same length keeps the tops of earlier walls. Cells
    // without a wall have a top of zero.
    void Wall(CellRect cells, float top) {
        Testing::BuildWall(map.NavGrid, cells.Min, cells.Max);
        map.NavGrid.WallTopY.resize(map.NavGrid.CellCount());
        cells.ForEach([&](GridCell cell) { map.NavGrid.WallTopY[cell.Index(Size)] = top; });
    }
    void Flood(CellRect cells) {
        map.NavGrid.IsWater.resize(map.NavGrid.CellCount());
        cells.ForEach([&](GridCell cell) { map.NavGrid.IsWater[cell.Index(Size)] = 1; });
    }
    // The relief is built anew for each bake, so it cannot lag behind a change to the map.
    auto Environment() const { return BakeEnvironmentMap(map, TerrainRelief(map)); }
    auto Canopy() const { return BakeCanopyMap(map, TerrainRelief(map)); }

    Core::ArenaMapData map = [] {
        Core::ArenaMapData open;
        open.NavGrid = Testing::OpenGrid(Size);
        return open;
    }();
};

TEST_F(StaticMaps, OpenDryGroundHoldsOnlyItsHeight) {
    std::ranges::fill(map.NavGrid.HeightY, 1.0f);
    EXPECT_EQ(Environment()->Pixel(20, 20), Color::FromBytes(0, 0, 128, 0));
}

TEST_F(StaticMaps, WaterDeepensFromTheShoreAndMirrorsOnlyTheNorthernBank) {
    Flood({{0, 10}, {63, 49}});
    Wall({{0, 50}, {63, 52}}, 5.0f);
    Wall({{0, 7}, {63, 9}}, 5.0f);
    const auto baked = Environment();
    EXPECT_EQ(baked->Pixel(20, 5).R, 0.0f);
    // The tolerance of 0.004 is about one step of a byte, 1/255.
    EXPECT_NEAR(baked->Pixel(20, 13).R, 0.6235f, 0.004f); // 4 m out
    EXPECT_EQ(baked->Pixel(20, 30).R, 1.0f);
    // Both pixels lie four rows from a wall of equal height, row 46 from the northern one at 50
    // and row 13 from the southern one at 9, yet only the first shows a reflection.
    EXPECT_GT(baked->Pixel(20, 46).A, 0.8f);
    EXPECT_EQ(baked->Pixel(20, 13).A, 0.0f);
}

TEST_F(StaticMaps, WallsBrushAndStructuresShadeTheGroundButRocksDoNot) {
    Wall({{0, 0}, {63, 3}}, 4.0f);
    map.Brushes.push_back(Core::BrushZone::Capsule(1, "Reeds", {10.0f, 20.0f}, {30.0f, 20.0f}, 3.0f));
    // The structure is recognized from a part of its name, whatever the case. The rock also has
    // wall cells beneath it, and even those must not shade the ground next to it.
    map.Obstacles = {{"blue_TURRET", {10.5f, 40.5f}, 3.0f}, {"Rock", {40.5f, 40.5f}, 3.0f}};
    Wall({{39, 39}, {41, 41}}, 4.0f);
    const auto baked = Environment();
    // The shade is strong at the foot of the wall, weak three rows further on and gone before row
    // 12.
    EXPECT_GT(baked->Pixel(30, 4).G, 0.4f);
    EXPECT_LT(baked->Pixel(30, 7).G, 0.2f);
    EXPECT_EQ(baked->Pixel(30, 12).G, 0.0f);
    EXPECT_NEAR(baked->Pixel(28, 20).G, 0.52f, 0.004f);
    EXPECT_NEAR(baked->Pixel(10, 40).G, 0.54f, 0.004f);
    EXPECT_EQ(baked->Pixel(42, 40).G, 0.0f);
}

TEST_F(StaticMaps, AWallIsAsTallAsItsTopOrElseItsOwnHeight) {
    const struct {
        const char* What;
        float Height;
        std::size_t WallTops;
        bool Shades;
    } cases[] = {{"raised cells, no tops", 4.0f, 0, true},
                 {"flat cells, no tops", 0.0f, 0, false},
                 {"tops of the wrong length", 0.0f, 10, false}};
    for (const auto& [what, height, wallTops, shades] : cases) {
        map.NavGrid = Testing::OpenGrid(Size);
        Testing::BuildWall(map.NavGrid, {0, 0}, {63, 3});
        CellRect{{0, 0}, {63, 3}}.ForEach(
            [&, height = height](GridCell cell) { map.NavGrid.HeightY[cell.Index(Size)] = height; });
        // The tops count only if there is one for every cell. With none, or with 10 for 4096
        // cells, the height of the wall's own cell decides, so the flat wall in the last case
        // casts no shade.
        map.NavGrid.WallTopY.assign(wallTops, 4.0f);
        const float footShade = Environment()->Pixel(30, 4).G;
        EXPECT_EQ(footShade > 0.4f, shades) << what;
        if (!shades) {
            EXPECT_EQ(footShade, 0.0f) << what;
        }
    }
}

TEST_F(StaticMaps, ARoundBrushShadesADiscAroundItsCentre) {
    map.Brushes.push_back(Core::BrushZone::Circle(2, "Tuft", {30.5f, 30.5f}, 3.0f));
    const auto baked = Environment();
    EXPECT_NEAR(baked->Pixel(30, 30).G, 0.52f, 0.004f);
    EXPECT_NEAR(baked->Pixel(30, 31).G, 0.52f, 0.004f);
    // Five rows from the centre, well outside the radius of 3 m.
    EXPECT_EQ(baked->Pixel(30, 35).G, 0.0f);
}

TEST_F(StaticMaps, TheCanopyHangsFromTallJungleWallsAndSparesWater) {
    // Shifts the ground away from the bases and the middle lane, where the canopy is held open and
    // the walls would show nothing.
    PlaceAt({-80.0f, 0.0f});
    Wall({{0, 20}, {63, 22}}, 4.0f);
    Wall({{0, 50}, {63, 52}}, 1.0f);
    Flood({{40, 23}, {50, 30}});
    const auto baked = Canopy();
    EXPECT_GT(baked->Pixel(20, 23).R, 0.97f);
    EXPECT_NEAR(baked->Pixel(20, 28).R, 0.43f, 0.03f);
    EXPECT_EQ(baked->Pixel(20, 34).R, 0.0f);
    // Right beside the wall of 1 m, which is too low to carry a canopy.
    EXPECT_EQ(baked->Pixel(20, 49).R, 0.0f);
    // Touches the tall wall just as the first pixel does, but lies in the water.
    EXPECT_EQ(baked->Pixel(40, 23).R, 0.0f);
}

TEST_F(StaticMaps, TheBasesAndTheMiddleLaneStayOpenToTheSky) {
    Wall({{0, 30}, {63, 31}}, 4.0f);
    for (const Vec2 spot : {Vec2(-85.0f, -85.0f), Vec2(85.0f, 85.0f), Vec2(0.0f, 0.0f), Vec2(18.0f, 18.0f)}) {
        // Subtracting 32.5 puts the centre of pixel 32 exactly on the spot. The pixel adjoins a
        // tall wall, which elsewhere gives nearly full canopy, so a zero can come only from the
        // place.
        PlaceAt(spot - 32.5f);
        EXPECT_EQ(Canopy()->Pixel(32, 32).R, 0.0f) << spot.x;
    }
}

TEST(PainterlyLut, TilesWithoutASeamAndAveragesToItsMeans) {
    const auto lut = BakePainterlyLut();
    float acrossSeams = 0.0f;
    float acrossMiddle = 0.0f;
    for (int along = 0; along < 128; ++along) {
        // Adds the difference between two columns and between the same two rows, so one call
        // covers both directions.
        const auto step = [&](int from, int to) {
            return Testing::Separation(lut->Pixel(from, along), lut->Pixel(to, along)) +
                   Testing::Separation(lut->Pixel(along, from), lut->Pixel(along, to));
        };
        acrossSeams += step(127, 0);
        acrossMiddle += step(63, 64);
    }
    // Makes sure that the picture has some contrast. A flat one would have no seam either, and the
    // comparison below would prove nothing.
    EXPECT_GT(acrossMiddle, 5.0f);
    EXPECT_LT(acrossSeams, 1.3f * acrossMiddle);
    // A side of 128 halves seven times down to 1, so the last level is a single pixel that holds
    // the average of each channel.
    ASSERT_EQ(lut->SuppliedMips().size(), 7U);
    EXPECT_THAT(lut->SuppliedMips().back(), testing::Each(testing::AllOf(testing::Ge(127), testing::Le(130))));
}

} // namespace
} // namespace Tarnwick::VFX
