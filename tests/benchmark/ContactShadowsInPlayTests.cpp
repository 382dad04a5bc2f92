/*
 * Films four gameplay sequences in one harness run and reads the verdicts that the game wrote
 * about its contact shadow discs. In the pictures the test looks only at whether a few of them
 * show a scene; the behaviour is judged by the report's checks, and some of the numbers beside
 * them show that there was something to check. The folder listing is compared first, because the
 * later steps open frames by name.
 */
#include "benchmark/TestHarness.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "gameplay_qa_report.json";

// Folder and number of frames. Together they make 525 pictures, and a sequence that grows or
// shrinks has to be changed here as well.
constexpr std::pair<std::string_view, int> Sequences[] = {
    {"seq1_zarn_jumps", 150},
    {"seq2_enemies_leap_burrow_death", 165},
    {"seq3_ramps_stairs_large_units", 120},
    {"seq4_fow_night", 90},
};

// Keeps the report's own order, so a field that moves fails the test just as a missing or new one
// does.
std::vector<std::string> Keys(const Json& report) {
    std::vector<std::string> keys;
    for (const Json::Member& member : report.Members()) {
        keys.push_back(member.Name);
    }
    return keys;
}

TEST(GameplayQaSlow, FilmsTheFourSequencesAndFindsEveryDiscBehaving) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnStage4GameplayQa"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    EXPECT_EQ(game.GetTime().CaptureRate(), 0);

    std::vector<std::string> expected{std::string(ReportFile)};
    for (const auto& [folder, frames] : Sequences) {
        for (int frame = 0; frame < frames; ++frame) {
            expected.push_back(fmt::format("{}/frame_{:04}.png", folder, frame));
        }
    }
    // The listing is compared in name order, whatever order the sequences have in the table.
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);
    // The first still of each, and the night one with the enemies at their farthest.
    for (const std::string_view still :
         {"seq1_zarn_jumps/frame_0000.png", "seq2_enemies_leap_burrow_death/frame_0000.png",
          "seq3_ramps_stairs_large_units/frame_0060.png", "seq4_fow_night/frame_0044.png"}) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(still))) << still;
    }

    const Json report = game.Report(ReportFile);
    EXPECT_THAT(
        Keys(report),
        testing::ElementsAre("zarnAirborneShadowGroundedPass", "zarnMaxAltitudeSeen", "zarnMaxShadowGroundError",
                             "zarnAirborneFramesChecked", "haldruneLeapSmoothFadePass", "haldruneMaxAltitudeSeen",
                             "haldruneIntermediateFadeFrames", "yshtarraBaronBurrowFadePass", "deathAndPoolRecyclePass",
                             "largeUnitsSteepRampFadePass", "maxRampSlopeObservedDeg", "largeUnitMinAlphaOnRamp",
                             "fowHiddenZeroShadowPass", "fowHiddenActiveContactCount", "nightModeCaptured"));
    // Each check is the game's: a false one is a fault of the discs, not of the pass.
    for (const char* check :
         {"zarnAirborneShadowGroundedPass", "haldruneLeapSmoothFadePass", "yshtarraBaronBurrowFadePass",
          "deathAndPoolRecyclePass", "largeUnitsSteepRampFadePass", "fowHiddenZeroShadowPass", "nightModeCaptured"}) {
        EXPECT_EQ(report[check].Bool(), true) << check;
    }
    // The leap, the R and its dive, and the knock-up all leave the ground.
    EXPECT_GT(report["zarnMaxAltitudeSeen"].Number(), 2.0);
    // A check that looked at no airborne frame could pass without meaning anything, so a minimum
    // is asked for.
    EXPECT_GT(report["zarnAirborneFramesChecked"].Integer(), 20);
    EXPECT_EQ(report["fowHiddenActiveContactCount"].Integer(), 0);
    EXPECT_TRUE(game.HasLogged("[QuarnBenchmark] Stage 4 Gameplay QA COMPLETE -> "));
}

} // namespace
} // namespace Tarnwick::Game
