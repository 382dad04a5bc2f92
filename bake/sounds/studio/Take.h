#pragma once

#include "bake/sounds/studio/Sampler.h"
#include "base/Random.h"

#include <optional>
#include <string_view>

namespace Tarnwick::Bake::Sounds {

/// The recording of one clip: its raw materials, and the chance that makes its variants differ.
/// The same name and variant always give the same sound.
class Take {
public:
    Take(Job& job, std::string_view name, int variant = 0);

    /// Counts from 0.
    int Variant() const { return _variant; }
    /// This variant's entry; the list repeats when it is short.
    template <typename Value>
    Value ByVariant(std::initializer_list<Value> values) const {
        return values.begin()[static_cast<std::size_t>(_variant) % values.size()];
    }

    double Between(double lowest, double highest);
    /// Spread evenly over the octaves in between.
    double HertzBetween(double lowest, double highest);
    /// `value`, give or take a fraction of it.
    double Near(double value, double spread = 0.08);
    template <typename Value>
    Value Pick(std::initializer_list<Value> values) {
        return values.begin()[_random.Range(0, static_cast<int>(values.size()))];
    }

    Wave WhiteNoise(double seconds);
    /// Equal energy in each octave.
    Wave PinkNoise(double seconds);
    /// Drifts smoothly between -1 and 1, turning `hertz` times a second.
    Wave Wander(double hertz, double seconds);

    /// A sampled note or chord, held for `seconds` and then left to ring.
    Wave Play(Instrument instrument, std::initializer_list<int> keys, double seconds, int velocity = 100);

private:
    Job& _job;
    int _variant;
    Random _random;
    std::optional<Sampler> _sampler;
};

} // namespace Tarnwick::Bake::Sounds
