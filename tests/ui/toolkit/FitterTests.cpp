/*
 * Checks how nodes that fit themselves to their surroundings respond when the screen or their
 * parent has another size. Each test builds on the fixture's root, lets frames run after a change
 * of size so that the layout catches up, and compares anchors, sizes or screen positions within a
 * small tolerance.
 */
#include "ui/toolkit/ToolkitTest.h"

namespace Tarnwick::UI {
namespace {

using Testing::Near;
using Fitters = ToolkitTest;

TEST_F(Fitters, TheSafeAreaFollowsTheNotch) {
    const UiNode& safe = CreateSafeArea(Root, "Safe");
    // The insets are set first because Resize runs the frames that apply them. 90 of 2400 is
    // 0.0375, and 1 - 0.0375 gives the right anchor of 0.9625.
    Game.Platform().SafeArea = {.Left = 90, .Right = 90};
    Resize(2400, 1080);
    EXPECT_THAT(safe.Placement().AnchorMin, Near(Vec2(0.0375f, 0)));
    EXPECT_THAT(safe.Placement().AnchorMax, Near(Vec2(0.9625f, 1)));
}

TEST_F(Fitters, AWindowGrowsWithItsParentUpToACap) {
    UiNode& parent = Root.Add("Parent", Place::Centered({2560, 1440}));
    UiNode& window = parent.Add("Window");
    window.Attach<UiMaxWidthFitter>();
    EXPECT_THAT(window.Size(), Near(Vec2(1740, 1267.2f), 0.01f));
    // The window takes 89% by 88% of its parent, with the width capped at 1740: 1280 × 0.89 =
    // 1139.2, while 2560 × 0.89 = 2278.4 meets the cap. A parent only 5 wide is treated as 1920 ×
    // 1080, which gives 1708.8 × 950.4.
    for (const auto& [size, expected] :
         {std::pair{Vec2(1280, 720), Vec2(1139.2f, 633.6f)}, {Vec2(5, 720), Vec2(1708.8f, 950.4f)}}) {
        parent.SetSize(size);
        Game.RunFrames();
        EXPECT_THAT(window.Size(), Near(expected, 0.01f));
    }
}

TEST_F(Fitters, OnlyTheMiddleOfTheArchStretches) {
    UiNode& parent = Root.Add("Parent", Place::Pin({0, 0}, {}, {2560, 1080}));
    std::vector<Vec3> layouts;
    const auto& arch =
        Ui.CreateResponsiveArchBackdrop(parent, "Arch", ArchVisuals::ArchWithPortrait,
                                        [&](float width, float w, float h) { layouts.emplace_back(width, w, h); });
    const UiNode& middle = *arch.Find("ArchMiddle");
    EXPECT_NEAR(middle.ScreenRect().Min.x, 863.5f, 0.01f);
    EXPECT_NEAR(middle.Size().x, 1581.8f, 0.01f);
    EXPECT_THAT(arch.Find("AstrolabeZarnPortrait")->ScreenRect().Min, Near(Vec2(400.99f, 788.96f), 0.02f));

    Game.RunFrames(2);
    parent.SetSize({1080, 1920});
    Game.RunFrames(2);
    EXPECT_FALSE(middle.IsActive());
    EXPECT_NEAR(arch.Find("ArchRight")->ScreenRect().Min.x, 875.2f, 0.01f);
    // The first number is 16/9 of the parent's height: 1080 gives 1920, and 1920 gives 3413.33.
    // Exactly two calls are allowed, so frames without a change of size must not report again.
    EXPECT_THAT(layouts,
                testing::ElementsAre(Near(Vec3(1920, 2560, 1080), 0.01f), Near(Vec3(3413.33f, 1080, 1920), 0.01f)));
}

} // namespace
} // namespace Tarnwick::UI
