/*
 * Replaces the program's global operator new and delete, so that each call raises a tally of its
 * own thread. A counter keeps the tally found at its construction and reports the difference, so
 * several can overlap without a reset.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t allocations = 0;
}

// The standard library's default array and nothrow forms end up here and are counted too, but the
// over-aligned ones are not.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a size of zero with null, which would be taken for a lack of memory, so
    // one byte is asked for instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Tarnwick::Bench {

AllocationCounter::AllocationCounter() : _atStart(allocations) {}

std::uint64_t AllocationCounter::Count() const {
    return allocations - _atStart;
}

void AllocationCounter::Report(benchmark::State& state) const {
    const auto count = static_cast<double>(Count());
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

} // namespace Tarnwick::Bench
