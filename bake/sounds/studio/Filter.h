/*
 * Splits a signal into low, band and high parts, one sample at a time. Tune changes only the
 * coefficients and Step only the state, so a sweep can retune between samples without a break in
 * the sound.
 */
#pragma once

#include "bake/sounds/studio/Units.h"

#include <algorithm>

namespace Tarnwick::Bake::Sounds {

/// A state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    struct Bands {
        double Low;
        double Band; ///< Gain 1 at the centre.
        double High;
    };

    Filter() = default;
    Filter(double hertz, double resonance, double rate = SampleRate) { Tune(hertz, resonance, rate); }

    void Tune(double hertz, double resonance, double rate = SampleRate) {
        // The tangent runs to infinity at half the sample rate, so the ratio stops at 0.48.
        _g = std::tan(std::numbers::pi * std::min(hertz / rate, 0.48));
        _k = 1.0 / resonance;
        _scale = 1.0 / (1.0 + _g * (_g + _k));
    }

    Bands Step(double input) {
        const double high = (input - (_g + _k) * _band - _low) * _scale;
        const double band = _g * high + _band;
        const double low = _g * band + _low;
        _band = band + _g * high;
        _low = low + _g * band;
        return {.Low = low, .Band = band * _k, .High = high};
    }

private:
    // Untuned, the filter passes its input out as High and leaves Low and Band at zero.
    double _g = 0.0;
    double _k = 1.0;
    double _scale = 1.0;
    double _band = 0.0;
    double _low = 0.0;
};

} // namespace Tarnwick::Bake::Sounds
