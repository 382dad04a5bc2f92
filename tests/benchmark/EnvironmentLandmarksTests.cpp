/*
 * Runs the landmark showcase once and tests what it leaves behind: the report with its probes and
 * the cost of each shot, the stills, and the shader globals. A shot's id ties report and stills
 * together, since the still is stored under that id. The cost checks ask only for counts above
 * zero, while the mid-lane still is also examined for colour, to prove that water is in view.
 */
#include "benchmark/TestHarness.h"
#include "engine/render/RenderWorld.h"
#include "vfx/environment/EnvironmentGlobals.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "phase7d_showcase_meta.json";

/// How much of a band of the picture, from `fromX` to `toX` and below its top quarter, is the blue-green of water.
float WaterShare(const Engine::Image& picture, int fromX, int toX) {
    int water = 0;
    int all = 0;
    // Counts rows 0 to 359 of a picture 480 high.
    for (int y = 0; y < picture.Height * 3 / 4; ++y) {
        for (int x = fromX; x < toX; ++x, ++all) {
            const Color pixel = picture.Pixel(x, y);
            // Both margins are measured against red, so brightness alone does not count: grey
            // never passes, while red 0.2, green 0.4 and blue 0.5 does.
            water += pixel.B > pixel.R + 0.2f && pixel.G > pixel.R + 0.12f ? 1 : 0;
        }
    }
    // An empty band gives 0 instead of a division by zero.
    return static_cast<float>(water) / static_cast<float>(std::max(all, 1));
}

TEST(EnvironmentLandmarksSlow, PhotographsEveryLandmarkInItsLightAndCountsWhatItCost) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnPhase7dShowcase"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    EXPECT_TRUE(game.HasLogged("[Phase7D] Showcase COMPLETE 'test': 20 stills -> "));

    const Json report = game.Report(ReportFile);
    EXPECT_EQ(report["stageTag"].String(), "test");
    EXPECT_EQ(report["screenWidth"].Integer(), 640);
    EXPECT_EQ(report["screenHeight"].Integer(), 480);
    EXPECT_EQ(report["totalStillsCaptured"].Integer(), 20);
    const std::string probes(report["probeSummary"].String().value_or(""));
    for (const char* landmark :
         {"TurretBlueT1 pos=(-25.40, ", "TurretRedT1 pos=(23.00, ", "BaseSouthFoliage obj=", "ExistingWF_MidSE pos=",
          "ExistingWF_MidNW pos=", "  MidBrazier[", "MidSEChunk ", "BlueFountainCenter=(-103.00,-102.00) y="}) {
        EXPECT_THAT(probes, HasSubstr(landmark));
    }

    const std::span<const Json> shots = report["shots"].Items();
    ASSERT_EQ(shots.size(), 20U);
    EXPECT_EQ(shots.front()["id"].String(), "S01_MidLane_BothRivers_Day");
    EXPECT_EQ(shots[4]["weather"].String(), "Rain");
    EXPECT_EQ(shots.back()["id"].String(), "S20_TurretRed_FullCrown_Night");
    int litAtNight = 0;
    for (const Json& shot : shots) {
        const std::string id(shot["id"].String().value_or(""));
        EXPECT_GT(shot["drawCalls"].Number(), 0.0) << id;
        EXPECT_GT(shot["setPassCalls"].Number(), 0.0) << id;
        EXPECT_GT(shot["triangles"].Number(), 0.0) << id;
        // Night shots with no active light are allowed; one lit night shot is enough for the check
        // after the loop.
        litAtNight += shot["weather"].String() == "Night" && shot["activeLocalLights"].Integer() > 0 ? 1 : 0;
        EXPECT_TRUE(Testing::ShowsAScene(game.Still("stills/" + id + ".png"))) << id;
    }
    EXPECT_GT(litAtNight, 0);

    // The view up the mid lane has a river on either side of it.
    const Engine::Image midLane = game.Still("stills/S01_MidLane_BothRivers_Day.png");
    // At 640 wide a third is 213 pixels: the left band ends at column 212, the right one starts at
    // 426, and the middle is left out.
    const int third = midLane.Width / 3;
    EXPECT_GT(WaterShare(midLane, 0, third), 0.01f) << "the river to the north-west";
    EXPECT_GT(WaterShare(midLane, 2 * third, midLane.Width), 0.01f) << "the river to the south-east";

    // The stills of the scenery alone hide the fog of war, and it comes back afterwards.
    EXPECT_NE(game.GetContext().Render.Globals.GetVector(VFX::EnvironmentGlobals::FowParams), Vec4(0.0f));
}

} // namespace
} // namespace Tarnwick::Game
