/*
 * Checks how an arena map answers questions about movement, sight, leaps, spawn portals and brush,
 * first from obstacles and bounds alone and then with a walled navigation grid, and that a map
 * survives being written to text and read back. The small builders layer on one another: the
 * furnished map starts from the walled one, whose grid also serves the ray and leap tests.
 * Expected values are worked out by hand from the wall at x = 10..13 and the default half extent
 * of 65.
 */
#include "core/world/ArenaMapData.h"

#include "core/world/ArenaMapFile.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

using namespace Testing;

ArenaMapData FallbackMap() {
    ArenaMapData map;
    map.InitializeDefaultQuarnLayout();
    return map;
}

/// A wall six metres high fills x = 10..13.
ArenaMapData WalledMap() {
    // The distance field and normals are derived from the walls, so they are computed after the
    // wall is built. The 400 wall tops are one for each cell of the 20 by 20 grid, open cells
    // included.
    ArenaMapData map{.NavGrid = OpenGrid(20)};
    BuildWall(map.NavGrid, {10, 0}, {12, 19});
    map.NavGrid.WallTopY.assign(400, 6.0f);
    map.NavGrid.ComputeDistanceFieldAndNormals();
    return map;
}

TEST(ArenaMap, ObstaclesAndTheSquarePushDiscsBack) {
    const ArenaMapData map = FallbackMap();
    // The push goes along +x by 3.2 m, of which 0.5 is the disc's own radius.
    const ResolvedPosition inTurret = map.ClampAndResolveWithContact({-24, -24}, 0.5f);
    EXPECT_THAT(inTurret.Position, Near(Vec2{-20.8f, -24.0f}));
    EXPECT_EQ(inTurret.WallNormal, Vec2(1, 0));

    // The square ends at 65, so a disc of radius 0.6 may get no further than 64.4. The normal
    // points back inside.
    const ResolvedPosition outside = map.ClampAndResolveWithContact({70, 0}, 0.6f);
    EXPECT_THAT(outside.Position, Near(Vec2{64.4f, 0.0f}));
    EXPECT_EQ(outside.WallNormal, Vec2(-1, 0));
    EXPECT_FALSE(map.ClampAndResolveWithContact({0, 0}, 2.0f).HitWall);
    // A radius of 100 exceeds the half extent of 65. The limit then stops at 1 instead of going
    // negative, so each coordinate keeps its sign.
    EXPECT_EQ(map.ClampToBoundsOnly({9, -9}, 100.0f), Vec2(1, -1));
}

TEST(ArenaMap, RaysHitWhicheverOfWallAndObstacleComesFirst) {
    ArenaMapData map = WalledMap();
    // The nearest obstacle is listed last, so an answer that took the first hit in list order
    // would fail. The first ray meets "Near" at 4 - 1 = 3; the second starts beyond both front
    // obstacles and meets the wall at 10 before "Behind" at 15.
    map.Obstacles = {{"Behind", {16, 5}, 1.0f}, {"Far", {7, 5}, 1.0f}, {"Near", {4, 5}, 1.0f}};

    EXPECT_THAT(map.RaycastWall({1, 5}, {19, 5})->Position, Near(Vec2{3, 5}));
    EXPECT_THAT(map.RaycastWall({8.5f, 5}, {19, 5})->Position, Near(Vec2{10, 5}));
    // The ray starts inside "Near", half a metre from its centre, and the normal points from that
    // centre to the start.
    EXPECT_THAT(map.RaycastWall({4, 5.5f}, {9, 9})->Normal, Near(Vec2{0, 1}));
    // A segment of no length is clear even inside an obstacle.
    EXPECT_TRUE(map.HasLineOfSight({4, 5}, {4, 5}));
    EXPECT_TRUE(map.HasLineOfSight({1, 5}, {2.9f, 5}));
    // The target is pulled back 0.65 m from the wall face at x = 10. The row z = 15 keeps the
    // obstacles out of the way.
    EXPECT_THAT(map.ClampSpellTargetBeforeWall({1, 15}, {19, 15}), Near(Vec2{9.35f, 15.0f}));
}

