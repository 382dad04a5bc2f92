/*
 * Checks two lookup tables texel by texel without drawing anything. The first test packs a pattern
 * of edges and turns into a column and a row, and decodes the texel found there into a distance, a
 * turn and an end flag. The second holds the area formula against values worked out by hand, then
 * checks that the byte table stores the same values and is mirrored when its two distances are
 * swapped.
 */
#include "engine/render/gl/SmaaTables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tarnwick::Engine {
namespace {

using namespace SmaaTables;

/// The bits of one fetch over a pair of pixels along an edge, nearer first.
struct Pair {
    std::array<bool, 2> HasEdge;
    std::array<bool, 2> TurnsUp{};
    std::array<bool, 2> TurnsDown{};
    std::array<bool, 2> EdgeAcross{}; ///< in the row across, which must not matter
};

// Adds up the weights of the flags that are set. Both axes of the search table are indexed this
// way: edges pick the column, crossings the row.
int Column(std::array<bool, 4> bits) {
    int column = 0;
    for (std::size_t bit = 0; bit < bits.size(); ++bit) {
        column += bits[bit] ? SearchWeights[bit] : 0;
    }
    return column;
}

TEST(SmaaTables, TheSearchTableTellsWhereAndHowAnEdgeEndsWithinAPair) {
    struct Case {
        const char* What;
        bool IsForwards;
        Pair Fetched;
        int Advance; ///< with the turn, only once ended
        int Turn;
        bool HasEnded;
    };
    // A gap counts one less backwards than forwards: with an edge in the nearer pixel alone, the
    // advance is 1 forwards and 0 backwards. A turn at a pixel without an edge is ignored.
    const std::vector<Case> cases{
        {"forwards, runs on", true, {{true, true}}, 2, 0, false},
        {"forwards, runs on whatever lies across", true, {{true, true}, {}, {}, {true, true}}, 2, 0, false},
        {"forwards, turns up at once", true, {{true, true}, {true, false}}, 0, 1, true},
        {"forwards, turns both ways at once", true, {{true, true}, {true, false}, {true, false}}, 0, 0, true},
        {"forwards, stops after one", true, {{true, false}}, 1, 0, true},
        {"forwards, turns down after one", true, {{true, true}, {}, {false, true}}, 1, -1, true},
        {"backwards, runs on", false, {{true, true}}, 2, 0, false},
        {"backwards, stops before the pair", false, {{false, true}, {true, true}}, -1, 0, true},
        {"backwards, turns up at the first", false, {{true, true}, {true, true}}, 0, 1, true},
        {"backwards, stops after one", false, {{true, false}, {false, true}}, 0, 0, true},
        {"backwards, turns down at the second", false, {{true, true}, {}, {false, true}, {true, false}}, 1, -1, true},
    };
    const std::vector<std::uint8_t> table = SearchTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(SearchTableWidth * SearchTableHeight * 4));
    for (const Case& test : cases) {
        const Pair& pair = test.Fetched;
        const int edge = Column({pair.HasEdge[0], pair.HasEdge[1], pair.EdgeAcross[0], pair.EdgeAcross[1]});
        const int crossing = Column({pair.TurnsUp[0], pair.TurnsUp[1], pair.TurnsDown[0], pair.TurnsDown[1]});
        // Backwards searches use the columns from 0 on, forwards ones those from SearchSteps + 1
        // on.
        const int column = edge + (test.IsForwards ? SearchSteps + 1 : 0);
        const std::uint8_t* texel = &table[(static_cast<std::size_t>(crossing) * SearchTableWidth + column) * 4];
        EXPECT_EQ(texel[2] == UINT8_MAX, test.HasEnded) << test.What;
        if (test.HasEnded) {
            // The advance is stored plus one, in thirds, so that -1 fits in a byte: an advance of
            // 1 is 2/3 of 255, or 170, and 170 * 3 / 255 - 1 gives 1 again.
            EXPECT_EQ(static_cast<int>(std::lround(texel[0] * 3.0 / 255.0)) - 1, test.Advance) << test.What;
            EXPECT_EQ(static_cast<int>(std::lround(texel[1] * 2.0 / 255.0)) - 1, test.Turn) << test.What;
        }
    }
}

TEST(SmaaTables, TheAreaTableHoldsWhatTheLineFromEachEndCutsOff) {
    // From a one-pixel step the line drops half a pixel to the middle of this pixel: an eighth.
    EXPECT_FLOAT_EQ(AreaFromEnd(0.0f, 0.5f), 0.125f);
    // Four pixels from its end, in a run of eight, it has 1/8 to 0 left to fall over this pixel.
    EXPECT_FLOAT_EQ(AreaFromEnd(3.0f, 4.0f), 0.0625f);
    EXPECT_FLOAT_EQ(AreaFromEnd(4.0f, 4.0f), 0.0f);

    const std::vector<std::uint8_t> table = AreaTable();
    const auto at = [&](int behind, int ahead, int channel) {
        return table[(static_cast<std::size_t>(ahead) * AreaTableSize + behind) * 4 + channel];
    };
    // The run is behind + ahead + 1 pixels long. Bytes hold twice the area: 0.125 * 2 * 255 is
    // 63.75, stored as 64, and 0.0625 gives 31.875, stored as 32.
    EXPECT_EQ(at(0, 0, 0), 64);
    EXPECT_EQ(at(3, 4, 0), 32);
    EXPECT_EQ(at(3, 4, 1), 0);
    for (int behind = 0; behind < AreaTableSize; behind += 5) {
        for (int ahead = 0; ahead < AreaTableSize; ahead += 3) {
            EXPECT_EQ(at(behind, ahead, 0), at(ahead, behind, 1)) << behind << ", " << ahead;
        }
    }
}

} // namespace
} // namespace Tarnwick::Engine
