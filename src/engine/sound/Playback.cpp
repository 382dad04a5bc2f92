/*
 * Plays one clip into the mixer's blocks at a variable speed and with gliding gain. Mix works out
 * how much of the block falls after the start, has Resample add that stretch, and then moves the
 * position on; FadeOut is a Mix towards zero gain. The position advances even when there is no
 * output, so a clip keeps time and ends while unheard.
 */
#include "engine/sound/Playback.h"

#include "engine/sound/Mixer.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Engine {
namespace {

// Cubic interpolation looks one frame back and two ahead; one more allows for rounding in the position.
constexpr std::int64_t FramesBehind = 1;
constexpr std::int64_t FramesAhead = 3;
constexpr double MaxStep = 15.0;
// The largest step needs 15 * 256 + 1 + 3 + 1 = 3845 frames, which fits the 4096 that one read
// allows.
static_assert(MaxStep * Mixer::BlockFrames + FramesBehind + FramesAhead + 1 <= ClipReader::MaxReadFrames);

float CatmullRom(float a, float b, float c, float d, float t) {
    // The curve gives b at t = 0 and c at t = 1; a and d only shape the slope. It can overshoot:
    // 0, 1, 1, 0 gives 1.125 halfway.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// `sampleAt(frame, channel)` gives the source for each frame of `output`.
template <int Channels, typename Source>
void AddRamped(std::span<float> output, StereoGain from, StereoGain to, Source sampleAt) {
    const int frames = static_cast<int>(output.size() / 2);
    const float leftSlope = (to.Left - from.Left) / static_cast<float>(frames);
    const float rightSlope = (to.Right - from.Right) / static_cast<float>(frames);
    float* out = output.data();
    for (int frame = 0; frame < frames; ++frame) {
        const float left = sampleAt(frame, 0);
        const float right = Channels == 2 ? sampleAt(frame, 1) : left;
        // The last frame lands on the target gain, which is where the next block's ramp sets out
        // from.
        out[2 * frame] += left * (from.Left + leftSlope * static_cast<float>(frame + 1));
        out[2 * frame + 1] += right * (from.Right + rightSlope * static_cast<float>(frame + 1));
    }
}

template <int Channels>
void AddResampled(std::span<float> output, const float* source, float phase, float step, StereoGain from,
                  StereoGain to) {
    // At normal speed on a whole frame the curve would return the source sample itself, so the
    // interpolation is skipped.
    if (phase == 0.0f && step == 1.0f) {
        AddRamped<Channels>(output, from, to, [=](int frame, int channel) {
            return source[(frame + FramesBehind) * Channels + channel];
        });
        return;
    }
    AddRamped<Channels>(output, from, to, [=](int frame, int channel) {
        const float position = phase + step * static_cast<float>(frame);
        const int whole = static_cast<int>(position);
        // The source begins one frame before the position, so the tap at `whole` is already the
        // frame behind.
        const float* taps = source + whole * Channels + channel;
        return CatmullRom(taps[0], taps[Channels], taps[2 * Channels], taps[3 * Channels],
                          position - static_cast<float>(whole));
    });
}

} // namespace

// An empty clip has ended from the outset, which also keeps the reader from dividing by its length
// of zero.
Playback::Playback(std::shared_ptr<const AudioClip> clip, bool loop, std::int64_t startFrame)
    : _reader(std::move(clip), loop), _startFrame(startFrame), _ended(_reader.Clip().SampleCount() == 0) {}

void Playback::Mix(const MixBlock& block, StereoGain gain, float pitch) {
    // With a block at frames 1000 to 1255 and a start at 1100, 156 frames remain. A start still
    // ahead gives zero or less, and one long past gives the full block.
    const std::int64_t frames = std::min(block.Frames, block.FirstFrame + block.Frames - _startFrame);
    if (frames <= 0 || HasEnded()) {
        return;
    }

    const AudioClip& clip = _reader.Clip();
    _pitch = pitch;
    _step = std::min(static_cast<double>(pitch) * clip.Frequency() / Mixer::Frequency, MaxStep);
    if (!block.Output.empty()) {
        Resample(block, frames, _gain.value_or(gain), gain);
    }
    _gain = gain;
    _position += _step * static_cast<double>(frames);
    if (!_reader.Loops() && _position >= static_cast<double>(clip.SampleCount())) {
        _ended.store(true, std::memory_order_relaxed);
    }
}

void Playback::FadeOut(const MixBlock& block) {
    // The first call ramps down and leaves the gain at zero, so further calls do nothing and the
    // position holds. A playback that has not begun has no gain and stays put too.
    if (_gain.value_or(StereoGain{}) != StereoGain{}) {
        Mix(block, {}, _pitch);
    }
}

void Playback::Resample(const MixBlock& block, std::int64_t frames, StereoGain from, StereoGain to) {
    const auto whole = static_cast<std::int64_t>(_position);
    const double phase = _position - static_cast<double>(whole);
    // With phase 0.5, step 1.5 and 256 frames, the last position is 0.5 + 1.5 * 255 = 383, so 384
    // frames are covered and 388 are read.
    const auto covered = static_cast<std::int64_t>(phase + _step * static_cast<double>(frames - 1)) + 1;

    const int channels = _reader.Clip().Channels();
    const auto source =
        block.Scratch.first(static_cast<std::size_t>((FramesBehind + covered + FramesAhead) * channels));
    _reader.Read(whole - FramesBehind, source);

    // A scheduled start may fall inside the block, which leaves only its end to fill.
    const auto output = block.Output.last(static_cast<std::size_t>(frames * 2));
    const auto add = channels == 2 ? AddResampled<2> : AddResampled<1>;
    add(output, source.data(), static_cast<float>(phase), static_cast<float>(_step), from, to);
}

} // namespace Tarnwick::Engine
