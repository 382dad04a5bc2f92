#pragma once

#include <span>

/// Bends the peaks of the final mix, so that many loud cues at once do not clip.
namespace Tarnwick::Audio::AudioSoftLimiter {

/// Samples up to this pass unchanged.
constexpr float Threshold = 0.72f;
constexpr float KneeHeadroom = 0.18f;
/// Approached and never passed.
constexpr float Ceiling = Threshold + KneeHeadroom;

/// Runs on the audio thread.
void OnAudioFilterRead(std::span<float> samples);

} // namespace Tarnwick::Audio::AudioSoftLimiter
