/*
 * Pins down the edge cases of the math helpers: rounding, wrapping, interpolation, rotations,
 * boxes and rays, colours, noise and random draws. Most expectations are worked values, compared
 * exactly where the result is exact and within a tolerance elsewhere. The noise test samples a
 * long line instead, and the random test feeds in scripted draws to reach the end of the range.
 */
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Noise.h"
#include "base/Rotation.h"
#include "support/Matchers.h"
#include "support/ScriptedRandom.h"

namespace Tarnwick {
namespace {

using Testing::Near;

TEST(Math, RoundsHalfToEvenAndSaturates) {
    constexpr int Highest = std::numeric_limits<int>::max();
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond int stop at its
    // ends, and NaN gives 0.
    const std::pair<float, int> cases[]{
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, Highest}, {-Infinity, -Highest - 1}, {std::nanf(""), 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
    EXPECT_EQ(FloorToInt(-0.1f), -1);
    EXPECT_EQ(SaturatingAdd(Highest, 5), Highest);
}

TEST(Math, RemaindersAndTurnsWrapTheShortWay) {
    EXPECT_EQ(Modulo(-1, 16), 15);
    EXPECT_FLOAT_EQ(Repeat(-30.0f, 360.0f), 330.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    // Half a turn is equally short both ways; the positive answer is the one expected.
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, -180.0f), 180.0f);
}

TEST(Math, NothingOvershootsOrDividesByZero) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(Lerp(Vec2{}, Vec2{2, 4}, 1.5f), Vec2(2, 4));
    EXPECT_EQ(Lerp(Colors::Black, Colors::White, -1.0f), Colors::Black);
    EXPECT_EQ(InverseLerp(1.0f, 1.0f, 5.0f), 0.0f);
    EXPECT_EQ(MoveTowards(1.0f, 0.0f, 5.0f), 0.0f);
    // The target is 5 away, so a step of 2.5 stops halfway.
    EXPECT_THAT(MoveTowards(Vec2{}, Vec2{3, 4}, 2.5f), Near(Vec2{1.5f, 2}));
    EXPECT_EQ(MoveTowards(Vec2{}, Vec2{3, 4}, 9.0f), Vec2(3, 4));
    // A vector this short counts as having no direction and gives zero instead of a unit vector.
    EXPECT_EQ(Normalize(Vec3{1e-6f, 0, 0}), Vec3{});
}

TEST(Rotation, YawTurnsClockwiseAndPitchLooksDown) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, Near(Axis::Right));
    // Roll turns about the forward axis and leaves it alone. Pitching down by 30 degrees gives y =
    // -sin 30 = -0.5 and leaves cos 30 = 0.866 along the yawed direction.
    EXPECT_THAT(Euler(30, 90, 45) * Axis::Forward, Near(Vec3{0.8660f, -0.5f, 0}));
    EXPECT_THAT(EulerAngles(Euler(56, -45, 10)), Near(Vec3{56, 315, 10}, 1e-3f));
    // Looking straight down, yaw and roll turn about the same axis, so the angles are only settled
    // by giving all the turn to yaw; the tolerance is wider here.
    EXPECT_THAT(EulerAngles(Euler(90, 30, 0)), Near(Vec3{90, 30, 0}, 1e-2f));
    EXPECT_THAT(RotateDegrees({1, 0}, 90.0f), Near(Vec2{0, 1}));
    EXPECT_FLOAT_EQ(YawOf({1, 0}), 90.0f);
}

TEST(Rotation, AimingSurvivesParallelAndZeroDirections) {
    // The vertical directions are parallel to the usual up vector, and turning a direction into
    // its opposite has no single axis, so both need a fallback.
    for (const Vec3 direction : {Axis::Forward, -Axis::Forward, Axis::Up, -Axis::Up, Vec3{0.6f, 0, -0.8f}}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, Near(direction));
        EXPECT_THAT(FromToRotation(-direction, direction) * -direction, Near(direction));
    }
    EXPECT_EQ(LookRotation({}), NoRotation);
    // The short way from 350 to 30 is 40 degrees; a quarter of it is 10, which arrives at 360, the
    // same as no rotation.
    EXPECT_NEAR(AngleBetween(Slerp(Euler(0, 350, 0), Euler(0, 30, 0), 0.25f), NoRotation), 0.0f, 1e-3f);
}

TEST(Geometry, BoxesFollowAMatrixAndRaysHitOnlyAhead) {
    const Bounds box =
        Bounds::FromCenterSize({}, {2, 2, 6}).Transformed(ComposeMatrix({5, 0, 0}, Euler(0, 90, 0), Vec3{2}));
    EXPECT_THAT(box.Min, Near(Vec3{-1, -2, -2}));
    EXPECT_THAT(box.Max, Near(Vec3{11, 2, 2}));

    const Ray ray{{0, 4, 0}, {0.6f, -0.8f, 0}};
    // Falling 0.8 per unit from a height of 4, the ray meets the ground after 5 units, at x = 3.
    // The plane at 5 lies behind its start.
    EXPECT_THAT(ray.HitLevelPlane(0.0f).value(), Near(Vec3{3, 0, 0}));
    EXPECT_FALSE(ray.HitLevelPlane(5.0f));
}

TEST(Color, ConvertsBetweenSpacesKeepingIntensity) {
    // Channels above 1 are converted relative to the largest: 2 is half of 4, half becomes 0.2140,
    // and times 4 that is 0.8562. Alpha passes through unchanged.
    EXPECT_THAT(ToLinear({4, 2, 0, 0.5f}), Near(Vec4{4, 0.8562f, 0, 0.5f}));
    EXPECT_NEAR(ToHsv({0, 0.5f, 1}).Hue, 210.0f / 360.0f, 1e-5f);
    for (const Color color : {Color{2, 0.3f, 1}, Color{0.2f, 0.9f, 0.1f}, Color{0.4f, 0.4f, 0.4f}, Colors::Black}) {
        EXPECT_THAT(FromHsv(ToHsv(color)), Near(color));
    }
    EXPECT_THAT(ParseHexColor("#FF330080").value(), Near(Color{1, 0.2f, 0, 0.502f}));
    EXPECT_FALSE(ParseHexColor("#FF33G0"));
}

TEST(Noise, IsSmoothAcrossCellsAndCentredOnAHalf) {
    float sum = 0.0f;
    float largest = 0.0f;
    for (int step = -5000; step < 5000; ++step) {
        const float x = static_cast<float>(step) * 0.01f;
        const float value = PerlinNoise(x, x * 0.37f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, x * 0.37f), 0.03f);
        sum += value;
        largest = std::max(largest, value);
    }
    EXPECT_NEAR(sum / 10000.0f, 0.5f, 0.04f);
    EXPECT_GT(largest, 0.75f);
}

TEST(Random, ASeedFixesTheSequenceAndDrawsStayBelowTheirLimit) {
    EXPECT_NEAR(Random(0).NextDouble(), 0.8833108082, 1e-9);

    // The largest double below 1 rounds up to 1 as a float, so it shows whether a draw can reach
    // its excluded limit.
    const double almostOne = std::nextafter(1.0, 0.0);
    Testing::ScriptedRandom random{almostOne, almostOne, 0.25};
    EXPECT_LT(random.NextFloat(), 1.0f);
    EXPECT_EQ(random.NextInt(5), 4);
    EXPECT_EQ(random.Range(10.0f, 20.0f), 12.5f);
    EXPECT_NEAR(Length(random.OnUnitSphere()), 1.0f, 1e-5f);
}

} // namespace
} // namespace Tarnwick
