/*
 * Runs the harness without a special pass and checks the plain benchmark: its measurements, its
 * stills and video frames, and the render settings it measures under. The slow tests draw real
 * pictures, and the others work from the report and the state of the scene after the run. Several
 * save player settings before the run to show that these do not change what is measured.
 * RenderingIn turns the report's shadow and anti-aliasing fields into one line, so that whole
 * configurations can be compared as text.
 */
#include "benchmark/TestHarness.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/arena/ArenaScreens.h"
#include "ui/hud/GameplayHUD.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "perf_test_standalone.json";

TEST(PlainBenchmarkSlow, MeasuresTheArenaAndPhotographsIt) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnRuns=2", "-quarnMeasureSec=1", "-quarnWarmupSec=0.5", "-quarnWarmupFrames=10"}),
              0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    // The list is in byte order, which is why ShotB2 stands before ShotB_: the digit 2 sorts
    // before the underscore. For the same reason the capital S puts the stills ahead of the
    // report.
    ASSERT_THAT(game.Files(),
                ElementsAre("ShotA_MidLane.png", "ShotB2_RiverBank.png", "ShotB_TurretCliffs.png", "ShotC_CloseUp.png",
                            "ShotD_ObliqueGround.png", "ShotHUD_MidLane.png", "ShotM_Motion_0.png",
                            "ShotM_Motion_1.png", "ShotM_Motion_2.png", ReportFile));
    for (const std::string& file : game.Files()) {
        // The name is tested first, so the report is not opened as a picture.
        EXPECT_TRUE(file == ReportFile || Testing::ShowsAScene(game.Still(file))) << file;
    }

    const Json report = game.Report(ReportFile);
    // Pins the size of the report, so a field that is added or removed has to be counted here as
    // well.
    EXPECT_EQ(report.Members().size(), 83U);
    EXPECT_EQ(report["screenWidth"].Integer(), 640);
    EXPECT_EQ(report["aaMode"].String(), "default");
    EXPECT_EQ(report["msaaSampleCount"].Integer(), 4);
    // Both half a second and ten frames of warm-up were asked for, so a fast machine may run more
    // than ten frames.
    EXPECT_GE(report["warmupFrames"].Integer(), 10);
    ASSERT_EQ(report["runs"].Items().size(), 2U);
    // A run lasts at least the second it was given. The exact length depends on the frames, so no
    // upper limit is set.
    EXPECT_GE(report["runs"].Items()[1]["durationSeconds"].Number(), 1.0);
    // These figures vary with the machine, so the test asks only that something was measured.
    for (const char* figure :
         {"measuredFrames", "avgFps", "avgCpuFrameMs", "avgCpuMainThreadMs", "avgCpuRenderThreadMs", "avgSetPassCalls",
          "avgDrawCalls", "avgBatches", "avgTriangles", "avgShadowCasters"}) {
        EXPECT_GT(report[figure].Number(), 0.0) << figure;
    }
}

TEST(PlainBenchmarkSlow, RecordsAVeryShortVideoWithTheLastMotionStillOnly) {
    TestHarness game;
    // 0.2 seconds at 15 frames a second make three frames, numbered 0 to 2.
    ASSERT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnVideoSec=0.2", "-quarnVideoFps=15"}), 0);
    const std::vector<std::string> files = game.Files();
    // Skips the six stills of the arena that sort before the motion ones. ShotM_Motion_2 coming
    // right after them shows that the first two motion stills were not taken.
    EXPECT_THAT(std::vector(files.begin() + 6, files.end()),
                ElementsAre("ShotM_Motion_2.png", ReportFile, "video_frames/frame_0000.png",
                            "video_frames/frame_0001.png", "video_frames/frame_0002.png"));
    EXPECT_EQ(game.GetTime().CaptureRate(), 0);
}

