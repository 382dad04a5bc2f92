/*
 * Drives one mixer channel, claimed for the life of the source. Volume, pitch, pan and pause are
 * written straight to the channel, while starting and stopping hand the mixer a new playback or
 * null to put in place of the current one.
 */
#include "engine/sound/AudioSource.h"

#include "engine/sound/PlaybackPool.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tarnwick::Engine {
namespace {

constexpr float LowestPitch = 0.25f;
constexpr float HighestPitch = 3.0f;

/// A NaN must never reach the audio thread, where it would end up in an index or in the speakers.
float Confine(float value, float lowest, float highest) {
    // std::clamp would let a NaN through, as its comparisons all fail. Here it counts as 0 before
    // clamping, so a NaN volume gives 0 and a NaN pitch 0.25.
    return std::isnan(value) ? std::clamp(0.0f, lowest, highest) : std::clamp(value, lowest, highest);
}

} // namespace

AudioSource::AudioSource(Mixer& mixer) : _mixer(mixer), _channel(mixer.ClaimChannel()) {
    SetVolume(1.0f);
    SetPitch(1.0f);
    SetPan(0.0f);
}

AudioSource::~AudioSource() {
    // Stopped before the channel is released, so that it is not up for claiming with this source's
    // playback still wanted.
    Stop();
    _channel.InUse = false;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip != _clip) {
        Stop();
        _clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    _channel.Volume = Confine(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    _channel.Pitch = Confine(pitch, LowestPitch, HighestPitch);
}

void AudioSource::SetPan(float pan) {
    _channel.Pan = Confine(pan, -1.0f, 1.0f);
}

void AudioSource::Play() {
    // A paused source carries on with the playback it has; otherwise a new one replaces whatever
    // is there.
    if (IsPaused()) {
        _channel.Paused = false;
    } else {
        PlayScheduled(0.0);
    }
}

void AudioSource::PlayScheduled(double clockTime) {
    if (_clip) {
        const std::int64_t startFrame = std::llround(clockTime * Mixer::Frequency);
        _mixer.Replace(_channel, &_mixer._playbacks->Create(_clip, _loop, startFrame));
    }
}

void AudioSource::Pause() {
    _channel.Paused = true;
}

void AudioSource::Stop() {
    _mixer.Replace(_channel, nullptr);
}

bool AudioSource::IsUnderWay() const {
    const Playback* const playback = _channel.Wanted;
    // A playback may have ended while the channel still points to it, so the pointer alone does
    // not settle it.
    return playback != nullptr && !playback->HasEnded();
}

} // namespace Tarnwick::Engine
