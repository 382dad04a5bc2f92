/*
 * Brings finished sounds to their loudness and holds their peaks under the ceiling. MasterClip
 * serves mono clips: it trims them, measures the loudest moment, picks a gain and limits. For
 * stereo, Loudness measures the whole piece, and Limit or LimitLoop applies a gain chosen by the
 * caller. All three ways of limiting end in LimitInPlace.
 */
#include "bake/sounds/studio/Mastering.h"

#include <span>

namespace Tarnwick::Bake::Sounds {
namespace {

/// Leaves room for the overshoot of lossy coding.
constexpr double Ceiling = 0.8;
/// A short clip may stay below its loudness rather than have its attack flattened by more than this.
constexpr double MostLimiting = 1.8;
constexpr double MomentSeconds = 0.1;

/// Close to the broadcast weighting: no deep bass, and 4 dB more above 1.5 kHz.
Wave AsHeard(const Wave& wave) {
    return wave.HighPass(38, 0.5).Brighten(1500, 4);
}

double ToLufs(double meanSquare) {
    return -0.691 + 10.0 * std::log10(meanSquare);
}

// Windows overlap by seven eighths so that a short peak is not split between two. The energy is
// divided by the full window, so a clip shorter than 0.1 s measures quieter than it is while it
// lasts.
double LoudestMoment(const Wave& wave) {
    const Wave heard = AsHeard(wave);
    const std::size_t window = ToFrames(MomentSeconds);
    double loudest = 0.0;
    for (std::size_t first = 0; first < heard.Size(); first += window / 8) {
        loudest = std::max(loudest, heard.Slice(first, window).Energy());
    }
    return ToLufs(loudest / static_cast<double>(window));
}

void LimitInPlace(std::span<Wave> channels, double gain, double releaseSeconds) {
    constexpr double AttackSeconds = 0.002;
    std::vector<double> reduction(channels.front().Size());
    for (const Wave& channel : channels) {
        for (std::size_t frame = 0; frame < reduction.size(); ++frame) {
            // Levels under the ceiling are raised to it and need no reduction. A level of 1.6
            // needs 1 - 0.8 / 1.6 = 0.5. The channels share the largest reduction, so the stereo
            // image does not shift.
            const double level = std::max(std::abs(channel.Samples[frame]) * gain, Ceiling);
            reduction[frame] = std::max(reduction[frame], 1.0 - Ceiling / level);
        }
    }
    // Running backwards makes the gain start to fall before a peak arrives; running forwards lets
    // it recover slowly afterwards. Taking the maximum means that neither pass can weaken a
    // reduction a peak needs. Tiny held values become zero instead of decaying forever.
    const auto spread = [](auto first, auto last, double seconds) {
        const double keep = std::exp(-1.0 / (seconds * SampleRate));
        double held = 0.0;
        std::for_each(first, last,
                      [&](double& value) { value = held = std::max(value, held > 1e-9 ? held * keep : 0.0); });
    };
    spread(reduction.rbegin(), reduction.rend(), AttackSeconds);
    spread(reduction.begin(), reduction.end(), releaseSeconds);
    for (Wave& channel : channels) {
        for (std::size_t frame = 0; frame < reduction.size(); ++frame) {
            channel.Samples[frame] *= gain * (1.0 - reduction[frame]);
        }
    }
}

// Both thresholds are relative to the peak, and the tail's is 8 dB higher, so a fading end is
// trimmed sooner than a soft start. The wave must not be silent, or no sample would pass and the
// range would be back to front.
Wave WithoutSilence(const Wave& wave) {
    const auto above = [peak = wave.Peak()](double decibels) {
        return [threshold = peak * FromDecibels(decibels)](double sample) { return std::abs(sample) > threshold; };
    };
    const auto first = std::ranges::find_if(wave.Samples, above(-54.0));
    const auto last = std::find_if(wave.Samples.rbegin(), wave.Samples.rend(), above(-46.0)).base();
    Wave trimmed;
    trimmed.Samples.assign(first, last);
    return trimmed;
}

} // namespace

double Loudness(const Stereo& sound) {
    const std::size_t window = ToFrames(0.4);
    std::vector<double> powers;
    for (std::size_t first = 0; first < sound[0].Size(); first += window) {
        const double energy =
            AsHeard(sound[0].Slice(first, window)).Energy() + AsHeard(sound[1].Slice(first, window)).Energy();
        powers.push_back(energy / static_cast<double>(window));
    }
    const auto meanAbove = [&](double gate) {
        double sum = 0.0;
        double count = 0.0;
        for (const double power : powers) {
            sum += power > gate ? power : 0.0;
            count += power > gate ? 1.0 : 0.0;
        }
        return sum / count;
    };
    // The inner mean skips blocks of near silence; a tenth of it, 10 dB down, is the gate for the
    // final mean, so quiet passages do not pull the result down. If no block passes, the result is
    // not a number.
    return ToLufs(meanAbove(meanAbove(1e-12) / 10.0));
}

Wave MasterClip(const Wave& raw, double loudness) {
    // A moment of silence at either end takes up what the coder smears.
    Wave clip;
    clip.Add(WithoutSilence(raw.HighPass(38)).Fade(0.0005, 0.015), 1.0, 0.002);
    clip.Add(Wave(0.012), 1.0, clip.Seconds());
    const double wanted = FromDecibels(loudness - LoudestMoment(clip));
    // If the clip should be 6 dB louder, `wanted` is about 2.0, but a peak of 0.9 allows only 1.8
    // * 0.8 / 0.9 = 1.6. The peak then reaches 1.44 before it is limited to 0.8.
    LimitInPlace({&clip, 1}, std::min(wanted, MostLimiting * Ceiling / clip.Peak()), 0.012);
    return clip;
}

Stereo Limit(Stereo sound, double gain) {
    LimitInPlace(sound, gain, 0.07);
    return sound;
}

Stereo LimitLoop(const Stereo& loop, double gain) {
    // With a second of its other end on either side, the limiter cannot tell where the loop is cut.
    const std::size_t margin = ToFrames(1.0);
    const std::size_t frames = loop[0].Size();
    Stereo extended;
    for (std::size_t side = 0; side < loop.size(); ++side) {
        // The loop must last at least the one-second margin, or this subtraction wraps around. The
        // final slices remove both margins and return the original length.
        extended[side] = loop[side].Slice(frames - margin, margin);
        extended[side].Add(loop[side], 1.0, ToSeconds(margin));
        extended[side].Add(loop[side].Slice(0, margin), 1.0, ToSeconds(margin + frames));
    }
    extended = Limit(std::move(extended), gain);
    return {extended[0].Slice(margin, frames), extended[1].Slice(margin, frames)};
}

} // namespace Tarnwick::Bake::Sounds