TEST(PlainBenchmark, ShowsTheHudOfTheChampionWhereHeIsStaged) {
    TestHarness game(TestHarness::Pictures::None);
    ASSERT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnSkipMotion"}), 0);
    const UI::GameplayHUD& hud = game.GetScene().FindComponent<ArenaGameDirector>()->Screens().Hud;
    // Vec2(0.5f) sets both coordinates, so the arrow is anchored at the centre of its parent.
    EXPECT_EQ(hud.Find("ZarnArrow")->Placement().AnchorMin, Vec2(0.5f));
    EXPECT_FALSE(hud.Find("FountainHintPill")->IsActive());
}

TEST(PlainBenchmark, MeasuresTheSceneryWithItsShadowsWhateverThePlayerSaved) {
    // Makes one full run with its own harness and sums up the shadow casters as text, so a
    // mismatch prints all four figures of both runs. An empty argument means that the player has
    // saved nothing.
    const auto casters = [](std::optional<int> savedShadowMode) {
        TestHarness game(TestHarness::Pictures::None);
        if (savedShadowMode) {
            Persistence::SettingsData settings = game.Services().Settings.Settings();
            settings.ShadowMode = *savedShadowMode;
            // Has to come before the run, so that the benchmark finds the player's choice already
            // saved and in force.
            game.Services().Settings.ApplyAndSave(settings);
        }
        // EXPECT and not ASSERT, because the lambda returns a string and a fatal assertion would
        // need to return nothing.
        EXPECT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnSkipMotion"}), 0);
        const Json report = game.Report(ReportFile);
        // The report still names the mode the player saved, or 3 when nothing was saved, although
        // the measurement does not follow it.
        EXPECT_EQ(report["loadedSettingsShadowMode"].Integer(), savedShadowMode.value_or(3));
        return fmt::format("{} ({} triangles), {} ({} triangles) on show",
                           report["sceneShadowCasterRenderers"].Integer().value_or(0),
                           report["sceneShadowCasterTriangles"].Integer().value_or(0),
                           report["enabledShadowCasterRenderers"].Integer().value_or(0),
                           report["enabledShadowCasterTriangles"].Integer().value_or(0));
    };
    // Hard shadows only, and none from the cliffs.
    EXPECT_EQ(casters(1), casters(std::nullopt));
}

/// The sun's shadows and the anti-aliasing as the report tells them, which it reads back from the renderer.
std::string RenderingIn(const Json& report) {
    // Missing fields turn into 0 or an empty string and so show up as a difference in the text.
    // The fixed number of decimals keeps float rounding out of the comparison: a bias of 0.4f
    // prints as 0.40.
    return fmt::format(
        "{} px, {} cascades, {:.1f} m, biases {:.2f} {:.2f}, {} {}; {}x, {} {}",
        report["mainLightShadowmapResolution"].Integer().value_or(0),
        report["shadowCascadeCount"].Integer().value_or(0), report["shadowDistance"].Number().value_or(0),
        report["shadowDepthBias"].Number().value_or(0), report["shadowNormalBias"].Number().value_or(0),
        report["sunShadowType"].String().value_or(""), report["softShadowQuality"].String().value_or(""),
        report["msaaSampleCount"].Integer().value_or(0), report["cameraAntialiasing"].String().value_or(""),
        report["cameraAntialiasingQuality"].String().value_or(""));
}

TEST(PlainBenchmark, MeasuresWithNoFilterOfThePlayersOwnOverItsMultisampling) {
    using Persistence::AntiAliasingOption;
    // Covers three filters and a lower multisampling. With Msaa2x saved, the run must still report
    // 4x, so the harness's own value wins even over a choice of the same kind.
    for (const AntiAliasingOption saved : {AntiAliasingOption::Fxaa, AntiAliasingOption::SmaaHigh,
                                           AntiAliasingOption::Taa, AntiAliasingOption::Msaa2x}) {
        TestHarness game(TestHarness::Pictures::None);
        Persistence::SettingsData settings = game.Services().Settings.Settings();
        settings.SetAntiAliasingOption(saved);
        game.Services().Settings.ApplyAndSave(settings);
        ASSERT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnSkipMotion"}), 0);
        // The same line is expected for every saved option. The number of the option is added to
        // the message to tell which one failed.
        EXPECT_EQ(RenderingIn(game.Report(ReportFile)),
                  "2048 px, 2 cascades, 56.0 m, biases 0.25 0.40, Soft Low; 4x, None High")
            << static_cast<int>(saved);
    }
}

