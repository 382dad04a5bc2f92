#pragma once

#include <stdexcept>

namespace Tarnwick::Game {

/// Ends a pass that cannot go on. The runner logs "[QuarnBenchmark] <reason> — aborting." and exits with 1.
class BenchmarkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tarnwick::Game
