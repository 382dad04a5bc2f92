#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace Tarnwick::Bake {

/// Shares one thread limit between the recipes and the loops inside them, so that the last long recipe of a bake
/// picks up the threads that the finished ones leave behind.
class Workers {
public:
    explicit Workers(int threadLimit) : _spare(threadLimit - 1) {}

    /// Returns when every index is done. If any throws, the rest are abandoned and the first error is rethrown.
    void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    bool TryHire();

    std::atomic<int> _spare;
};

} // namespace Tarnwick::Bake
