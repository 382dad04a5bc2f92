/*
 * Checks easing curves at and beyond the ends of their range, and the tween that feeds one to a
 * callback step by step.
 */
#include "core/Ease.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

TEST(Ease, CurvesClampTheirInputAndKeepTheirShape) {
    const struct {
        Ease::Tween::Curve Curve;
        float AtQuarter;
        float AtThreeQuarters;
    } cases[] = {
        {Ease::InQuad, 0.0625f, 0.5625f},   {Ease::OutQuad, 0.4375f, 0.9375f}, {Ease::InOutQuad, 0.125f, 0.875f},
        {Ease::OutCubic, 0.5781f, 0.9844f}, {Ease::OutBack, 0.8174f, 1.0641f},
    };
    for (const auto& [curve, atQuarter, atThreeQuarters] : cases) {
        // A tolerance is needed at the start, where a curve built from several terms may leave a
        // rounding residue, whereas the end must be exactly 1.
        EXPECT_NEAR(curve(-0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(curve(0.25f), atQuarter, 1e-4f);
        EXPECT_NEAR(curve(0.75f), atThreeQuarters, 1e-4f);
        EXPECT_EQ(curve(1.5f), 1.0f);
    }
}

TEST(Ease, ATweenEndsOnExactlyOneAFrameAfterItsCurveDoes) {
    std::vector<float> values;
    Ease::Tween tween(
        1.0f, [&](float value) { values.push_back(value); }, [](float t) { return t * 0.5f; });
    while (tween.Step(0.5f)) {
    }
    // The halved curve reaches only 0.5 at full time, so the closing 1.0 comes from the tween
    // itself and not from the curve.
    EXPECT_THAT(values, testing::ElementsAre(0.25f, 0.5f, 1.0f));
    EXPECT_FALSE(Ease::Tween(0.0f, nullptr).Step(0.0f));
}

} // namespace
} // namespace Tarnwick::Core