TEST(PlainBenchmark, EachRenderOptionReachesTheRendererAndItsReport) {
    // Options go to the harness on top of the two that shorten the run, and Rendering is compared
    // whole. ProbeAndEveryMapCaster stands for two effects at once, the reflection probe and
    // shadows from the whole map, so a row has to switch on both or neither.
    struct Case {
        std::vector<std::string> Options;
        std::string_view Rendering;
        std::string_view Terrain;
        bool ProbeAndEveryMapCaster;
    };
    // The first run leaves every option at the harness's own baseline.
    const Case cases[] = {
        {{},
         "2048 px, 2 cascades, 56.0 m, biases 0.25 0.40, Soft Low; 4x, None High",
         "trilinear=1, bilinear=0, mipmaps=1, aniso=[8..8]",
         false},
        {{"-quarnShadowRes=1024", "-quarnCascades=3", "-quarnShadowDist=40", "-quarnShadowDepthBias=0.6",
          "-quarnShadowNormalBias=0.9", "-quarnSoftShadow=off", "-quarnShadowCastMode=all_env", "-quarnReflProbe=1",
          "-quarnTexFilter=baseline", "-quarnAaMode=msaa2"},
         "1024 px, 3 cascades, 40.0 m, biases 0.60 0.90, Hard Default; 2x, None High",
         "trilinear=0, bilinear=1, mipmaps=1, aniso=[1..1]",
         true},
        {{"-quarnSoftShadow=high", "-quarnTexFilter=trilinear_aniso16", "-quarnAaMode=smaa_high"},
         "2048 px, 2 cascades, 56.0 m, biases 0.25 0.40, Soft High; 1x, Smaa High",
         "trilinear=1, bilinear=0, mipmaps=1, aniso=[16..16]",
         false},
    };
    // Every case gets a new harness, so options from one run cannot carry over into the next. The
    // last case also shows that asking for a filter turns multisampling off: smaa_high reports 1x
    // where the baseline has 4x.
    for (const Case& expected : cases) {
        TestHarness game(TestHarness::Pictures::None);
        std::vector<std::string> options{"-quarnSkipPerf", "-quarnSkipMotion"};
        options.insert(options.end(), expected.Options.begin(), expected.Options.end());
        ASSERT_EQ(game.RunHarness(options), 0);
        // An empty list of problems means that the run logged no complaint about the options.
        EXPECT_THAT(game.Problems(), IsEmpty());

        const Json report = game.Report(ReportFile);
        EXPECT_EQ(RenderingIn(report), expected.Rendering);
        // Compares just a part, since the field may hold more text about the terrain's textures
        // than these settings.
        EXPECT_THAT(std::string(report["texTerrain"].String().value_or("")), HasSubstr(expected.Terrain));
        const Engine::ShadowSettings& shadows = game.GetContext().Render.Settings.Shadows;
        // Holds the report against the renderer's live settings, so a report that merely repeated
        // the options would not be enough.
        EXPECT_EQ(report["mainLightShadowmapResolution"].Integer(), shadows.MapResolution);
        EXPECT_EQ(report["shadowCascadeCount"].Integer(), shadows.CascadeCount);
        EXPECT_EQ(game.GetScene().Find("Stage4_StaticReflectionProbe") != nullptr, expected.ProbeAndEveryMapCaster);
        const auto map = game.GetScene().Find("QuarnmoorMap")->GetComponentsInChildren<Engine::MeshRenderer>();
        // all_of is true for an empty list, so the rows that expect false also prove that the map
        // has renderers, at least one of which casts no shadow.
        EXPECT_EQ(std::ranges::all_of(map, &Engine::Renderer::CastsShadows), expected.ProbeAndEveryMapCaster);
    }
}

} // namespace
} // namespace Tarnwick::Game
