#include "base/Files.h"
#include "benchmark/TestHarness.h"
#include "engine/assets/Template.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "horde/views/EnemyVisualView.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::TestHarness;

const std::vector<std::string> Quick{"-quarnSkipPerf", "-quarnSkipMotion"};

std::vector<std::string> QuickWith(std::string option) {
    std::vector<std::string> options = Quick;
    options.push_back(std::move(option));
    return options;
}

TEST(QuarnRenderBenchmarkRunner, KeepsItsFilesInsideTheOutputFolderWhateverTheTag) {
    TestHarness game(TestHarness::Pictures::None);
    ASSERT_EQ(game.RunHarness(QuickWith("-quarnBenchmark=../up/x\\y")), 0);
    ASSERT_THAT(game.Files(), ElementsAre("perf_.._up_x_y_standalone.json"));
    EXPECT_EQ(game.Report(game.Files()[0])["stageTag"].String(), "../up/x\\y");
    EXPECT_FALSE(std::filesystem::exists(game.ScratchFolder() / "up"));
}

TEST(QuarnRenderBenchmarkRunner, StagesTheWholeCastInSight) {
    TestHarness game(TestHarness::Pictures::None);
    ASSERT_EQ(game.RunHarness(Quick), 0);
    int shown = 0;
    for (const auto* view : game.GetScene().FindComponents<Horde::EnemyVisualView>()) {
        const auto* body = view->Object().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
        shown += body != nullptr && body->IsEnabled() ? 1 : 0;
    }
    EXPECT_EQ(shown, 6);
}

TEST(QuarnRenderBenchmarkRunner, FailsWhenTheOutputFolderCannotBeMade) {
    TestHarness game(TestHarness::Pictures::None);
    ASSERT_TRUE(Files::Write(game.ScratchFolder() / "taken", ""));
    const std::string folder = "-quarnBenchmarkOut=" + (game.ScratchFolder() / "taken" / "out").string();
    EXPECT_EQ(game.RunHarness(QuickWith(folder)), 1);
    EXPECT_THAT(game.Problems(), ElementsAre(HasSubstr("aborting")));
    EXPECT_FALSE(game.HasLogged("COMPLETE"));
}

TEST(QuarnRenderBenchmarkRunner, FailsWhenTheReportCannotBeWritten) {
    TestHarness game(TestHarness::Pictures::None);
    std::filesystem::create_directories(game.OutputFolder() / "perf_test_standalone.json");
    EXPECT_EQ(game.RunHarness(Quick), 1);
    EXPECT_THAT(game.Problems(), ElementsAre(HasSubstr("Cannot write perf_test_standalone.json")));
    EXPECT_FALSE(game.HasLogged("COMPLETE"));
}

/// Where the first line that holds `part` stands in the log.
std::optional<std::size_t> LineOf(const TestHarness& game, std::string_view part) {
    const std::vector<std::string>& lines = game.Logged();
    const auto line =
        std::ranges::find_if(lines, [part](const std::string& text) { return text.find(part) != text.npos; });
    return line != lines.end() ? std::optional<std::size_t>(line - lines.begin()) : std::nullopt;
}

TEST(QuarnRenderBenchmarkRunner, LetsTheWorldGoBeforeTheFinishOfThePassesThatHoldIt) {
    for (const char* pass : {"-quarnQa0Repro", "-quarnPhase7dShowcase", "-quarnPhase8b4Showcase",
                             "-quarnPhase8b5Showcase", "-quarnZarnSkinShowcase", "-quarnZarnStep4Showcase"}) {
        TestHarness game(TestHarness::Pictures::None);
        // With a frozen clock the finish is always logged. The views narrow the repeatable ones to none.
        ASSERT_EQ(game.RunHarness({pass, "-quarnQaFreezeTime=12", "-quarnQaReproPasses=1", "-quarnQaViews=V99"}), 0);
        const std::optional<std::size_t> restored = LineOf(game, "[QA-0] Dynamic world restored");
        const std::optional<std::size_t> finished = LineOf(game, "[QA-0] Post-exit restoration check");
        ASSERT_TRUE(restored && finished) << pass;
        EXPECT_LT(*restored, *finished) << pass;
    }
}

/// Runs the quick benchmark with the arena's director held back from building the run for so many frames after the
/// arena has loaded, or for good.
int RunWithDirectorHeldFor(TestHarness& game, std::optional<int> heldFrames,
                           const std::vector<std::string>& options = Quick) {
    std::optional<int> framesSinceLoad;
    const Connection held = game.GetScene().OnLoaded.Connect([&](const std::string& scene) {
        if (scene == ArenaScene) {
            game.GetScene().FindComponent<ArenaGameDirector>()->SetEnabled(false);
            framesSinceLoad = 0;
        }
    });
    return game.RunHarness(options, [&] {
        if (framesSinceLoad && ++*framesSinceLoad == heldFrames) {
            game.GetScene().FindComponent<ArenaGameDirector>()->SetEnabled(true);
        }
    });
}

TEST(QuarnRenderBenchmarkRunner, GoesOnWithADirectorThatIsStillBuildingAtTheLastAttempt) {
    // It is looked for in the 120 frames after the load, and needed four frames after the last look.
    TestHarness game(TestHarness::Pictures::None);
    EXPECT_EQ(RunWithDirectorHeldFor(game, 122), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    EXPECT_TRUE(game.HasLogged("[QuarnBenchmark] COMPLETE 'test'"));
}

TEST(QuarnRenderBenchmarkRunner, GivesUpOnADirectorThatNeverBuildsTheRun) {
    TestHarness game(TestHarness::Pictures::None);
    EXPECT_EQ(RunWithDirectorHeldFor(game, std::nullopt), 1);
    EXPECT_THAT(game.Problems(), ElementsAre("[QuarnBenchmark] ArenaGameDirector has not built the run — aborting."));
    EXPECT_THAT(game.Files(), IsEmpty());
}

TEST(QuarnRenderBenchmarkRunner, GivesUpOnADirectorThatWouldBuildTheRunOverTheBaseline) {
    // In a window of its own the harness waits for its size after the baseline. A director that built the run
    // meanwhile would apply the player's saved settings over it.
    TestHarness game(TestHarness::Pictures::None);
    game.Platform().IsBatch = false;
    // Released a frame after it was needed, it would be done once the window had its size.
    EXPECT_EQ(RunWithDirectorHeldFor(game, 125, QuickWith("-quarnWidth=800")), 1);
    EXPECT_THAT(game.Problems(), ElementsAre("[QuarnBenchmark] ArenaGameDirector has not built the run — aborting."));
}

TEST(QuarnRenderBenchmarkRunner, GivesUpWithoutAnArena) {
    TestHarness game(TestHarness::Pictures::None, Testing::AssetSource::Scratch);
    game.GetAssets().Put(std::string("Scenes/") + ArenaScene, std::make_shared<Engine::SceneFile>());
    EXPECT_EQ(game.RunHarness(Quick), 1);
    EXPECT_TRUE(game.HasLogged("[QuarnBenchmark] ArenaGameDirector not found — aborting."));
    EXPECT_THAT(game.Files(), testing::IsEmpty());
}

} // namespace
} // namespace Tarnwick::Game
