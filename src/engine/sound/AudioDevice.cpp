/*
 * Pulls sound out of the mixer through an SDL device, or discards it when there is none. With
 * speakers open, SDL calls FillBuffer on its own thread whenever it wants more; otherwise Tick
 * makes the mixer skip the frames that the elapsed time is worth. A device id of 0 marks the
 * silent case.
 */
#include "engine/sound/AudioDevice.h"

#include "base/Log.h"
#include "engine/sound/Mixer.h"

#include <SDL.h>

namespace Tarnwick::Engine {
namespace {

/// About 23 ms: enough to ride out a software renderer hogging every core, too little to notice on a hit.
constexpr Uint16 BufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Render(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

void WarnNoSound() {
    Log::Warning("[AudioDevice] No sound device ({}); playing silently.", SDL_GetError());
}

} // namespace

AudioDevice::AudioDevice(Mixer& mixer, Kind kind) : _mixer(mixer) {
    if (kind == Kind::Speakers) {
        OpenSpeakers();
    }
}

AudioDevice::~AudioDevice() {
    if (!IsSilent()) {
        // SDL makes no more callbacks once this returns, so the mixer has to live at least until
        // then.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::Tick(double unscaledDt) {
    if (!IsSilent()) {
        return;
    }
    _framesOwed += unscaledDt * Mixer::Frequency;
    const auto frames = static_cast<std::int64_t>(_framesOwed);
    // The fraction is carried over so the clock does not fall behind: a tick worth 800.4 frames
    // skips 800 and leaves 0.4 for the next.
    _framesOwed -= static_cast<double>(frames);
    _mixer.Skip(frames);
}

void AudioDevice::OpenSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnNoSound();
        return;
    }

    SDL_AudioSpec format{};
    format.freq = Mixer::Frequency;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BufferFrames;
    format.callback = FillBuffer;
    format.userdata = &_mixer;
    // With no format changes allowed, SDL converts for the hardware itself, and the callback can
    // count on stereo floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (IsSilent()) {
        WarnNoSound();
        // Balances the initialisation here, since the destructor does nothing for a silent device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused, so no callback comes before this.
    SDL_PauseAudioDevice(_device, 0);
}

} // namespace Tarnwick::Engine
