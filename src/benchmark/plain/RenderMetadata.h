#pragma once

namespace Tarnwick::Game {

class ArenaSet;
class BenchmarkRun;
struct PerfReport;

/// Describes what was measured: the options, the machine, the renderer's settings as they stand, and the textures.
void PopulateStaticRenderMetadata(const BenchmarkRun& run, const ArenaSet& arena, PerfReport& report);

} // namespace Tarnwick::Game