TEST(ArenaMap, LeapsLandOnWalkableGroundAndClearTheWallsOnTheWay) {
    // The direction's length of 3 doesn't stretch the leap: 5 + 7.4 = 12.4, which is inside the
    // wall. The landing moves on to 13.5, where a disc of radius 0.5 just clears the far face.
    const LeapLanding over = WalledMap().ComputeBlastLeapLanding({5, 5.5f}, {3, 0}, 7.4f, 0.5f);
    EXPECT_THAT(over.Position, Near(Vec2{13.5f, 5.5f}));
    EXPECT_FLOAT_EQ(over.RequiredArcPeak, 8.2f);

    // Without a direction the leap goes along +z.
    const LeapLanding aimless = FallbackMap().ComputeBlastLeapLanding({0, 0}, {0, 0}, 14.0f, 0.5f);
    EXPECT_EQ(aimless.Position, Vec2(0, 14));
    EXPECT_FLOAT_EQ(aimless.RequiredArcPeak, 4.2f);

    // Half way, the arc is at the mean of both ends plus the peak: (1 + 3) / 2 + 5 = 7. Progress
    // beyond 1 is held at the end height.
    EXPECT_FLOAT_EQ(ArenaMapData::EvaluateCliffClearingArcY(1, 3, 0.5f, 5), 7.0f);
    EXPECT_FLOAT_EQ(ArenaMapData::EvaluateCliffClearingArcY(1, 3, 1.2f, 5), 3.0f);
}

TEST(ArenaMap, PortalsArePickedByQuadrantThenRangeThenDistance) {
    // From the origin the portals lie 5, 70, 31.6, 31.6 and 127.3 m away, and the last stands on
    // the fountain. With a range of 24 to 64 the two middle ones tie, and the earlier in the list
    // wins.
    const ArenaMapData map{.FountainCenter = {-90, -90},
                           .SpawnPortals = {{5, 0}, {70, 0}, {30, 10}, {-30, 10}, {-90, -90}}};
    const auto pick = [&](float minSafe, float preferredMax, int quadrant) {
        return map.PickSafeSpawnPortal({0, 0}, minSafe, nullptr, preferredMax, quadrant);
    };
    EXPECT_EQ(pick(24, 64, -1), Vec2(30, 10));
    // 6 & 3 is 2, the quadrant of {-30, 10}.
    EXPECT_EQ(pick(24, 64, 6), Vec2(-30, 10)) << "only the low two bits count";
    EXPECT_EQ(pick(24, 64, 0), Vec2(30, 10)) << "that quadrant's portal is in the fountain";
    EXPECT_EQ(pick(24, 25, -1), Vec2(30, 10)) << "none in range: the nearest";
    // A preferred maximum that isn't above the safe minimum sets no limit, so the farthest portal
    // outside the fountain wins.
    EXPECT_EQ(pick(24, 24, -1), Vec2(70, 0)) << "no limit";
    EXPECT_EQ(pick(500, 64, -1), Vec2(-90, -90)) << "none safe: the farthest";

    ScriptedRandom random{0.7};
    EXPECT_EQ(map.PickSafeSpawnPortal({0, 0}, 24, &random), Vec2(-30, 10));
    EXPECT_EQ(ArenaMapData{}.PickSafeSpawnPortal({0, 0}, 24, &random), Vec2(40, 40));
    // The map without portals returned its fixed spot without drawing a number.
    EXPECT_EQ(random.DrawCount(), 1);
}

