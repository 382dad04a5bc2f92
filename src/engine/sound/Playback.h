#pragma once

#include "engine/sound/ClipReader.h"

#include <atomic>
#include <optional>

namespace Tarnwick::Engine {

struct StereoGain {
    float Left = 0.0f;
    float Right = 0.0f;

    bool operator==(const StereoGain&) const = default;
};

/// One block of the mixer's output in the making.
struct MixBlock {
    std::int64_t FirstFrame = 0; ///< On the audio clock.
    std::int64_t Frames = 0;
    std::span<float> Output;  ///< Interleaved stereo to add to; empty when time passes unheard.
    std::span<float> Scratch; ///< Room for `ClipReader::MaxReadFrames` stereo frames.
};

/// One playing of one clip. The main thread makes it, asks `HasEnded` and frees it; the rest is the audio thread's.
class Playback {
public:
    Playback(std::shared_ptr<const AudioClip> clip, bool loop, std::int64_t startFrame);

    bool HasEnded() const { return _ended.load(std::memory_order_relaxed); }

    /// Adds this block's stretch of the clip, gliding from the last block's gain to `gain`.
    void Mix(const MixBlock& block, StereoGain gain, float pitch);
    /// Glides to silence within the block, so that stopping does not click, and then holds its place.
    void FadeOut(const MixBlock& block);

private:
    void Resample(const MixBlock& block, std::int64_t frames, StereoGain from, StereoGain to);

    ClipReader _reader;
    std::int64_t _startFrame;
    double _position = 0.0; ///< In frames of the clip; keeps growing through loops.
    double _step = 1.0;     ///< Clip frames for each output frame.
    float _pitch = 1.0f;
    std::optional<StereoGain> _gain; ///< Unset before the first block, which must not soften the attack with a ramp.
    std::atomic<bool> _ended = false;
};

} // namespace Tarnwick::Engine
