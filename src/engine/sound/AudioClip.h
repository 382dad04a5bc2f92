#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

/// A mono or stereo sound. An Ogg clip stays compressed until its samples are needed, and a long one for good.
class AudioClip {
public:
    struct Format {
        int Channels = 1;
        int Frequency = 44100;        ///< Frames per second.
        std::int64_t SampleCount = 0; ///< Per channel.
    };

    /// Ogg clips longer than this are decoded as they play instead of being held as samples.
    static constexpr float LongestResidentSeconds = 10.0f;

    /// A clip of raw samples, with the channels interleaved.
    AudioClip(std::string name, std::vector<float> samples, int channels = 1, int frequency = 44100);
    AudioClip(std::string name, std::vector<std::byte> ogg, Format format);

    /// Null when the bytes are damaged, or not a mono or stereo Ogg Vorbis file.
    static std::shared_ptr<AudioClip> FromOgg(std::string name, std::vector<std::byte> ogg);

    const std::string& Name() const { return _name; }
    int Channels() const { return _format.Channels; }
    int Frequency() const { return _format.Frequency; }
    std::int64_t SampleCount() const { return _format.SampleCount; }
    /// In seconds, at pitch 1.
    float Length() const;

    bool IsStreamed() const;
    /// Whether playing it would first have to decode it whole.
    bool AwaitsDecoding() const { return _samples.empty() && !_ogg.empty() && !IsStreamed(); }
    /// Every sample, interleaved; decoded on the first call. Main thread only.
    std::span<const float> Samples() const;
    /// Every sample of an Ogg clip, decoded afresh and not kept; empty for a clip of raw samples. Any thread may call
    /// it, since it reads only the file.
    std::vector<float> DecodeSamples() const;
    /// Keeps what `DecodeSamples` gave elsewhere, unless the samples are here already. Main thread only.
    void AdoptSamples(std::vector<float> samples) const;
    /// The compressed file; empty for a clip of raw samples.
    std::span<const std::byte> Ogg() const { return _ogg; }

private:
    std::string _name;
    Format _format;
    std::vector<std::byte> _ogg;
    mutable std::vector<float> _samples;
};

} // namespace Tarnwick::Engine
