/*
 * Plays one complete harness run and then judges it in two ways: by the pictures left in the
 * output folder, and by the state of the arena scene, which is still loaded after the run. One
 * table of names drives both the listing check and the loop that opens each picture, so its
 * entries must stand in the order that Files() returns.
 */
#include "benchmark/TestHarness.h"
#include "game/arena/ArenaStage.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view Stills[] = {
    "01_bot_river_night_fixed.png",    "02_bot_river_day_fixed.png",    "03_boon_cards_setA.png",
    "04_boon_cards_setB.png",          "05_vista_bot_se_day.png",       "06_vista_east_wall_day.png",
    "07_vista_top_ne_redbase_day.png", "08_vista_north_rim_day.png",    "09_vista_bot_se_dusk.png",
    "10_kvr3_threat_ring_day.png",     "11_kvr3_threat_ring_night.png",
};

TEST(BalanceVisualQaSlow, TakesElevenStillsWithTheHudAndNoReport) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnPhase7VisualQa"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    // The match covers order and count, and a mismatch ends the test because the checks below open
    // these files by name.
    ASSERT_THAT(game.Files(), ElementsAreArray(Stills));
    for (const std::string_view still : Stills) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(still))) << still;
    }
    // Stills 05 and 09 are one place by day and at dusk.
    EXPECT_NE(game.Still(Stills[4]).Pixels, game.Still(Stills[8]).Pixels);

    // The ring was shown enemies that the horde never had, and let go of the clock.
    const ArenaStage& stage = game.GetScene().FindComponent<ArenaGameDirector>()->Stage();
    for (const int previewId : {9001, 9002, 9003}) {
        EXPECT_EQ(stage.Enemies.Sim().GetEnemy(previewId), nullptr) << previewId;
    }
    EXPECT_FALSE(stage.TimeController.IsPaused());
    EXPECT_TRUE(game.HasLogged("[Phase7VisualQa] COMPLETE -> " + game.OutputFolder().string()));
}

} // namespace
} // namespace Tarnwick::Game
