/*
 * Drives the day clock and the weather by hand, without a scene, and checks the samples that come
 * out. Tests of the state force a preview or announce a wave, let time pass with Tick and read the
 * result, while the target hour, the weather roll and the keyframe blend are called directly with
 * plain values. The hour runs from 0 to 1 with midnight at the wrap. Where the state picks by
 * chance, the tests compare with an earlier result or a range.
 */
#include "support/Matchers.h"
#include "vfx/environment/QuarnAtmosphereState.h"

namespace Tarnwick::VFX {
namespace {

using Testing::Near;
using enum QuarnWeatherKind;

QuarnAtmosphereSample RunFor(QuarnAtmosphereState& state, int seconds) {
    // Ten seconds become 40 ticks and not one, because a long tick is cut short; the clock test
    // below shows this with a tick of 100 s.
    for (int step = 0; step < 4 * seconds; ++step) {
        state.Tick(0.25f);
    }
    return state.EvaluateSample();
}

TEST(Atmosphere, EachWaveHasItsHourAndEndlessWavesGoRoundTheClock) {
    for (const auto& [wave, hour] : {std::pair{-3, 0.38f}, {9, 0.04f}, {12, 0.27f}, {13, 0.35f}, {22, 0.07f}}) {
        EXPECT_NEAR(QuarnAtmosphereState::GetTargetHourForWave(wave), hour, 1e-5f) << wave;
    }
}

TEST(Atmosphere, TheClockCrossesMidnightButNeverTurnsBack) {
    QuarnAtmosphereState state;
    state.ForceStateForPreview({.TimeOfDay01 = 0.99f});
    state.NotifyWaveStarted(9, false);
    EXPECT_NEAR(RunFor(state, 10).TimeOfDay01, 0.012f, 1e-4f);
    // A tick of 100 s counts as 0.25 s. The first 10 s moved the clock by 0.022, so 0.0022 a
    // second, and a quarter of a second adds 0.00055 to 0.012.
    EXPECT_NEAR(state.Tick(100.0f).TimeOfDay01, 0.01255f, 1e-4f);
    // The clock comes to rest at 0.09, which is 0.05 past the hour of wave 9, and the earlier wave
    // announced next does not pull it back.
    EXPECT_NEAR(RunFor(state, 300).TimeOfDay01, 0.09f, 1e-4f);

    state.NotifyWaveStarted(8, false);
    EXPECT_NEAR(RunFor(state, 10).TimeOfDay01, 0.09f, 1e-4f);
}

TEST(Atmosphere, TheWeatherWorsensWithTheWaves) {
    const struct {
        int Wave;
        bool IsBoss;
        float Roll;
        QuarnWeatherKind Expected;
    } cases[] = {{3, true, 0.61f, Clear},       {3, false, 0.99f, RiverMist},  {6, true, 0.62f, LightRain},
                 {7, false, 0.23f, Clear},      {7, true, 0.23f, ArcaneStorm}, {9, false, 0.78f, ArcaneStorm},
                 {10, false, 0.46f, LightRain}, {40, false, 0.76f, RiverMist}};
    for (const auto& [wave, isBoss, roll, expected] : cases) {
        EXPECT_EQ(QuarnAtmosphereState::RollWeatherForWave(wave, isBoss, roll), expected) << wave << " " << roll;
    }
}

TEST(Atmosphere, WeatherDwellsUnlessALateBossFindsAClearSky) {
    QuarnAtmosphereState state;
    state.NotifyWaveStarted(10, false);
    EXPECT_EQ(state.ActiveWeather(), Clear);
    state.NotifyWaveStarted(10, true);
    const QuarnWeatherKind rolled = state.ActiveWeather();
    EXPECT_NE(rolled, Clear);
    // No time passes between these waves, so the weather has not dwelt long enough for even a boss
    // to replace it. The kind was rolled by chance, hence the comparison with the first one.
    for (int wave = 11; wave < 30; ++wave) {
        state.NotifyWaveStarted(wave, true);
        EXPECT_EQ(state.ActiveWeather(), rolled);
    }
}

TEST(Atmosphere, TheGroundDriesLongAfterTheRainStops) {
    QuarnAtmosphereState state;
    state.ForceStateForPreview({.Weather = ArcaneStorm});
    state.NotifyWaveStarted(1, false);
    // The storm preview soaked the ground to 1.0. After 23 s the rain is down to exactly zero, but
    // the ground is still half wet.
    const QuarnAtmosphereSample later = RunFor(state, 23);
    EXPECT_EQ(later.RainWeight, 0.0f);
    EXPECT_NEAR(later.Wetness, 0.5f, 0.01f);
}

TEST(Atmosphere, APreviewSoaksTheGroundAsItsWeatherWouldUnlessTold) {
    const struct {
        QuarnWeatherKind Weather;
        float Wetness;
        float Expected;
    } cases[] = {{LightRain, -1.0f, 0.75f}, {ArcaneStorm, -1.0f, 1.0f}, {RiverMist, -1.0f, 0.0f},
                 {Clear, 0.4f, 0.4f},       {LightRain, 0.0f, 0.0f},    {Clear, 3.0f, 1.0f}};
    QuarnAtmosphereState state;
    for (const auto& [weather, wetness, expected] : cases) {
        // A negative wetness means that the weather decides, whereas 0 is a real request for dry
        // ground. Both the wetness of 3.0 and the flash of 0.9 are above their limits and get
        // clamped.
        state.ForceStateForPreview({.Weather = weather, .Wetness = wetness, .LightningFlash = 0.9f});
        const QuarnAtmosphereSample sample = state.EvaluateSample();
        EXPECT_FLOAT_EQ(sample.Wetness, expected) << EnumNames(weather)[static_cast<int>(weather)] << " " << wetness;
        EXPECT_FLOAT_EQ(sample.LightningFlash, QuarnAtmosphereState::MaxLightningIntensity);
    }
}

TEST(Atmosphere, LightningStrikesOnlyInAStormAndFlashesBriefly) {
    QuarnAtmosphereState state;
    std::vector<float> peaks;
    const Connection listening = state.OnLightningFlash.Connect([&](float peak) { peaks.push_back(peak); });
    state.ForceStateForPreview({.Weather = LightRain});
    RunFor(state, 60);
    EXPECT_TRUE(peaks.empty());

    state.ForceStateForPreview({.Weather = ArcaneStorm});
    while (peaks.empty()) {
        state.Tick(0.25f);
    }
    // The flash starts at 0.65 of its peak, reaches the peak at 0.06 s, is down to 0.52 of it at
    // 0.19 s and is gone by 0.39 s.
    EXPECT_NEAR(state.EvaluateSample().LightningFlash, 0.65f * peaks[0], 1e-5f);
    EXPECT_NEAR(state.Tick(0.06f).LightningFlash, peaks[0], 1e-4f);
    EXPECT_NEAR(state.Tick(0.13f).LightningFlash, 0.52f * peaks[0], 1e-4f);
    EXPECT_EQ(state.Tick(0.2f).LightningFlash, 0.0f);

    RunFor(state, 220);
    // The count includes the first strike, so 220 s bring 9 to 20 more.
    EXPECT_THAT(peaks.size(), testing::AllOf(testing::Ge(10U), testing::Le(21U)));
    EXPECT_THAT(peaks, testing::Each(testing::AllOf(testing::Ge(0.32f), testing::Le(0.55f))));
}

TEST(Atmosphere, KeyframesBlendRoundTheClock) {
    const QuarnAtmosphereSample dusk = EvaluateAtmosphere(0.75f, {});
    EXPECT_THAT(dusk.SunColor, Near(Color{1.0f, 0.74f, 0.46f}));
    EXPECT_FLOAT_EQ(dusk.PostExposure, -0.34f);
    EXPECT_NEAR(EvaluateAtmosphere(0.8f, {}).SunYawDeg, 16.0f, 1e-2f);
    // A third of the way from nightfall to midnight eases to 7/27.
    EXPECT_NEAR(EvaluateAtmosphere(-0.1f, {}).NightFactor, 0.8815f, 1e-4f);
}

TEST(Atmosphere, AStormClosesInTheFogAndGreysTheLight) {
    const QuarnAtmosphereSample storm = EvaluateAtmosphere(
        0.38f, {.MistWeight = 0.45f, .RainWeight = 1.0f, .StormWeight = 1.0f, .LightningFlash = 0.4f});
    EXPECT_FLOAT_EQ(storm.FogStart, 38.0f);
    EXPECT_FLOAT_EQ(storm.FogEnd, 115.0f);
    EXPECT_NEAR(storm.SunIntensity, 1.1472f, 1e-4f);
    EXPECT_NEAR(storm.PostExposure, -0.492f, 1e-4f);
    EXPECT_THAT(storm.FogColor, Near(Color{0.2328f, 0.3414f, 0.4612f}));
    EXPECT_THAT(storm.AtmoLightTint, Near(Color{0.8102f, 0.8672f, 0.9116f}));
}

} // namespace
} // namespace Tarnwick::VFX