TEST(ArenaMap, BrushZonesCountOnlyWithoutAGrid) {
    ArenaMapData map;
    // The strip's width of 0.3 acts as 0.8: a point 0.7 off its axis is inside and one 0.9 off is
    // not, and the bounding radius is 5 + 0.8. {9, 1.7} lies in both zones, and the first listed
    // wins.
    map.Brushes = {BrushZone::Capsule(1, "Strip", {0, 1}, {10, 1}, 0.3f), BrushZone::Circle(2, "Clump", {10, 1}, 3.0f)};
    EXPECT_FLOAT_EQ(map.Brushes[0].Radius, 5.8f);
    EXPECT_EQ(map.GetBrushId({9.0f, 1.7f}), 1);
    EXPECT_EQ(map.GetBrushId({11.0f, 1.0f}), 2);
    EXPECT_EQ(map.GetBrushId({5.0f, 1.9f}), 0);

    // A valid grid takes over completely, and this one has no brush planted.
    map.NavGrid = OpenGrid(20);
    EXPECT_EQ(map.GetBrushId({9.0f, 1.7f}), 0);
}

ArenaMapData FurnishedMap() {
    ArenaMapData map = WalledMap();
    map.InitializeDefaultQuarnLayout();
    // The half extent differs from the default, and 0.1f and the random heights have no short
    // decimal form, so a skipped field or a rounded number would show.
    map.HalfExtent = 114.0f;
    map.Brushes = {BrushZone::Capsule(200, "Reeds", {0.1f, 1}, {10, 1}, 2.0f)};
    PlantBrush(map.NavGrid, {1, 1}, {4, 3}, 200);
    // The fixed seed makes each call build the same map.
    Random random(1);
    std::ranges::generate(map.NavGrid.HeightY, [&] { return random.NextFloat(); });
    return map;
}

TEST(ArenaMapFile, AMapReadsBackBitForBit) {
    const ArenaMapData map = FurnishedMap();
    const Result<ArenaMapData> read = ArenaMapFromText(ArenaMapToText(map));
    ASSERT_TRUE(read) << read.Reason();

    EXPECT_EQ(read->HalfExtent, 114.0f);
    EXPECT_EQ(read->SpawnPortals, map.SpawnPortals);
    EXPECT_EQ(read->Obstacles.at(10).Label, "Fountain_Obelisk");
    EXPECT_EQ(read->Brushes.at(0).Start, Vec2(0.1f, 1));
    EXPECT_EQ(read->NavGrid.Walkable, map.NavGrid.Walkable);
    EXPECT_EQ(read->NavGrid.HeightY, map.NavGrid.HeightY);
    EXPECT_EQ(read->NavGrid.WallTopY, map.NavGrid.WallTopY);
    EXPECT_EQ(read->NavGrid.WallNormal, map.NavGrid.WallNormal);
    // Comparing the texts also covers written fields that have no check of their own above.
    EXPECT_EQ(ArenaMapToText(*read), ArenaMapToText(map));

    EXPECT_FALSE(ArenaMapFromText(ArenaMapToText(FallbackMap()))->NavGrid.IsValid());
    EXPECT_EQ(ArenaMapFromText("{}")->HalfExtent, 65.0f);
}

TEST(ArenaMapFile, DamageIsReported) {
    ArenaMapData shortArray = FurnishedMap();
    // Leaves 399 wall tops for 400 cells.
    shortArray.NavGrid.WallTopY.pop_back();
    ArenaMapData endlessHeight = FurnishedMap();
    endlessHeight.NavGrid.HeightY[7] = Infinity;

    // The damage ranges from text that isn't a map at all to arrays that disagree with the
    // resolution. 2000000000 still fits a 32-bit int, but its square, the cell count, does not.
    for (const std::string& text : std::initializer_list<std::string>{
             "", "[]", ArenaMapToText(FurnishedMap()).substr(0, 3000), ArenaMapToText(shortArray),
             ArenaMapToText(endlessHeight), R"({"NavGrid": {"Walkable": "not base64!"}})",
             R"({"NavGrid": {"HeightY": "fwAA"}})", // Promises 128 heights and stops after two bytes.
             R"({"NavGrid": {"Resolution": 2000000000, "Walkable": "/wE"}})",
             R"({"NavGrid": {"Resolution": -2, "Walkable": "gwE"}})"}) { // Four cells on a side of -2.
        EXPECT_FALSE(ArenaMapFromText(text)) << text.substr(0, 60);
    }
}

} // namespace
} // namespace Tarnwick::Core
