#pragma once

#include "bake/sounds/studio/Curve.h"
#include "bake/sounds/studio/Filter.h"

#include <array>
#include <vector>

namespace Tarnwick::Bake::Sounds {

/// One channel of sound. Each treatment returns a new wave, so that a recipe reads as a chain.
/// Times are in seconds, frequencies in hertz, and a `Curve` spans the wave it is applied to.
class Wave {
public:
    Wave() = default;
    /// Silence.
    explicit Wave(double seconds) : Samples(ToFrames(seconds)) {}

    std::vector<double> Samples;

    std::size_t Size() const { return Samples.size(); }
    double Seconds() const { return ToSeconds(Size()); }
    double Peak() const;
    double Energy() const;
    /// The value between two samples; 0 outside the wave.
    double At(double frame) const;

    /// Mixes `other` in, growing as needed.
    void Add(const Wave& other, double gain = 1.0, double at = 0.0);

    /// `transform(sample, progress)` for every sample in order, with progress running from 0 to 1.
    template <typename Transform>
    Wave Map(Transform transform) const {
        Wave result = *this;
        const double step = 1.0 / static_cast<double>(std::max<std::size_t>(Size(), 2) - 1);
        for (std::size_t frame = 0; frame < Size(); ++frame) {
            result.Samples[frame] = transform(Samples[frame], static_cast<double>(frame) * step);
        }
        return result;
    }

    Wave Gain(const Curve& gain) const;
    /// Scaled so that any two waves seem about as loud as each other.
    Wave Levelled() const;
    /// Rises over `attack`, then dies away like something struck.
    Wave Decay(double attack = 0.001) const;
    /// Grows until the fraction `peakAt` of its length, then falls.
    Wave Swell(double peakAt = 0.5) const;
    Wave Fade(double in, double out) const;
    /// Cut to length, fading over the last third. A shorter wave is left alone.
    Wave Cut(double seconds) const;
    /// Exactly these frames, with silence where the wave has none.
    Wave Slice(std::size_t firstFrame, std::size_t frames) const;
    /// Wrapped around a circle of this length, so that what rings past the end sounds at the start.
    Wave Folded(double seconds) const;

    Wave LowPass(const Curve& hertz, double resonance = 0.707) const;
    Wave HighPass(const Curve& hertz, double resonance = 0.707) const;
    Wave BandPass(const Curve& hertz, double resonance = 1.0) const;
    /// Lifts everything above `hertz`.
    Wave Brighten(double hertz, double decibels) const;
    /// Rings at every multiple of `hertz`: a tube when steady, a jet when swept.
    Wave Comb(const Curve& hertz, double feedback) const;

    /// Saturation; 1 is gentle, 6 is harsh.
    Wave Drive(double amount) const;
    /// A tremolo. From about 25 Hz on it is heard as roughness; a depth of 2 is ring modulation.
    Wave Flutter(const Curve& hertz, double depth) const;
    /// Multiplied by 1 + depth x `control`.
    Wave Modulate(const Wave& control, double depth) const;
    /// Played faster or slower, like a tape.
    Wave Speed(const Curve& speed) const;
    Wave Reversed() const;
    Wave Echo(double delay, double feedback, int repeats) const;
    /// Adds reverberation that lasts `seconds`; `wet` is its level against the dry sound.
    Wave Room(double seconds, double wet) const;

private:
    Wave Filtered(const Curve& hertz, double resonance, double Filter::Bands::*band) const;
};

using Stereo = std::array<Wave, 2>;

/// Mixes `wave` in at a place between -1 (left) and 1 (right).
void Place(Stereo& stereo, const Wave& wave, double pan, double gain = 1.0, double at = 0.0);

struct Layer {
    Wave Sound;
    /// Against the other layers, which are all levelled first.
    double Gain = 1.0;
    double At = 0.0;
};

Wave Mix(std::initializer_list<Layer> layers);

} // namespace Tarnwick::Bake::Sounds
