/*
 * Mixes the channels block by block and hands replaced playbacks back to the pool. Render and Skip
 * both go through Advance, which has MixChannel bring each channel in line with what the main
 * thread wants, then moves the clock and counts the block. Replace relies on that count to know
 * when the audio thread has let go of an old playback.
 */
#include "engine/sound/Mixer.h"

#include "engine/sound/PlaybackPool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Engine {
namespace {

/// Panning only turns the far side down, so a centred sound has gain 1 in both ears.
StereoGain Balance(float volume, float pan) {
    // At volume 0.8 and pan 0.5 the left gain is 0.4 and the right stays 0.8.
    return {.Left = volume * std::min(1.0f - pan, 1.0f), .Right = volume * std::min(1.0f + pan, 1.0f)};
}

void Fade(std::span<float> samples, bool out) {
    const std::size_t frameCount = samples.size() / 2;
    const auto frames = static_cast<float>(frameCount);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // Counting from 1 makes the last frame reach the full fade, so a fade-out ends on exact
        // silence.
        const std::size_t frame = index / 2 + 1;
        const float progress = static_cast<float>(frame) / frames;
        samples[index] *= out ? 1.0f - progress : progress;
    }
}

} // namespace

Mixer::Mixer() : _playbacks(std::make_unique<PlaybackPool>(MaxSources)), _scratch(ClipReader::MaxReadFrames * 2) {}

Mixer::~Mixer() = default;

double Mixer::Clock() const {
    return static_cast<double>(_clockFrames.load()) / Frequency;
}

void Mixer::Render(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    for (std::span<float> rest = samples; rest.size() >= 2;) {
        const std::int64_t frames = std::min(std::ssize(rest) / 2, BlockFrames);
        const std::span<float> block = rest.first(static_cast<std::size_t>(frames * 2));
        Advance(frames, block);
        rest = rest.subspan(block.size());
    }
    // Loaded once, so that a change to null cannot fall between the test and the call.
    if (const OutputFilter filter = _filter) {
        filter(samples);
    }
}

void Mixer::Skip(std::int64_t frames) {
    // The whole stretch is one block, however long, because without output the scratch buffer is
    // not used.
    Advance(frames, {});
}

void Mixer::Advance(std::int64_t frames, std::span<float> output) {
    const bool paused = _paused;
    // While frozen, channels still take up what is wanted and blocks are still counted, so
    // replaced playbacks can be freed during a pause. The block that begins a pause is mixed once
    // more, to fade out.
    if (paused && (_frozen || output.empty())) {
        for (Channel& channel : _channels) {
            channel.Sounding = channel.Wanted;
        }
    } else {
        const MixBlock block{.FirstFrame = _clockFrames, .Frames = frames, .Output = output, .Scratch = _scratch};
        for (Channel& channel : _channels) {
            MixChannel(channel, block);
        }
        if (paused != _frozen) {
            Fade(output, paused);
        }
        _clockFrames += frames;
    }
    _frozen = paused;
    ++_blocksDone;
}

void Mixer::MixChannel(Channel& channel, const MixBlock& block) {
    Playback* const playback = channel.Wanted;
    Playback* const previous = std::exchange(channel.Sounding, playback);
    if (previous != nullptr && previous != playback) {
        previous->FadeOut(block);
    }
    if (playback == nullptr) {
        return;
    }
    if (channel.Paused) {
        playback->FadeOut(block);
    } else {
        playback->Mix(block, Balance(channel.Volume, channel.Pan), channel.Pitch);
    }
}

Mixer::Channel& Mixer::ClaimChannel() {
    const auto channel = std::ranges::find(_channels, false, &Channel::InUse);
    if (channel == _channels.end()) {
        throw std::length_error("more audio sources than the mixer has channels");
    }
    channel->InUse = true;
    return *channel;
}

void Mixer::Replace(Channel& channel, Playback* playback) {
    const Playback* const previous = channel.Wanted.exchange(playback);
    // Cleared after the exchange, or a paused old playback could sound again for a block. A new
    // one seen with the old flag has no gain yet, so FadeOut leaves it at its start.
    channel.Paused = false;

    // The block under way may have missed the change; the one after it lets go of the old playback for certain.
    const std::uint64_t blocksDone = _blocksDone;
    _playbacks->Collect(blocksDone);
    if (previous != nullptr) {
        // If 10 blocks were done at the exchange, the 11th may still play the old one and the 12th
        // fades it out, so it is free at 12. The count must be read after the exchange for this to
        // hold.
        _playbacks->Retire(*previous, blocksDone + 2);
    }
}

} // namespace Tarnwick::Engine
