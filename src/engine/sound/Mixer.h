#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Tarnwick::Engine {

class Playback;
class PlaybackPool;
struct MixBlock;

/// Sums every `AudioSource` into one stereo stream and keeps the audio clock.
///
/// `Render` and `Skip` belong to the audio thread, everything else to the main thread. The two share nothing but
/// atomics: the main thread states what each channel should be playing and the audio thread catches up at its next
/// block, so it never waits, allocates or frees.
class Mixer {
public:
    static constexpr int Frequency = 44100;
    static constexpr std::size_t MaxSources = 64;
    /// Changes take effect between blocks of this many frames, and volumes glide across one.
    static constexpr std::int64_t BlockFrames = 256;

    /// Rewrites a block of interleaved output in place, on the audio thread.
    using OutputFilter = void (*)(std::span<float> samples);

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Seconds of sound mixed so far.
    double Clock() const;

    /// Freezes every source and the clock. Sources still report that they are playing.
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }

    /// Sets the last stage before the device; null for none.
    void SetOutputFilter(OutputFilter filter) { _filter = filter; }

    /// Fills `samples` with the next frames, as interleaved stereo.
    void Render(std::span<float> samples);
    /// Lets time pass as `Render` would, without the work of making sound.
    void Skip(std::int64_t frames);

private:
    friend class AudioSource;

    struct Channel {
        bool InUse = false; ///< Main thread only.

        std::atomic<Playback*> Wanted = nullptr;
        std::atomic<float> Volume = 1.0f;
        std::atomic<float> Pitch = 1.0f;
        std::atomic<float> Pan = 0.0f;
        std::atomic<bool> Paused = false;

        Playback* Sounding = nullptr; ///< Audio thread only.
    };

    Channel& ClaimChannel();
    /// Gives the channel a new playback from the pool, or none.
    void Replace(Channel& channel, Playback* playback);

    void Advance(std::int64_t frames, std::span<float> output);
    static void MixChannel(Channel& channel, const MixBlock& block);

    std::array<Channel, MaxSources> _channels;
    std::unique_ptr<PlaybackPool> _playbacks;

    std::atomic<std::int64_t> _clockFrames = 0;
    std::atomic<std::uint64_t> _blocksDone = 0;
    std::atomic<bool> _paused = false;
    std::atomic<OutputFilter> _filter = nullptr;

    bool _frozen = false; ///< The audio thread has faded out for the pause.
    std::vector<float> _scratch;
};

} // namespace Tarnwick::Engine
