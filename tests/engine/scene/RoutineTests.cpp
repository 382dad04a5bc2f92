/*
 * Checks when coroutines owned by a component resume and how they are unwound. The routines write
 * a word and the current frame number into Notes as they go, and the tests compare the whole list,
 * which pins down both the order and the frame of a step.
 */
#include "support/TestRuntime.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tarnwick::Engine {
namespace {

using testing::ElementsAre;

struct Host final : Component {
    explicit Host(SceneObject& object) : Component(object) {}

    std::function<void()> OnUpdate = [] {};
    void Update() override { OnUpdate(); }
};

class RoutineTest : public testing::Test {
protected:
    void Note(std::string_view what) { Notes.push_back(fmt::format("{} {}", what, Game.GetTime().FrameCount())); }

    Routine WaitInTurn() {
        Note("begun");
        co_await NextFrame();
        Note("frame");
        co_await EndOfFrame();
        Note("end");
        co_await EndOfFrame();
        Note("end");
        co_await WaitFrames(0);
        co_await WaitFrames(2);
        Note("nested");
    }

    Routine Guarded(Routine inner) {
        // Notes "unwound" both when the routine runs to its end and when it is destroyed while
        // waiting; a "finished" before it tells the two apart.
        const ScopeGuard guard([this] { Note("unwound"); });
        co_await inner;
        Note("finished");
    }

    Routine StopSelf() {
        co_await NextFrame();
        // The routine stops itself while running: it carries on to its next wait and is not
        // resumed from there. The routine started on the next line is spared.
        Owner.StopAllRoutines();
        Owner.StartRoutine(Guarded(WaitFrames(1)));
        Note("ran on");
        co_await NextFrame();
        Note("resumed");
    }

    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("failed");
    }

    // Declared before Game and so destroyed after it: a guard that unwinds with the runtime can
    // still write here.
    std::vector<std::string> Notes;
    Testing::TestRuntime Game;
    Host& Owner = Game.Spawn<Host>();
};

TEST_F(RoutineTest, WaitsResumeInTheRightFrameEvenWhenPausedAndDisabled) {
    Game.GetTime().SetTimeScale(0.0f);
    Owner.OnUpdate = [&] {
        Owner.StartRoutine(WaitInTurn());
        // Keeps OnUpdate from running again, so one routine is started and not five.
        Owner.SetEnabled(false);
    };
    Game.RunFrames(5);
    EXPECT_THAT(Notes, ElementsAre("begun 1", "frame 2", "end 2", "end 3", "nested 5"));
}

TEST_F(RoutineTest, StoppingOrLosingTheOwnerUnwindsTheWholeChain) {
    Owner.StartRoutine(Guarded(Guarded(WaitFrames(9))));
    Owner.StopAllRoutines();
    Owner.StartRoutine(Guarded(WaitFrames(9)));
    Owner.Object().Destroy();
    // Twelve frames outlast the nine waited for, so a routine still alive would have noted
    // "finished".
    Game.RunFrames(12);
    EXPECT_THAT(Notes, ElementsAre("unwound 0", "unwound 0", "unwound 1"));
}

TEST_F(RoutineTest, OneMayStopItselfAndStartAnother) {
    Owner.StartRoutine(StopSelf());
    Game.RunFrames(3);
    EXPECT_THAT(Notes, ElementsAre("ran on 1", "finished 2", "unwound 2"));
}

TEST_F(RoutineTest, AnErrorUnwindsTheCallersAndLeavesTheFrame) {
    Owner.StartRoutine(Guarded(Fail()));
    EXPECT_THROW(Game.RunFrames(), std::runtime_error);
    // The failed routine must be gone by now: this frame neither throws nor adds a note.
    Game.RunFrames();
    EXPECT_THAT(Notes, ElementsAre("unwound 1"));
}

} // namespace
} // namespace Tarnwick::Engine
