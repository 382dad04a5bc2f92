/*
 * Feeds raw input by hand and checks how it appears frame by frame. What goes in through Feed
 * becomes visible at the next BeginFrame, which also ends the previous frame's edges and scroll.
 * The last test checks the key tables.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

namespace Tarnwick::Engine {
namespace {

TEST(Input, EdgesLastOneFrameAndATapShorterThanAFrameCounts) {
    Input input;
    input.Feed().Press(Key::W);
    input.Feed().Tap(MouseButton::Back);
    input.Feed().Scroll({0, 2});
    EXPECT_FALSE(input.IsHeld(Key::W));

    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(Key::W));
    // A tap counts as pressed and released in the same frame, yet not as held, so it is not lost.
    EXPECT_TRUE(input.WasPressed(MouseButton::Back));
    EXPECT_TRUE(input.WasReleased(MouseButton::Back));
    EXPECT_FALSE(input.IsHeld(MouseButton::Back));
    // Two notches of 120 units each.
    EXPECT_EQ(input.Scroll().y, 240.0f);
    input.Consume(Key::W);
    EXPECT_FALSE(input.WasPressed(Key::W));

    input.Feed().Repeat(Key::W);
    input.BeginFrame();
    EXPECT_TRUE(input.IsHeld(Key::W));
    EXPECT_FALSE(input.WasPressed(Key::W));
    EXPECT_TRUE(input.WasPressedOrRepeated(Key::W));
    EXPECT_FALSE(input.WasPressed(MouseButton::Back));
    EXPECT_EQ(input.Scroll().y, 0.0f);
}

TEST(Input, AFingerThatLiftsAndLandsWithinAFrameIsTwoTouches) {
    Input input;
    input.Feed().BeginTouch(7, {1, 1});
    // The same finger id comes back within the frame; the finished touch must keep its own
    // position, (1, 1), and not follow the new one.
    input.Feed().EndTouch(7);
    input.Feed().BeginTouch(7, {2, 2});
    input.Feed().MoveTouch(7, {3, 3});
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2U);
    EXPECT_TRUE(input.Touches()[0].Began && input.Touches()[0].Ended);
    EXPECT_EQ(input.Touches()[0].Position, Vec2(1));

    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1U);
    EXPECT_FALSE(input.Touches()[0].Began || input.Touches()[0].Ended);
    EXPECT_EQ(input.Touches()[0].Position, Vec2(3));
}

TEST(Key, EachHasItsOwnNameAndPosition) {
    for (std::size_t index = 0; index < KeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        // The round trip would fail if two keys shared a name or scancode, as one would come back
        // as the other.
        EXPECT_EQ(ParseKey(KeyName(key)), key);
        EXPECT_EQ(KeyAtScancode(ScancodeOf(key)), key);
    }
    EXPECT_EQ(ParseKey("leftSHIFT"), Key::LeftShift);
    // A number is not accepted as a key's index.
    EXPECT_EQ(ParseKey("12"), std::nullopt);
}

} // namespace
} // namespace Tarnwick::Engine
