/*
 * Measures, reshapes and mixes sound held as plain samples. `Add` changes its own wave, while the
 * treatments work on copies, so a chain leaves its source untouched. Many of them pass a lambda to
 * `Map`, which visits the samples in order; filters, phases and delay lines rely on that to carry
 * state from one sample to the next. `Comb` and `Speed` read between samples through `At`. `Mix`
 * levels its layers before applying their gains, and `Place` spreads one wave over two channels.
 */
#include "bake/sounds/studio/Wave.h"

#include "bake/sounds/studio/Reverb.h"

#include <numeric>

namespace Tarnwick::Bake::Sounds {
namespace {

/// From 0 to 1 with no corner at either end.
double Ease(double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double Wave::Peak() const {
    double peak = 0.0;
    for (const double sample : Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Wave::Energy() const {
    return std::inner_product(Samples.begin(), Samples.end(), Samples.begin(), 0.0);
}

// Runs a cubic through the two samples on either side. At t = 0 it gives b, and as t nears 1 it
// approaches c, so neighbouring stretches join without a jump. Taps outside the wave count as 0,
// which lets `Comb` ask for times before its start.
double Wave::At(double frame) const {
    const double whole = std::floor(frame);
    const auto tap = [&](double offset) {
        const double index = whole + offset;
        return index >= 0.0 && index < static_cast<double>(Size()) ? Samples[static_cast<std::size_t>(index)] : 0.0;
    };
    const double a = tap(-1);
    const double b = tap(0);
    const double c = tap(1);
    const double d = tap(2);
    const double t = frame - whole;
    return b + 0.5 * t * (c - a + t * (2.0 * a - 5.0 * b + 4.0 * c - d + t * (3.0 * (b - c) + d - a)));
}

void Wave::Add(const Wave& other, double gain, double at) {
    // `at` must not be negative, because it becomes an unsigned frame count; 0.5 s is frame 22050.
    const std::size_t first = ToFrames(at);
    Samples.resize(std::max(Size(), first + other.Size()));
    for (std::size_t frame = 0; frame < other.Size(); ++frame) {
        Samples[first + frame] += other.Samples[frame] * gain;
    }
}

Wave Wave::Gain(const Curve& gain) const {
    return Map([&](double sample, double progress) { return sample * gain.At(progress); });
}

Wave Wave::Levelled() const {
    const std::size_t window = ToFrames(0.03);
    double energy = 0.0;
    double loudest = 0.0;
    // A running sum over the last 1323 frames: each step adds the arriving square and takes off
    // the leaving one.
    for (std::size_t frame = 0; frame < Size(); ++frame) {
        const double leaving = frame >= window ? Samples[frame - window] : 0.0;
        energy += Samples[frame] * Samples[frame] - leaving * leaving;
        loudest = std::max(loudest, energy);
    }
    // A click holds next to no energy, so its peak has a say too.
    const double level = std::max(std::sqrt(loudest / static_cast<double>(window)), Peak() / 4.0);
    // Silence has no level to divide by and comes back as it is.
    return level > 0.0 ? Gain(1.0 / level) : *this;
}

// After the attack, `fall` runs from 0 to 1. The exponential alone would stop near 0.03, so the
// last factor brings the end down to 0. `attack` must be above 0 and shorter than the wave, since
// both parts are divisors.
Wave Wave::Decay(double attack) const {
    const double rise = attack / Seconds();
    return Map([&](double sample, double progress) {
        const double fall = std::max(progress - rise, 0.0) / (1.0 - rise);
        return sample * Ease(progress / rise) * std::exp(-3.5 * fall) * (1.0 - fall * fall);
    });
}

Wave Wave::Swell(double peakAt) const {
    return Map([&](double sample, double progress) {
        const double height = progress < peakAt ? progress / peakAt : (1.0 - progress) / (1.0 - peakAt);
        return sample * height * std::sin(height * Turn / 4.0);
    });
}

Wave Wave::Fade(double in, double out) const {
    const double seconds = Seconds();
    return Map([&](double sample, double progress) {
        const double rising = in > 0.0 ? Ease(progress * seconds / in) : 1.0;
        const double falling = out > 0.0 ? Ease((1.0 - progress) * seconds / out) : 1.0;
        return sample * rising * falling;
    });
}

Wave Wave::Cut(double seconds) const {
    return seconds < Seconds() ? Slice(0, ToFrames(seconds)).Fade(0.0, seconds / 3.0) : *this;
}

Wave Wave::Slice(std::size_t firstFrame, std::size_t frames) const {
    Wave slice;
    slice.Samples.resize(frames);
    for (std::size_t frame = 0; frame < frames && firstFrame + frame < Size(); ++frame) {
        slice.Samples[frame] = Samples[firstFrame + frame];
    }
    return slice;
}

Wave Wave::Folded(double seconds) const {
    Wave circle(seconds);
    for (std::size_t frame = 0; frame < Size(); ++frame) {
        // In a circle of 1000 frames, frame 1200 is added onto frame 200.
        circle.Samples[frame % circle.Size()] += Samples[frame];
    }
    return circle;
}

Wave Wave::Filtered(const Curve& hertz, double resonance, double Filter::Bands::*band) const {
    constexpr int RetuneFrames = 16;
    Filter filter;
    int frame = 0;
    return Map([&](double sample, double progress) {
        // The count starts at 0, so the filter is tuned before its first step; later retunings
        // change the one filter that runs through the whole wave.
        if (frame++ % RetuneFrames == 0) {
            filter.Tune(hertz.AtByRatio(progress), resonance);
        }
        return filter.Step(sample).*band;
    });
}

Wave Wave::LowPass(const Curve& hertz, double resonance) const {
    return Filtered(hertz, resonance, &Filter::Bands::Low);
}

Wave Wave::HighPass(const Curve& hertz, double resonance) const {
    return Filtered(hertz, resonance, &Filter::Bands::High);
}

Wave Wave::BandPass(const Curve& hertz, double resonance) const {
    return Filtered(hertz, resonance, &Filter::Bands::Band);
}

Wave Wave::Brighten(double hertz, double decibels) const {
    // Half the decibels go to the band and the full amount to the highs: 12 dB multiplies them by
    // about 2 and 4, and leaves the lows alone.
    const double bandGain = FromDecibels(decibels / 2.0);
    Filter shelf(hertz, 0.707);
    return Map([&](double sample, double) {
        const auto [low, band, high] = shelf.Step(sample);
        return low + bandGain * (band + bandGain * high);
    });
}

Wave Wave::Comb(const Curve& hertz, double feedback) const {
    Wave past;
    return Map([&](double sample, double progress) {
        const double delay = SampleRate / hertz.AtByRatio(progress);
        // `past` holds the output, not the input, so each echo is fed back again. At 441 Hz the
        // delay is 100 samples, and the first 100 frames pass almost unchanged.
        return past.Samples.emplace_back(sample + feedback * past.At(static_cast<double>(past.Size()) - delay));
    });
}

Wave Wave::Drive(double amount) const {
    // Scaling by the peak makes the effect independent of the input's level: the loudest sample
    // always ends at tanh(amount), about 0.76 for 1.
    const double gain = amount / Peak();
    return Map([&](double sample, double) { return std::tanh(sample * gain); });
}

Wave Wave::Flutter(const Curve& hertz, double depth) const {
    double phase = 0.0;
    return Map([&](double sample, double progress) {
        // Adding up the phase keeps the tremolo continuous while its rate changes. The gain swings
        // between 1 and 1 - depth.
        phase += hertz.AtByRatio(progress) / SampleRate;
        return sample * (1.0 - depth * 0.5 * (1.0 - std::cos(Turn * phase)));
    });
}

Wave Wave::Modulate(const Wave& control, double depth) const {
    // Padding with silence keeps the index in range when the control is shorter; the remaining
    // samples then keep their level.
    const Wave aligned = control.Slice(0, Size());
    std::size_t frame = 0;
    return Map([&](double sample, double) { return sample * (1.0 + depth * aligned.Samples[frame++]); });
}

Wave Wave::Speed(const Curve& speed) const {
    Wave result;
    const auto end = static_cast<double>(Size());
    double position = 0.0;
    while (position < end) {
        result.Samples.push_back(At(position));
        // The curve is read by position in the source, not by time in the result. The speed has to
        // stay above 0 for the loop to end.
        position += speed.AtByRatio(position / end);
    }
    return result;
}

Wave Wave::Reversed() const {
    Wave result = *this;
    std::ranges::reverse(result.Samples);
    return result;
}

Wave Wave::Echo(double delay, double feedback, int repeats) const {
    Wave result = *this;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        result.Add(*this, std::pow(feedback, repeat), delay * repeat);
    }
    return result;
}

Wave Wave::Room(double seconds, double wet) const {
    const Wave tail = Reverberate(*this, seconds)[0];
    Wave result = *this;
    // The tail is first matched to the dry energy, so a `wet` of 0.5 gives it a quarter of that
    // energy.
    result.Add(tail, wet * std::sqrt(Energy() / tail.Energy()));
    return result;
}

void Place(Stereo& stereo, const Wave& wave, double pan, double gain, double at) {
    // The angle runs from 0 to a quarter turn, so the squares of both gains add up to the same
    // power anywhere; the centre gets 0.707 on each side.
    const double angle = (pan + 1.0) * Turn / 8.0;
    stereo[0].Add(wave, gain * std::cos(angle), at);
    stereo[1].Add(wave, gain * std::sin(angle), at);
}

Wave Mix(std::initializer_list<Layer> layers) {
    Wave mix;
    for (const Layer& layer : layers) {
        // Resonant treatments leave a layer still ringing at its last sample.
        mix.Add(layer.Sound.Levelled().Fade(0.0, 0.004), layer.Gain, layer.At);
    }
    return mix;
}

} // namespace Tarnwick::Bake::Sounds
