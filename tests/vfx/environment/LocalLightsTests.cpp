/*
 * Checks which lights reach the shader when there are more than it can hold. Landmarks compete by
 * distance from the centre, spells go ahead of them until they have aged past their duration, and
 * Choose packs the winners into arrays, with 1 / range² in the fourth component of each position.
 */
#include "support/Matchers.h"
#include "vfx/environment/LocalLights.h"

namespace Tarnwick::VFX {
namespace {

using Testing::Near;

AmbientLightAnchor LampAt(float x, float z = 0.0f) {
    return {.WorldPos = {x, 2.0f, z}, .BaseColor = Colors::White, .BaseIntensity = 1.0f, .Range = 10.0f};
}

TEST(LocalLights, TheNearestLandmarksComeFirstAndTiesKeepTheirOrder) {
    // The default budget is four, so the lamps at 20 and 30 m drop out. The lamps at 5 and -5 are
    // equally far and keep the order in which they were given.
    const LocalLights lights({LampAt(20), LampAt(5), LampAt(-5), LampAt(30), LampAt(1), LampAt(9)});
    const ShaderLights chosen = lights.Choose({});
    EXPECT_THAT(chosen.Positions, testing::ElementsAre(Near(Vec4(1, 2, 0, 0.01f)), Near(Vec4(5, 2, 0, 0.01f)),
                                                       Near(Vec4(-5, 2, 0, 0.01f)), Near(Vec4(9, 2, 0, 0.01f))));
    EXPECT_EQ(lights.Choose({.Budget = 0}).Count, 0);
}

TEST(LocalLights, ALandmarkBrightensAtNightAndFadesFarOutOfView) {
    const struct {
        float Distance;
        float Night;
        float Expected;
    } cases[] = {{0, 0, 0.2576f}, {26, 1, 1.058f}, {35, 1, 0.529f}, {44, 1, 0}};
    for (const auto& [distance, night, expected] : cases) {
        const ShaderLights chosen = LocalLights({LampAt(distance)}).Choose({.NightFactor = night});
        EXPECT_NEAR(chosen.Colors[0].x, expected, 1e-4f) << distance;
        EXPECT_EQ(chosen.Count, expected > 0.0f ? 1 : 0);
    }
}

TEST(LocalLights, TheTwoNewestSpellsTakeTheBudgetUntilTheyBurnOut) {
    LocalLights lights({LampAt(1)});
    for (const float x : {100.0f, 200.0f, 300.0f}) {
        lights.TriggerSpellLight({x, 0.0f, 0.0f}, Colors::White, 5.0f, 40.0f, 1.0f);
    }
    lights.AgeSpellLights(0.14f);
    const ShaderLights chosen = lights.Choose({.Budget = 2});
    // The newest spell comes first and the oldest, at x = 100, has been pushed out. The range of
    // 40 m is limited to 24, and 24² is 576.
    EXPECT_THAT(chosen.Positions[0], Near(Vec4(300.0f, 1.15f, 0.0f, 1.0f / 576.0f)));
    EXPECT_EQ(chosen.Positions[1].x, 200.0f);
    EXPECT_NEAR(chosen.Colors[0].x, 1.43f, 1e-4f);
    EXPECT_EQ(chosen.Count, 2);
    EXPECT_EQ(lights.Choose({.WithSpellLights = false}).Count, 1);

    // The spells are now 1.04 s old, past their duration of 1 s, so the lamp gets its place back.
    lights.AgeSpellLights(0.9f);
    EXPECT_EQ(lights.Choose({.Budget = 2}).Positions[0].x, 1.0f);
}

} // namespace
} // namespace Tarnwick::VFX
