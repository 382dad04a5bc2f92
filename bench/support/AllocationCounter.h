#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Tarnwick::Bench {

/// Counts this thread's calls of operator new from construction on. Make one after warming up.
class AllocationCounter {
public:
    AllocationCounter();

    std::uint64_t Count() const;
    /// Publishes the count so far, per iteration, as the counter "allocations".
    void Report(benchmark::State& state) const;

private:
    std::uint64_t _atStart;
};

} // namespace Tarnwick::Bench
