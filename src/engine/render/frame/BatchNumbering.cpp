/*
 * Gives equal batch keys the same small number through a hash table that probes slot after slot,
 * with a full comparison to settle collisions.
 */
#include "engine/render/frame/BatchNumbering.h"

#include <bit>

namespace Tarnwick::Engine {

namespace {

std::size_t HashOf(const BatchKey& key) {
    constexpr std::uint64_t Mixer = 0x9e3779b97f4a7c15;
    std::uint64_t hash = key.Indices.First;
    for (const void* pointer : std::array<const void*, 3>{key.Surface, key.Geometry, key.Overrider}) {
        hash = (hash ^ std::hash<const void*>()(pointer)) * Mixer;
    }
    return hash >> 32U;
}

} // namespace

void BatchNumbering::Reset(std::size_t capacity) {
    _keys.clear();
    // A power of two lets a mask wrap the probe. With at most `capacity` keys over half the slots
    // stay empty, so every probe ends: 3 keys get 8 slots.
    _table.assign(std::bit_ceil(2 * capacity + 1), 0);
}

std::uint32_t BatchNumbering::NumberOf(const BatchKey& key) {
    for (std::size_t probe = HashOf(key);; ++probe) {
        std::uint32_t& entry = _table[probe & (_table.size() - 1)];
        if (entry == 0) {
            _keys.push_back(key);
            entry = static_cast<std::uint32_t>(_keys.size());
        }
        if (_keys[entry - 1] == key) {
            return entry - 1;
        }
    }
}

} // namespace Tarnwick::Engine
