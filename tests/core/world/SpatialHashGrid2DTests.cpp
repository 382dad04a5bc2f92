/*
 * Checks a hash of points by cell: the order in which a query meets ids, its agreement with a
 * plain search, and the packing of a cell's coordinates into one key. The order matters because it
 * settles ties for the nearest id.
 */
#include "core/world/SpatialHashGrid2D.h"

#include "base/Random.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

TEST(SpatialHash, MeetsIdsByColumnThenRowThenInsertion) {
    SpatialHashGrid2D hash;
    hash.Insert(1, {0.1f, 0.1f});
    hash.Insert(2, {0.1f, -0.1f});
    hash.Insert(3, {-0.1f, 0.1f});
    hash.Insert(4, {2.0f, 0.0f});
    hash.Insert(5, {256.1f, 0.1f});

    // The leftover 99 shows that a query replaces the contents of the list.
    std::vector<int> found{99};
    EXPECT_EQ(hash.QueryRadius({0, 0}, 2.0f, found), 4);
    // Ids 1 to 3 are equally far from the origin. Id 3 comes first because its column is west of
    // the others, then id 2 for its lower row. Id 4 lies exactly on the radius and is included
    // here, unlike in the nearest search.
    EXPECT_THAT(found, testing::ElementsAre(3, 2, 1, 4));
    // A radius this large covers more cells than an int can number.
    EXPECT_EQ(hash.QueryRadius({0, 0}, 1e30f, found), 5);
    EXPECT_EQ(hash.FindNearest({0, 0}, 2.0f), 3);
    EXPECT_EQ(hash.FindNearest({4, 0}, 2.0f), std::nullopt) << "the rim is outside";

    hash.Clear();
    EXPECT_EQ(hash.QueryRadius({0, 0}, 500.0f, found), 0);
}

TEST(SpatialHash, AgreesWithCheckingEveryPoint) {
    Random random(3);
    SpatialHashGrid2D hash(4.5f);
    std::vector<int> found;
    // With cells of 4.5 m the query radii are 3.6, 240 and 18 m, from less than a cell to many.
    // Going from 400 back to 30 also shows that clearing leaves no points behind.
    for (const float spread : {6.0f, 400.0f, 30.0f}) {
        hash.Clear();
        const Vec2 center = random.InsideUnitCircle() * spread;
        std::vector<int> expected;
        for (int id = 0; id < 700; ++id) {
            const Vec2 position = random.InsideUnitCircle() * spread;
            hash.Insert(id, position);
            if (Distance(position, center) <= spread * 0.6f) {
                expected.push_back(id);
            }
        }
        hash.QueryRadius(center, spread * 0.6f, found);
        // Expected ids were added in rising order, while the query returns them by cell.
        std::ranges::sort(found);
        EXPECT_EQ(found, expected);
    }
}

TEST(SpatialHash, PacksACellIntoOneKeyWithXHigh) {
    struct Case {
        int X;
        int Z;
        std::uint64_t Key;
    };
    // A negative Z must fill the low half alone. If its sign spread upwards, {3, -1} would lose
    // its 3.
    for (const Case& cell : {Case{0, 0, 0}, Case{1, 2, 0x0000'0001'0000'0002}, Case{3, -1, 0x0000'0003'FFFF'FFFF},
                             Case{-1, 0, 0xFFFF'FFFF'0000'0000}, Case{-2, -3, 0xFFFF'FFFE'FFFF'FFFD},
                             Case{INT32_MAX, INT32_MIN, 0x7FFF'FFFF'8000'0000}}) {
        EXPECT_EQ(SpatialHashGrid2D::PackCell(cell.X, cell.Z), cell.Key) << cell.X << ", " << cell.Z;
    }
    static_assert(SpatialHashGrid2D::PackCell(0, -1) != SpatialHashGrid2D::PackCell(-1, 0));
}

} // namespace
} // namespace Tarnwick::Core
