/*
 * Hands out slots for playbacks and empties them in two steps. Retire only marks a slot with a
 * block count; Collect destroys the playback once that count is reached, and Create can then fill
 * the slot again.
 */
#include "engine/sound/PlaybackPool.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Engine {

Playback& PlaybackPool::Create(std::shared_ptr<const AudioClip> clip, bool loop, std::int64_t startFrame) {
    const auto vacant = std::ranges::find_if(_slots, [](const Slot& slot) { return !slot.Held; });
    Slot& slot = vacant != _slots.end() ? *vacant : _slots.emplace_back();
    return slot.Held.emplace(std::move(clip), loop, startFrame);
}

void PlaybackPool::Retire(const Playback& playback, std::uint64_t safeAtBlock) {
    // The playback must still be held by this pool, as the search is taken to succeed.
    const auto holdsIt = [&](const Slot& slot) { return slot.Held && &*slot.Held == &playback; };
    std::ranges::find_if(_slots, holdsIt)->SafeAtBlock = safeAtBlock;
}

void PlaybackPool::Collect(std::uint64_t blocksDone) {
    for (Slot& slot : _slots) {
        if (slot.SafeAtBlock && *slot.SafeAtBlock <= blocksDone) {
            slot.Held.reset();
            slot.SafeAtBlock.reset();
        }
    }
}

} // namespace Tarnwick::Engine
