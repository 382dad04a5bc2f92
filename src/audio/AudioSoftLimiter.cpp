/*
 * Rewrites each sample above the threshold in place along a tanh curve: 0.9 gives 0.72 + 0.18 *
 * tanh(1), about 0.857, and -0.9 its mirror image.
 */
#include "audio/AudioSoftLimiter.h"

#include <cmath>

namespace Tarnwick::Audio::AudioSoftLimiter {

void OnAudioFilterRead(std::span<float> samples) {
    for (float& sample : samples) {
        if (const float level = std::abs(sample); level > Threshold) {
            const auto bend = static_cast<float>(std::tanh(static_cast<double>((level - Threshold) / KneeHeadroom)));
            sample = std::copysign(Threshold + KneeHeadroom * bend, sample);
        }
    }
}

} // namespace Tarnwick::Audio::AudioSoftLimiter
