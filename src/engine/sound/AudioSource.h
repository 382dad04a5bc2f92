#pragma once

#include "engine/sound/Mixer.h"

#include <memory>

namespace Tarnwick::Engine {

class AudioClip;

/// One output of the mixer, playing one clip at a time. Main thread only; the mixer must outlive it.
class AudioSource {
public:
    explicit AudioSource(Mixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// A different clip stops whatever is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    bool Loops() const { return _loop; }
    /// Applies from the next start.
    void SetLoop(bool loop) { _loop = loop; }

    float Volume() const { return _channel.Volume; }
    /// Linear, 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _channel.Pitch; }
    /// Playback speed, 0.25..3: the clip lasts its length divided by this.
    void SetPitch(float pitch);
    float Pan() const { return _channel.Pan; }
    /// -1 is left, 1 is right.
    void SetPan(float pan);

    /// Resumes when paused, and otherwise starts from the beginning. Does nothing without a clip.
    /// Allocates only to start a clip that is streamed or still awaits decoding.
    void Play();
    /// Starts from the beginning at this very sample of the audio clock, or at once when that has passed.
    void PlayScheduled(double clockTime);
    void Pause();
    /// Also cancels a scheduled start.
    void Stop();

    /// True from the call that starts or schedules the clip until it is paused, stopped or over.
    bool IsPlaying() const { return IsUnderWay() && !_channel.Paused; }
    bool IsPaused() const { return IsUnderWay() && _channel.Paused; }
    /// Playing or paused: there is more of the clip to come.
    bool IsUnderWay() const;

private:
    Mixer& _mixer;
    Mixer::Channel& _channel;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
};

} // namespace Tarnwick::Engine
