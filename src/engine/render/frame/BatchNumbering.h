#pragma once

#include "engine/render/frame/DrawBatch.h"

#include <vector>

namespace Tarnwick::Engine {

/// Numbers batch keys in the order they are first seen. Sorting by those numbers brings like things together and,
/// unlike sorting by address, draws the same picture on every run.
class BatchNumbering {
public:
    /// Forgets everything, and makes room for that many different keys.
    void Reset(std::size_t capacity);
    std::uint32_t NumberOf(const BatchKey& key);

private:
    std::vector<BatchKey> _keys;
    std::vector<std::uint32_t> _table; ///< open addressing; holds a key's number plus one
};

} // namespace Tarnwick::Engine
