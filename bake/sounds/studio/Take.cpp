/*
 * Supplies a clip with random numbers, noise and sampled notes. Noise and chance draw on the one
 * generator seeded from name and variant, so the order of calls is part of the result: one more
 * draw changes the random values after it. Notes come from a sampler that is kept from one `Play`
 * to the next.
 */
#include "bake/sounds/studio/Take.h"

#include <cstdint>

namespace Tarnwick::Bake::Sounds {
namespace {

constexpr double ReleaseSeconds = 0.8;

// Hashes in the manner of FNV-1a, but starting from the variant. The cast to `unsigned char` gives
// the same seed whether or not `char` is signed.
std::uint32_t SeedOf(std::string_view name, int variant) {
    auto seed = static_cast<std::uint32_t>(variant);
    for (const char letter : name) {
        seed = (seed ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    return seed;
}

} // namespace

Take::Take(Job& job, std::string_view name, int variant)
    : _job(job), _variant(variant), _random(SeedOf(name, variant)) {}

double Take::Between(double lowest, double highest) {
    return lowest + (highest - lowest) * _random.NextDouble();
}

// Both bounds must be above zero. Between 100 and 400, a draw of 0.5 gives 100 * 4^0.5 = 200.
double Take::HertzBetween(double lowest, double highest) {
    return lowest * std::pow(highest / lowest, _random.NextDouble());
}

double Take::Near(double value, double spread) {
    return value * Between(1.0 - spread, 1.0 + spread);
}

Wave Take::WhiteNoise(double seconds) {
    return Wave(seconds).Map([&](double, double) { return Between(-1.0, 1.0); });
}

Wave Take::PinkNoise(double seconds) {
    double low = 0.0;
    double middle = 0.0;
    double high = 0.0;
    return WhiteNoise(seconds).Map([&](double white, double) {
        // Three low-passes with different corners, plus a little plain white, add up to a slope
        // close to 3 dB per octave.
        low = 0.9975 * low + 0.1 * white;
        middle = 0.963 * middle + 0.3 * white;
        high = 0.57 * high + 1.05 * white;
        return 0.25 * (low + middle + high + 0.18 * white);
    });
}

Wave Take::Wander(double hertz, double seconds) {
    double from = Between(-1.0, 1.0);
    double to = Between(-1.0, 1.0);
    double t = 0.0;
    return Wave(seconds).Map([&](double, double) {
        t += hertz / SampleRate;
        if (t >= 1.0) {
            t -= 1.0;
            from = to;
            to = Between(-1.0, 1.0);
        }
        // The curve is flat at t = 0 and t = 1, so successive stretches join without a kink.
        return from + (to - from) * t * t * (3.0 - 2.0 * t);
    });
}

Wave Take::Play(Instrument instrument, std::initializer_list<int> keys, double seconds, int velocity) {
    // Loaded on first use, so a clip without sampled notes neither reads the font nor depends on
    // it.
    if (!_sampler) {
        _sampler.emplace(Sampler::SoundFont(_job));
    }
    Stereo output;
    _sampler->Select(instrument);
    for (const int key : keys) {
        _sampler->NoteOn(key, velocity);
    }
    _sampler->RenderUntil(output, seconds);
    for (const int key : keys) {
        _sampler->NoteOff(key);
    }
    // Lengths count from the start of `output`: for 2 seconds, the keys are let go at 2.0 and the
    // recording ends at 2.8.
    _sampler->RenderUntil(output, seconds + ReleaseSeconds);
    output[0].Add(output[1]);
    return output[0].Fade(0.0, ReleaseSeconds / 2.0);
}

} // namespace Tarnwick::Bake::Sounds
