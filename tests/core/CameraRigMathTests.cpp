/*
 * Checks the camera functions against hand-worked numbers: offset, visible ground, look-ahead, map
 * clamp and the follow step. Several cases use yaw 90, where screen up is world +X. The follow
 * step is handed a state to carry from call to call, so its test is one sequence whose order
 * matters.
 */
#include "core/CameraRigMath.h"

#include "support/Matchers.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using namespace CameraRigMath;

TEST(CameraRigMath, TheCameraSitsBehindItsFocusAndScreenUpLeadsAwayFromIt) {
    EXPECT_THAT(ComputeCameraOffset(10, 45, 90), Near(Vec3{-10, 10, 0}));
    // A height of 0 is raised to 2 and a pitch of 90 lowered to 82 degrees: 2 / tan(82°) =
    // 0.28108.
    EXPECT_THAT(ComputeCameraOffset(0, 90, 0), Near(Vec3{0.0f, 2.0f, -0.28108f}));
    EXPECT_THAT(ScreenToWorldXZ({0, 1}, 90), Near(Vec2{1, 0}));
    EXPECT_THAT(ScreenToWorldXZ({1, 0}, 90), Near(Vec2{0, -1}));
}

TEST(CameraRigMath, TheVisibleGroundTurnsWithTheYaw) {
    const GroundExtents view = ComputeVisibleGroundBoundsXZ(22, 56, 90, 38, 16.0f / 9.0f);
    EXPECT_THAT((Vec4{view.West, view.East, view.South, view.North}), Near(Vec4{8.94f, 14.36f, 16.24f, 16.24f}, 0.02f));
}

TEST(CameraRigMath, LookAheadEasesInOutsideTheDeadzone) {
    EXPECT_EQ(ComputeViewportLookAhead({0.1f, 0}, 0.2f, 1.0f, 4.0f), Vec2(0, 0));
    // Smoothstep from deadzone to full range: t = (0.4 - 0.2) / (1 - 0.2) = 0.25, eased to
    // 0.15625, times 4 gives 0.625.
    EXPECT_THAT(ComputeViewportLookAhead({0, -0.4f}, 0.2f, 1.0f, 4.0f), Near(Vec2{0.0f, -0.625f}));
    EXPECT_THAT(ComputeViewportLookAhead({3, 0}, 0.2f, 1.0f, 4.0f), Near(Vec2{4, 0}));
}

TEST(CameraRigMath, TheFocusStaysOnTheMapUnlessThatWouldLoseTheChampion) {
    constexpr GroundExtents View{.West = 20, .East = 20, .South = 10, .North = 15};
    // Limits are the half extent less the view, so 88 becomes 100 - 20 = 80. The second case stops
    // 11.6 (58% of 20) from the champion to keep him on screen.
    const struct {
        Vec2 Player;
        float HalfExtent;
        Vec2 Focus;
    } cases[] = {
        {{88, 88}, 100, {80, 85}},
        {{-99, -99}, 100, {-87.4f, -93.2f}},
        {{-70, 70}, 100, {-67.4f, 67.4f}},
        {{72, -72}, 100, {69.2f, -69.2f}},
        {{5, 0}, 19, {0, 0}},
        {{500, 0}, 1, {500, 0}},
    };
    for (const auto& [player, halfExtent, focus] : cases) {
        EXPECT_THAT(ClampFocusToMapBounds(player, player, halfExtent, View), Near(focus));
    }
}

TEST(CameraRigMath, FollowingSnapsFirstAndThenTrailsOutsideTheDeadzone) {
    const CameraFollowSettings settings{
        .FollowRate = 10, .VerticalRate = 10, .LookAheadRate = 10, .DeadzoneRadius = 1.5f};
    CameraRigStepState state;
    StepFollowState(state, {10, 0, 0}, {9, 9}, 0.0f, settings);
    StepFollowState(state, {11, 0, 0}, {}, 0.1f, settings);
    EXPECT_EQ(state.FocusXZ, Vec2(10, 0));

    // Half a second counts as a tenth, in which 63.2% of each gap closes.
    StepFollowState(state, {12, 1, 0}, {0, 1}, 0.5f, settings);
    // The anchor trails the champion by the 1.5 radius: 12 - 1.5. The look-ahead is eased before
    // the focus eases towards it, hence 0.632 x 0.632 = 0.3996.
    EXPECT_THAT(state.DeadzoneAnchorXZ, Near(Vec2{10.5f, 0.0f}));
    EXPECT_THAT(state.FocusXZ, Near(Vec2{10.316f, 0.3996f}, 1e-3f));
    EXPECT_NEAR(state.FocusY, 0.632f, 1e-3f);
}

} // namespace
} // namespace Tarnwick::Core
