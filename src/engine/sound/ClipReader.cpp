/*
 * Turns a clip into frames numbered onward from 0, copied from samples in memory or decoded from a
 * stream into a ring. Read clears its output and then fills it run by run; Contiguous finds each
 * run and, for a stream, first has DecodeUpTo bring the ring up to date. Frame numbers keep
 * counting through loops, and a remainder turns them into places in the clip or the ring.
 */
#include "engine/sound/ClipReader.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Engine {
namespace {

template <typename Sample>
std::span<Sample> Frames(std::span<Sample> samples, int channels, std::int64_t first, std::int64_t count) {
    return samples.subspan(static_cast<std::size_t>(first * channels), static_cast<std::size_t>(count * channels));
}

} // namespace

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clip, bool loop) : _clip(std::move(clip)), _loop(loop) {
    if (_clip->IsStreamed()) {
        _stream.emplace(_clip->Ogg(), _clip->Channels());
        _ring.resize(static_cast<std::size_t>(MaxReadFrames * _clip->Channels()));
    } else {
        _resident = _clip->Samples();
    }
}

void ClipReader::Read(std::int64_t firstFrame, std::span<float> samples) {
    const int channels = _clip->Channels();
    const std::int64_t endFrame = firstFrame + std::ssize(samples) / channels;
    const std::int64_t audibleEnd = _loop ? endFrame : std::min(endFrame, _clip->SampleCount());

    std::ranges::fill(samples, 0.0f);
    for (std::int64_t frame = std::max<std::int64_t>(firstFrame, 0); frame < audibleEnd;) {
        const std::span<const float> run = Contiguous(frame, audibleEnd - frame);
        std::ranges::copy(run, samples.begin() + (frame - firstFrame) * channels);
        frame += std::ssize(run) / channels;
    }
}

std::span<const float> ClipReader::Contiguous(std::int64_t frame, std::int64_t wanted) {
    if (!_stream) {
        // The remainder needs a clip with at least one frame; Playback treats an empty clip as
        // ended and never reads it.
        const std::int64_t first = frame % _clip->SampleCount();
        return Frames(_resident, _clip->Channels(), first, std::min(wanted, _clip->SampleCount() - first));
    }
    DecodeUpTo(frame + wanted);
    // If 300 frames are wanted from frame 4000, this gives the 96 up to the ring's end, and the
    // next call gives the other 204 from its start.
    const std::int64_t first = frame % MaxReadFrames;
    return Frames(std::span(_ring), _clip->Channels(), first, std::min(wanted, MaxReadFrames - first));
}

void ClipReader::DecodeUpTo(std::int64_t endFrame) {
    while (_decodedFrames < endFrame) {
        const std::int64_t inClip = _decodedFrames % _clip->SampleCount();
        const std::int64_t inRing = _decodedFrames % MaxReadFrames;
        // A new decoder already stands at the start, so only later passes rewind. The count below
        // stops at the clip's end, so a seam is not decoded across.
        if (inClip == 0 && _decodedFrames > 0) {
            _stream->Rewind();
        }
        const std::int64_t count =
            std::min({endFrame - _decodedFrames, MaxReadFrames - inRing, _clip->SampleCount() - inClip});
        _stream->Decode(Frames(std::span(_ring), _clip->Channels(), inRing, count));
        _decodedFrames += count;
    }
}

} // namespace Tarnwick::Engine
