/*
 * Holds a sound as raw samples or as an Ogg file that is decoded on demand. FromOgg reads the
 * format up front, so length and counts are known before any decoding. Samples decodes in place,
 * while DecodeSamples and AdoptSamples split that work so the decoding can happen on another
 * thread.
 */
#include "engine/sound/AudioClip.h"

#include "engine/sound/VorbisDecoder.h"

#include <utility>

namespace Tarnwick::Engine {

// The count is taken before the samples are moved away, because _format is declared ahead of
// _samples; the other way round it would be 0. Six floats in two channels give a count of 3.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _format{.Channels = channels,
                                      .Frequency = frequency,
                                      .SampleCount = std::ssize(samples) / channels},
      _samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::vector<std::byte> ogg, Format format)
    : _name(std::move(name)), _format(format), _ogg(std::move(ogg)) {}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, std::vector<std::byte> ogg) {
    const auto format = VorbisDecoder::PeekFormat(ogg);
    return format ? std::make_shared<AudioClip>(std::move(name), std::move(ogg), *format) : nullptr;
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(SampleCount()) / Frequency());
}

bool AudioClip::IsStreamed() const {
    return !_ogg.empty() && Length() > LongestResidentSeconds;
}

std::span<const float> AudioClip::Samples() const {
    if (_samples.empty() && !_ogg.empty()) {
        _samples = DecodeSamples();
    }
    return _samples;
}

std::vector<float> AudioClip::DecodeSamples() const {
    if (_ogg.empty()) {
        return {};
    }
    std::vector<float> samples(static_cast<std::size_t>(SampleCount() * Channels()));
    VorbisDecoder(_ogg, Channels()).Decode(samples);
    return samples;
}

void AudioClip::AdoptSamples(std::vector<float> samples) const {
    // Samples already present stay put, which keeps spans handed out by Samples valid. A buffer of
    // the wrong size is dropped: a stereo clip of 3 frames takes exactly 6 floats.
    if (_samples.empty() && std::ssize(samples) == SampleCount() * Channels()) {
        _samples = std::move(samples);
    }
}

} // namespace Tarnwick::Engine
