/*
 * Runs a loop on the calling thread and on extra ones taken from a shared count of places. The
 * threads draw indices from one atomic counter, and the caller tries to hire again after each of
 * its own.
 */
#include "bake/driver/Workers.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Tarnwick::Bake {

void Workers::ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr firstError;
    std::once_flag failed;

    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            work(index);
        } catch (...) {
            std::call_once(failed, [&] { firstError = std::current_exception(); });
            // Ends the other threads at their next draw; work already begun runs on.
            next = count;
        }
        return true;
    };

    std::vector<std::jthread> hired;
    do {
        for (std::size_t waiting = next + 1; waiting < count && TryHire(); ++waiting) {
            hired.emplace_back([&] {
                while (runNext()) {
                }
                ++_spare;
            });
        }
    } while (runNext());

    // Lend out this thread's place while it only waits.
    ++_spare;
    // Joins the threads, so that their captured locals outlive them and firstError is settled.
    hired.clear();
    --_spare;

    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

bool Workers::TryHire() {
    int spare = _spare;
    while (spare > 0) {
        if (_spare.compare_exchange_weak(spare, spare - 1)) {
            return true;
        }
    }
    return false;
}

} // namespace Tarnwick::Bake
