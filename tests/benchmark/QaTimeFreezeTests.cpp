/*
 * Pins down the freezing of the clock at two levels. One test drives the freeze object on a bare
 * runtime and reads back the frozen time, the time scale and the log lines. The other loads the
 * arena, stills what else moves in it and compares captures pixel by pixel, first with the time
 * held and then with it released.
 */
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/TestHarness.h"
#include "engine/scene/Time.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::HasSubstr;

TEST(QaTimeFreeze, MovesTheFrozenTimeAndGivesTheTimeScaleBackOnce) {
    Testing::TestRuntime runtime;
    Testing::LogCapture log;
    Engine::Time& time = runtime.GetTime();
    time.SetTimeScale(0.5f);
    QaTimeFreeze freeze(runtime.GetContext());
    freeze.DisableQa0TimeFreeze();
    EXPECT_TRUE(log.Lines().empty());

    freeze.EnableQa0TimeFreeze(12.0f, false);
    // This enable goes over a freeze that is already on: it moves the time from 12 to 5 and,
    // unlike the first, asks for the time scale to be stopped too.
    freeze.EnableQa0TimeFreeze(5.0f, true);
    EXPECT_TRUE(freeze.IsQaTimeFreezeActive());
    EXPECT_EQ(runtime.GetContext().Render.Globals.FrozenTime(), 5.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f);

    freeze.DisableQa0TimeFreeze();
    freeze.DisableQa0TimeFreeze();
    EXPECT_FALSE(freeze.IsQaTimeFreezeActive());
    EXPECT_EQ(time.TimeScale(), 0.5f);
    // A disable with nothing frozen adds no line, so the three are the two enables and one
    // disable.
    ASSERT_EQ(log.Lines().size(), 3U);
    EXPECT_THAT(log.Lines()[1], HasSubstr("timeScaleFrozen=True"));
    EXPECT_THAT(log.Lines()[2], HasSubstr("wasTimeScaleOverridden=True, timeScale=0.50"));
}

TEST(QaTimeFreezeSlow, TakesTheSamePictureOfAViewTwiceWhileTheTimeIsFrozen) {
    Testing::TestHarness game;
    ArenaGameDirector& director = game.LoadArena();
    const std::string_view options[] = {"-quarnBenchmark=freeze"};
    BenchmarkRun run(ParseArgs(options, game.ScratchFolder()), game.GetScene(), game.Services());
    const ArenaSet arena(director);
    arena.HoldActors();
    arena.ClearEnemies();
    PlayClipDeterministic(arena.Stage.Champion.Object(), "Idle_Loop", 0.35f);
    run.World.SuspendAmbientAndDynamicWorldForQa(arena.Stage, true, VFX::QuarnLocalLightEvalMode::FrozenPhase, 5.0f);
    run.Freeze.EnableQa0TimeFreeze(5.0f, false);
    arena.ApplyBookmarkCamera(CanonicalBookmarks[3]); // the river, whose water ripples with the time
    arena.Stage.Culler.ForceRefresh();

    game.RunFrames(6);
    const Engine::Image first = game.Capture();
    game.RunSeconds(1.5f);
    EXPECT_TRUE(first.Pixels == game.Capture().Pixels);

    // The counter-check: without it, a picture that never changes at all would pass the comparison
    // above.
    run.Freeze.DisableQa0TimeFreeze();
    game.RunSeconds(1.5f);
    EXPECT_FALSE(first.Pixels == game.Capture().Pixels);
}

} // namespace
} // namespace Tarnwick::Game
