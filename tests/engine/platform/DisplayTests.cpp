/*
 * Requests window sizes and checks that they take effect with the next frame, not at once.
 */
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Tarnwick::Engine {
namespace {

TEST(Display, ANewSizeShowsInTheNextFrameAndTheSafeAreaFollows) {
    Testing::TestRuntime game;
    game.Platform().SafeArea = {.Left = 100, .Bottom = 20, .Right = 60, .Top = 10};
    Display& display = game.GetContext().Display;
    display.SetResolution({800, 600}, WindowMode::Windowed);
    EXPECT_EQ(display.Width(), 1920);
    game.RunFrames();
    // The insets come off the new size: 800 - 100 - 60 = 640 and 600 - 20 - 10 = 570.
    EXPECT_EQ(display.SafeArea(), (PixelRect{100, 20, 640, 570}));

    display.SetResolution({800, 600}, WindowMode::Borderless);
    game.RunFrames();
    // Borderless takes the whole desktop, whatever size was asked for.
    EXPECT_EQ(display.Size(), (Resolution{1920, 1080}));
}

} // namespace
} // namespace Tarnwick::Engine
