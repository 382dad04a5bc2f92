/*
 * Runs whole frames to check the order of their phases, the clocks that drive them, and a clean
 * exit on a signal. The clock tests feed frame lengths by hand, so the results don't depend on the
 * machine. A capture replaces measured time with fixed steps and starts from a set epoch, which is
 * what makes two runs comparable.
 */
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Tarnwick::Engine {
namespace {

using testing::ElementsAre;

struct PhaseRecorder final : Component {
    // The routine starts during construction, before the first frame, so its wait for the next
    // frame ends within that first frame.
    explicit PhaseRecorder(SceneObject& object) : Component(object) { StartRoutine(Wait()); }

    Routine Wait() {
        co_await NextFrame();
        Phases.emplace_back("routine");
        co_await EndOfFrame();
        Phases.emplace_back("end");
        // The first request decides the exit code, so the later 0 doesn't replace the 3.
        GetContext().Quit.Request(3);
        GetContext().Quit.Request(0);
    }
    void Start() override { Phases.emplace_back("start"); }
    void Update() override { Phases.emplace_back("update"); }
    void Animate() override { Phases.emplace_back("animate"); }
    void LateUpdate() override { Phases.emplace_back("late"); }

    std::vector<std::string> Phases;
};

TEST(Runtime, RunsAFramesPhasesInOrderUntilAskedToQuit) {
    Testing::TestRuntime game;
    PhaseRecorder& recorder = game.Spawn<PhaseRecorder>();
    const Connection load =
        game.GetAssets().LoadAsync<int>("Anything", [&](auto) { recorder.Phases.emplace_back("load"); });
    // The quit is requested at the end of the first frame, so each phase is recorded once.
    EXPECT_EQ(game.Run(), 3);
    EXPECT_THAT(recorder.Phases, ElementsAre("start", "load", "update", "routine", "animate", "late", "end"));
}

TEST(Time, LatchesCappedScaledAndCapturedFrames) {
    struct Case {
        float Measured;
        float Scale;
        int CaptureRate;
        float Scaled;
        float Unscaled;
    };
    Time time(1000);
    // The second frame is capped at 0.1 before scaling, which gives 0.05, while its unscaled time
    // keeps the full 0.5. In the last, a capture rate of 4 makes the step 0.25 whatever was
    // measured, and the cap doesn't apply.
    for (const Case& frame : {Case{0.02f, 1.0f, 0, 0.02f, 0.02f}, Case{0.5f, 0.5f, 0, 0.05f, 0.5f},
                              Case{0.03f, 0.0f, 0, 0.0f, 0.03f}, Case{9.0f, 0.5f, 4, 0.125f, 0.25f}}) {
        time.SetTimeScale(frame.Scale);
        time.SetCaptureRate(frame.CaptureRate);
        time.BeginFrame(frame.Measured);
        // A scale set after the frame has begun must not change the step already latched.
        time.SetTimeScale(7.0f);
        EXPECT_FLOAT_EQ(time.DeltaTime(), frame.Scaled);
        EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), frame.Unscaled);
    }
    // The capture began at the next epoch of both clocks.
    EXPECT_NEAR(time.Now(), Time::CaptureEpochSeconds + 0.125, 1e-6);
    // Ticks are milliseconds of unscaled time on top of the starting 1000, hence 0.25 here and
    // 0.125 for the scaled clock.
    EXPECT_NEAR(time.TickCount(), 1000 + 1000 * (Time::CaptureEpochSeconds + 0.25), 1);
}

TEST(Time, ACaptureReadsTheSameClocksHoweverLongTheGameRanBefore) {
    // A fast machine and a loaded one reach the capture after different frames and different seconds.
    Time fast;
    Time loaded;
    // The clocks now differ in frames, 40 against 7, and in seconds, 0.16 against 6.3. The frame
    // counts still have to match below, so a capture starts that count afresh too.
    for (int frame = 0; frame < 40; ++frame) {
        fast.BeginFrame(0.004f);
    }
    for (int frame = 0; frame < 7; ++frame) {
        loaded.BeginFrame(0.9f);
    }
    for (Time* time : {&fast, &loaded}) {
        time->SetTimeScale(0.5f);
        time->SetCaptureRate(30);
        // What steps in the rest of the frame in which the capture began steps as a captured frame.
        EXPECT_FLOAT_EQ(time->DeltaTime(), 0.5f / 30.0f);
        EXPECT_FLOAT_EQ(time->UnscaledDeltaTime(), 1.0f / 30.0f);
        for (int frame = 0; frame < 12; ++frame) {
            // Measured lengths vary wildly but are ignored during a capture.
            time->BeginFrame(frame % 2 == 0 ? 0.001f : 2.0f);
        }
        // Switching the rate while capturing goes on counting.
        time->SetCaptureRate(60);
        time->BeginFrame(0.3f);
    }
    EXPECT_DOUBLE_EQ(fast.Now(), loaded.Now());
    EXPECT_DOUBLE_EQ(fast.UnscaledNow(), loaded.UnscaledNow());
    EXPECT_EQ(fast.FrameCount(), loaded.FrameCount());
    EXPECT_NEAR(fast.UnscaledNow(), Time::CaptureEpochSeconds + 12.0 / 30.0 + 1.0 / 60.0, 1e-6);

    // After the capture, the clocks run on from where it left them.
    const double captured = fast.Now();
    fast.SetCaptureRate(0);
    fast.BeginFrame(0.02f);
    // The time scale of 0.5 is still set, so 0.02 seconds count as 0.01.
    EXPECT_NEAR(fast.Now(), captured + 0.01, 1e-6);
}

TEST(RuntimeSlow, ABatchRunHasAGraphicsDeviceAndQuitsCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Declared before the game, so the folder outlives it.
        const Testing::TemporaryFolder folder;
        Runtime game(Testing::RuntimeOptionsFor({.Assets = Testing::AssetSource::Game, .Draws = true, .Size = {64, 36}},
                                                folder.Path()));
        EXPECT_TRUE(game.Platform().IsBatch);
        EXPECT_THAT(game.Platform().Graphics.ApiName, testing::StartsWith("OpenGL"));
        // Raised before the game runs: the constructor must already have taken over the signal,
        // whose default action would end the process. The pending request then makes the run
        // return 0.
        std::raise(signal);
        EXPECT_EQ(game.Run(), 0);
    }
}

} // namespace
} // namespace Tarnwick::Engine
