#pragma once

#include "engine/scene/Routine.h"

namespace Tarnwick::Game {

class BenchmarkRun;
struct PerfReport;

/// Lets frames pass until there have been both enough of them and enough seconds.
Engine::Routine WarmUp(const BenchmarkRun& run, PerfReport& report);
/// Measures whatever is on screen, by the wall clock, as often and as long as the options say.
Engine::Routine MeasurePerformanceMultiRunCoroutine(const BenchmarkRun& run, PerfReport& report);

} // namespace Tarnwick::Game
