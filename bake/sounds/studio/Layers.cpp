/*
 * Builds the stock sounds that recipes mix. The tones at the bottom are computed sample by sample
 * with a running phase; struck and airy sounds shape those tones or a Take's noise. Scatter is the
 * base of the showers: Crackle, Rubble, Bubbles, Shards and Sparkle differ only in the grain they
 * give it. Random choices are drawn from the Take in the order of the calls, so reordering calls
 * can change what is heard.
 */
#include "bake/sounds/studio/Layers.h"

namespace Tarnwick::Bake::Sounds {
namespace {

constexpr double HighestPartialHertz = 16000.0;

/// How a material rings: the ratios of its partials, and how much weaker and shorter each is than the one before.
struct Resonance {
    // The first ratio has to be exactly 1.0: Strike compares against it to leave the fundamental
    // in tune.
    std::array<double, 6> Ratios;
    double Falloff;
    double Shortening;
};

/// In the order of `Material`.
constexpr std::array Resonances{
    Resonance{{1.0, 2.32, 4.25, 6.63, 9.38, 12.4}, 0.45, 0.62},
    Resonance{{1.0, 1.012, 1.73, 2.33, 2.35, 3.91}, 0.8, 0.85},
    Resonance{{1.0, 1.47, 2.09, 2.56, 3.41, 4.87}, 0.86, 0.86},
    Resonance{{1.0, 2.0, 2.38, 3.0, 4.02, 5.33}, 0.72, 0.78},
    Resonance{{1.0, 2.57, 4.64, 6.98, 9.7, 12.9}, 0.42, 0.55},
    Resonance{{1.0, 1.38, 1.93, 2.71, 3.3, 4.6}, 0.85, 0.8},
};

/// A sine that dies by 60 dB over `seconds`.
Wave Partial(double hertz, double seconds) {
    // Each sample is computed from the two before it, which spares a sine per frame. The radius
    // shrinks the wave a little every frame and reaches a thousandth of its size after `seconds`.
    // The starting values make the first sample returned exactly 0, so there is no click.
    const double radius = FromDecibels(-60.0 / (seconds * SampleRate));
    const double pull = 2.0 * radius * std::cos(Turn * hertz / SampleRate);
    double current = 0.0;
    double previous = -std::sin(Turn * hertz / SampleRate);
    return Wave(seconds).Map([&](double, double) {
        const double next = pull * current - radius * radius * previous;
        previous = current;
        current = next;
        return previous;
    });
}

/// The nearest note of the D minor pentatonic scale at or below `hertz`.
double InKey(double hertz) {
    // Indexed by the note within the octave, from C. For 500 Hz the nearest key is 71, a B; 71 %
    // 12 = 11 steps down 2, giving 69, the A at 440 Hz. The key must not be negative, so `hertz`
    // has to stay above about 8.
    constexpr std::array<int, 12> StepsDown{0, 1, 0, 1, 2, 0, 1, 0, 1, 0, 1, 2};
    const auto key = static_cast<int>(std::lround(69.0 + 12.0 * std::log2(hertz / 440.0)));
    return KeyToHertz(key - StepsDown[static_cast<std::size_t>(key % 12)]);
}

} // namespace

Wave Sine(const Curve& hertz, double seconds) {
    return Fm(hertz, 1.0, 0.0, seconds);
}

Wave Saw(const Curve& hertz, double seconds) {
    // Half way up the ramp the saw is at zero, so it starts without a jump.
    double phase = 0.5;
    return Wave(seconds).Map([&](double, double progress) {
        const double step = hertz.AtByRatio(progress) / SampleRate;
        phase = std::fmod(phase + step, 1.0);
        // Rounding off the drop keeps it from aliasing.
        const double after = std::max(1.0 - phase / step, 0.0);
        // Each correction acts only within one step of the drop. With a step of 0.01 and a phase
        // of 0.995, `before` is 0.5 and the sample goes from 0.99 to 0.74.
        const double before = std::max(1.0 - (1.0 - phase) / step, 0.0);
        return 2.0 * phase - 1.0 + after * after - before * before;
    });
}

Wave Fm(const Curve& hertz, double ratio, const Curve& brightness, double seconds) {
    double angle = 0.0;
    return Wave(seconds).Map([&](double, double progress) {
        // The angle is summed frame by frame, so a sweep bends the pitch without breaking the
        // wave. With a brightness of 0 the inner sine vanishes, which is how Sine uses this.
        angle += Turn * hertz.AtByRatio(progress) / SampleRate;
        return std::sin(angle + brightness.At(progress) * std::sin(angle * ratio));
    });
}

Wave Drone(Take& take, const Curve& hertz, double seconds) {
    Wave drone;
    // The saws are added at full gain, so the sum can peak near four times a single one.
    for (const double detune : {0.988, 0.996, 1.003, 1.011}) {
        drone.Add(Saw(hertz * take.Near(detune, 0.003), seconds));
    }
    return drone;
}

Wave Thump(double fromHertz, double toHertz, double seconds) {
    double angle = 0.0;
    const Wave tone = Wave(seconds).Map([&](double, double progress) {
        // Most of the drop comes early. From 300 to 190 Hz, a third of the way through leaves
        // exp(-3), about 5% of the gap, or roughly 195 Hz.
        angle += Turn * (toHertz + (fromHertz - toHertz) * std::exp(-9.0 * progress)) / SampleRate;
        return std::sin(angle);
    });
    // The overtones are all that a phone's speaker can play of it.
    return tone.Decay().Drive(2.2);
}

Wave Snap(Take& take, const Curve& hertz, double seconds, double resonance) {
    return take.PinkNoise(seconds).BandPass(hertz, resonance).Decay(0.0005);
}

Wave Strike(Take& take, Material material, double hertz, double seconds) {
    const Resonance& resonance = Resonances[static_cast<std::size_t>(material)];
    Wave ring(seconds);
    double gain = 1.0;
    double length = seconds;
    // Gain and length shrink even when a partial is too high to be played, so the others keep
    // their places in the series. For wood, the third partial has a gain of about 0.42 * 0.42 =
    // 0.18 and 0.55 * 0.55 = 0.30 of the length. The random detuning and gain keep two strikes
    // from sounding identical.
    for (const double ratio : resonance.Ratios) {
        const double partialHertz = hertz * (ratio == 1.0 ? 1.0 : take.Near(ratio, 0.006));
        if (partialHertz < HighestPartialHertz) {
            ring.Add(Partial(partialHertz, length), take.Near(gain, 0.25));
        }
        gain *= resonance.Falloff;
        length *= resonance.Shortening;
    }
    return ring.Fade(0.0004, 0.0);
}

// The bass starts at 3.4 times `hertz` and uses 0.6 of the time: 44 Hz over 1.3 s falls from about
// 150 Hz in 0.78 s, and the noise carries the rest.
Wave Boom(Take& take, double hertz, double seconds) {
    return Mix({
                   {Snap(take, {3200, 900}, 0.05, 0.6), 0.7},
                   {Thump(hertz * 3.4, hertz, seconds * 0.6), 0.9},
                   {take.PinkNoise(seconds).LowPass({5000, 1100, 500, 260, 150}).HighPass(70).Decay(0.004), 1.0},
                   {Rumble(take, hertz * 4.0, seconds).Decay(0.06), 0.45},
               })
        .Drive(2.0);
}

Wave Ink(Take& take, double hertz, double seconds) {
    return Mix({
        {take.PinkNoise(seconds).BandPass(Curve{3.2, 1.2, 0.6, 0.4} * hertz, 4.0).Flutter({90, 45}, 0.6).Decay()},
        {Bubbles(take, {seconds * 0.7, 110}, hertz * 0.6, hertz * 2.2), 0.55, 0.008},
    });
}

Wave Whoosh(Take& take, const Curve& hertz, double seconds, double peakAt, double resonance) {
    // Both bands are cut from the same noise, so they move as one gust instead of two.
    const Wave air = take.PinkNoise(seconds);
    Wave whoosh = air.BandPass(hertz, resonance).LowPass(hertz * 3.0);
    whoosh.Add(air.BandPass(hertz * 2.3, resonance * 2.0), 0.4);
    return whoosh.Modulate(take.Wander(38, seconds), 0.3).Swell(peakAt);
}

Wave Flame(Take& take, const Curve& brightnessHertz, double seconds) {
    const Wave roar = take.PinkNoise(seconds).LowPass(brightnessHertz, 0.9).HighPass(110);
    // Grains that start near the end ring past it, so the crackle is cut back to the roar's
    // length.
    return Mix({
        {roar.Modulate(take.Wander(27, seconds), 0.7).Drive(2.5)},
        {Crackle(take, {seconds, 60, 1}, 3000).Cut(seconds), 0.5},
    });
}

Wave Rumble(Take& take, double hertz, double seconds) {
    const Wave noise = take.PinkNoise(seconds).LowPass(hertz).HighPass(45);
    return noise.Modulate(take.Wander(13, seconds), 0.65).Drive(1.8);
}

// Time moves on whether or not a grain is placed, so a density of 0.4 keeps about four tries in
// ten. The gaps run from 0.1 to 1.9 of the mean, which avoids a regular beat. Squaring the size
// makes quiet grains more common than loud ones, and thin stretches are softer too. A grain may
// ring beyond the shower's end.
Wave Scatter(Take& take, const Shower& shower, const std::function<Wave(double)>& grain) {
    Wave scattered(shower.Seconds);
    double time = 0.0;
    while (time < shower.Seconds) {
        const double progress = time / shower.Seconds;
        const double density = shower.Density.At(progress);
        if (take.Between(0, 1) <= density) {
            const double size = take.Between(0.45, 1);
            scattered.Add(grain(progress), size * size * std::sqrt(density), time);
        }
        time += take.Between(0.1, 1.9) / shower.PerSecond;
    }
    return scattered;
}

Wave Crackle(Take& take, const Shower& shower, double hertz) {
    return Scatter(take, shower, [&](double) {
        const double centre = take.HertzBetween(hertz * 0.5, hertz * 2.0);
        return Snap(take, centre, take.Between(0.002, 0.009), 1.6);
    });
}

Wave Rubble(Take& take, const Shower& shower, double hertz) {
    return Scatter(take, shower, [&](double) {
        const double pitch = take.HertzBetween(hertz * 0.5, hertz * 2.2);
        return Mix({{Strike(take, Material::Stone, pitch, 0.035), 0.7}, {Snap(take, pitch * 1.6, 0.03, 0.9)}});
    });
}

Wave Bubble(double hertz) {
    // Lower bubbles last longer: at 520 Hz the length is 0.008 + 0.05 = 0.058 s.
    return Sine({hertz, hertz * 1.2, hertz * 1.7}, 0.008 + 26.0 / hertz).Decay(0.0012);
}

Wave Bubbles(Take& take, const Shower& shower, double lowestHertz, double highestHertz) {
    return Scatter(take, shower, [&](double) { return Bubble(take.HertzBetween(lowestHertz, highestHertz)); });
}

Wave Shards(Take& take, const Shower& shower, Material material, double hertz) {
    return Scatter(take, shower, [&](double) {
        const double pitch = take.HertzBetween(hertz * 0.7, hertz * 1.45);
        return Strike(take, material, pitch, take.Between(0.08, 0.26));
    });
}

Wave Sparkle(Take& take, const Shower& shower, const Curve& hertz) {
    return Scatter(take, shower, [&](double progress) {
        // The random spread comes before the snap to the scale, so chimes scatter over
        // neighbouring notes and stay in key.
        const double pitch = InKey(take.Near(hertz.AtByRatio(progress), 0.3));
        return Strike(take, Material::Glass, pitch, 0.45).Fade(0.003, 0.0);
    });
}

Wave Chitter(Take& take, double hertz, const Curve& clicksPerSecond, double seconds) {
    // The high-pass removes the slow ramp of the saw and leaves its sudden drops, one click per
    // cycle.
    const Wave clicks = Saw(clicksPerSecond, seconds).HighPass(1500);
    Wave shell = clicks.BandPass(Curve{0.85, 1.25, 0.95} * hertz, 14);
    shell.Add(clicks.BandPass(Curve{1.9, 1.5, 2.1} * hertz, 18), 0.6);
    return shell.Modulate(take.Wander(30, seconds), 0.6).Drive(5).LowPass(8000).Fade(0.01, seconds / 3);
}

// Notes overlap when `hold` is longer than `step`, and the last one ends after (keys - 1) * step +
// hold.
Wave Run(Take& take, Instrument instrument, std::initializer_list<int> keys, double step, double hold) {
    Wave run;
    double time = 0.0;
    for (const int key : keys) {
        run.Add(take.Play(instrument, {key}, hold), 1.0, time);
        time += step;
    }
    return run;
}

Wave Riser(Take& take, double seconds) {
    // Slicing before the reversal drops any ring beyond `seconds` and puts the stroke on the very
    // last frames, where the caller can time it.
    return take.Play(OrchestraKit, {CymbalKey}, seconds).Slice(0, ToFrames(seconds)).Reversed().Swell(0.96);
}

} // namespace Tarnwick::Bake::Sounds
