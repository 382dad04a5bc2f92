#pragma once

#include "engine/sound/Playback.h"

#include <deque>
#include <optional>

namespace Tarnwick::Engine {

/// Where the mixer's playbacks live, so that starting a sound does not allocate. Main thread only.
class PlaybackPool {
public:
    /// The pool grows when more playbacks than `capacity` are alive or retiring at once. None ever moves.
    explicit PlaybackPool(std::size_t capacity) : _slots(capacity) {}

    Playback& Create(std::shared_ptr<const AudioClip> clip, bool loop, std::int64_t startFrame);
    /// The audio thread may go on fading it out until `safeAtBlock` blocks are done.
    void Retire(const Playback& playback, std::uint64_t safeAtBlock);
    /// Destroys the retired playbacks whose time has come.
    void Collect(std::uint64_t blocksDone);

private:
    struct Slot {
        std::optional<Playback> Held;
        std::optional<std::uint64_t> SafeAtBlock; ///< Set while it retires.
    };

    std::deque<Slot> _slots;
};

} // namespace Tarnwick::Engine
