#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tarnwick::Core {

/// The priority queue of a search whose steps are cheap whole numbers: one list of cells per key, in a ring.
/// Pushing and popping take constant time, where a heap would spend most of the search on sifting.
class BucketQueue {
public:
    /// A key pushed must be less than this above the key last popped, and not below it.
    static constexpr int KeyRange = 64;

    struct Entry {
        int Cell;
        int Key;
    };

    /// `maxPushes` bounds the pushes between two calls of Restart.
    explicit BucketQueue(std::size_t maxPushes) : _nodes(maxPushes) { Restart(); }

    /// Empties the queue; keys start from 0 again.
    void Restart() {
        _heads.fill(None);
        _pushed = 0;
        _popped = 0;
        _key = 0;
    }

    bool IsEmpty() const { return _popped == _pushed; }

    void Push(int cell, int key) {
        std::uint32_t& head = Head(key);
        _nodes[_pushed] = {cell, head};
        head = _pushed++;
    }

    /// An entry with the lowest key. The queue must not be empty.
    Entry Pop() {
        while (Head(_key) == None) {
            ++_key;
        }
        const Node node = _nodes[Head(_key)];
        Head(_key) = node.Next;
        ++_popped;
        return {node.Cell, _key};
    }

private:
    static constexpr std::uint32_t None = UINT32_MAX;

    struct Node {
        int Cell;
        std::uint32_t Next;
    };

    std::uint32_t& Head(int key) { return _heads[static_cast<std::size_t>(key) % KeyRange]; }

    std::vector<Node> _nodes;
    std::array<std::uint32_t, KeyRange> _heads{};
    std::uint32_t _pushed = 0;
    std::uint32_t _popped = 0;
    int _key = 0;
};

} // namespace Tarnwick::Core
