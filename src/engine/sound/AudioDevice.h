#pragma once

#include <cstdint>

namespace Tarnwick::Engine {

class Mixer;

/// Draws sound out of the mixer: into the speakers, or into nothing at the pace of the frames.
class AudioDevice {
public:
    enum class Kind { Speakers, Silent };

    /// When the speakers cannot be opened it says so in the log and is silent.
    AudioDevice(Mixer& mixer, Kind kind);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const { return _device == 0; }

    /// Keeps the audio clock running while silent. Call once a frame.
    void Tick(double unscaledDt);

private:
    void OpenSpeakers();

    Mixer& _mixer;
    std::uint32_t _device = 0;
    double _framesOwed = 0.0;
};

} // namespace Tarnwick::Engine
