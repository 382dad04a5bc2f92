#include "benchmark/TestHarness.h"
#include "game/arena/ArenaScreens.h"
#include "ui/hud/GameplayHUD.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "perf_test_standalone.json";

TEST(PlainBenchmarkSlow, MeasuresTheArenaAndPhotographsIt) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnRuns=2", "-quarnMeasureSec=1", "-quarnWarmupSec=0.5", "-quarnWarmupFrames=10"}),
              0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    ASSERT_THAT(game.Files(),
                ElementsAre("ShotA_MidLane.png", "ShotB2_RiverBank.png", "ShotB_TurretCliffs.png", "ShotC_CloseUp.png",
                            "ShotD_ObliqueGround.png", "ShotHUD_MidLane.png", "ShotM_Motion_0.png",
                            "ShotM_Motion_1.png", "ShotM_Motion_2.png", ReportFile));
    for (const std::string& file : game.Files()) {
        EXPECT_TRUE(file == ReportFile || Testing::ShowsAScene(game.Still(file))) << file;
    }

    const Json report = game.Report(ReportFile);
    EXPECT_EQ(report.Members().size(), 83U);
    EXPECT_EQ(report["screenWidth"].Integer(), 640);
    EXPECT_EQ(report["aaMode"].String(), "default");
    EXPECT_EQ(report["msaaSampleCount"].Integer(), 4);
    EXPECT_GE(report["warmupFrames"].Integer(), 10);
    ASSERT_EQ(report["runs"].Items().size(), 2U);
    EXPECT_GE(report["runs"].Items()[1]["durationSeconds"].Number(), 1.0);
    for (const char* figure :
         {"measuredFrames", "avgFps", "avgCpuFrameMs", "avgCpuMainThreadMs", "avgCpuRenderThreadMs", "avgSetPassCalls",
          "avgDrawCalls", "avgBatches", "avgTriangles", "avgShadowCasters"}) {
        EXPECT_GT(report[figure].Number(), 0.0) << figure;
    }
}

TEST(PlainBenchmarkSlow, RecordsAVeryShortVideoWithTheLastMotionStillOnly) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnVideoSec=0.2", "-quarnVideoFps=15"}), 0);
    const std::vector<std::string> files = game.Files();
    EXPECT_THAT(std::vector(files.begin() + 6, files.end()),
                ElementsAre("ShotM_Motion_2.png", ReportFile, "video_frames/frame_0000.png",
                            "video_frames/frame_0001.png", "video_frames/frame_0002.png"));
    EXPECT_EQ(game.GetTime().CaptureRate(), 0);
}

TEST(PlainBenchmark, ShowsTheHudOfTheChampionWhereHeIsStaged) {
    TestHarness game(TestHarness::Pictures::None);
    ASSERT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnSkipMotion"}), 0);
    const UI::GameplayHUD& hud = game.GetScene().FindComponent<ArenaGameDirector>()->Screens().Hud;
    EXPECT_EQ(hud.Find("ZarnArrow")->Placement().AnchorMin, Vec2(0.5f));
    EXPECT_FALSE(hud.Find("FountainHintPill")->IsActive());
}

} // namespace
} // namespace Tarnwick::Game
