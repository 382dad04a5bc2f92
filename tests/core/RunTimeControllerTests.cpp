/*
 * Checks how pause tokens and hitstops combine into the single time scale passed to a callback,
 * with hitstops timed by unscaled ticks.
 */
#include "core/RunTimeController.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

struct RunTime : testing::Test {
    // Starts at a value the controller would not send, so a test can tell that the callback has
    // not run.
    float Scale = -1.0f;
    RunTimeController Time{[this](float scale) { Scale = scale; }};
};

TEST_F(RunTime, StaysPausedUntilEveryTokenIsReturned) {
    Time.PushPause("");
    EXPECT_EQ(Scale, -1.0f);
    Time.PushPause("Pause");
    Time.PushPause("Pause");
    Time.PushPause("Shop");
    // One pop undoes both pushes of the same token, and the lower-case "shop" below matches
    // nothing.
    Time.PopPause("Pause");
    Time.PopPause("shop");
    EXPECT_EQ(Scale, 0.0f);
    Time.PopPause("Shop");
    EXPECT_EQ(Scale, 1.0f);
}

TEST_F(RunTime, AShorterHitstopChangesTheScaleButNotTheEnd) {
    Time.TriggerHitstop(0.05f);
    EXPECT_EQ(Scale, 0.05f);
    // The requested 0.9 is held to 0.5.
    Time.TriggerHitstop(0.028f, 0.9f);
    Time.TickUnscaled(0.04f);
    EXPECT_EQ(Scale, 0.5f);
    Time.TickUnscaled(0.02f);
    EXPECT_EQ(Scale, 1.0f);
}

TEST_F(RunTime, APauseRefusesNewHitstopsAndDoesNotHoldUpARunningOne) {
    Time.TriggerHitstop(0.05f);
    Time.PushPause("Shop");
    Time.TriggerHitstop(9.0f);
    EXPECT_FALSE(Time.IsInHitstop());
    Time.TickUnscaled(0.06f);
    Time.PopPause("Shop");
    EXPECT_EQ(Scale, 1.0f);

    Time.TriggerHitstop(9.0f);
    Time.PushPause("Boon");
    Time.ClearAllPauses();
    EXPECT_EQ(Scale, 1.0f);
}

} // namespace
} // namespace Tarnwick::Core
