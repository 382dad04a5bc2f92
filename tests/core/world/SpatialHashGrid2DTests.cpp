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

    std::vector<int> found{99};
    EXPECT_EQ(hash.QueryRadius({0, 0}, 2.0f, found), 4);
    EXPECT_THAT(found, testing::ElementsAre(3, 2, 1, 4));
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
        std::ranges::sort(found);
        EXPECT_EQ(found, expected);
    }
}

} // namespace
} // namespace Tarnwick::Core
