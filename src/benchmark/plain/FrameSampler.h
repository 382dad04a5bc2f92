#pragma once

#include "benchmark/plain/PerfReport.h"
#include "engine/render/RenderWorld.h"

namespace Tarnwick::Game {

/// These three give 0 for an empty list.
float Average(std::span<const float> values);
/// Of the whole population, not of a sample of it.
float StdDev(std::span<const float> values, float mean);
/// The nearest lower rank, without interpolation.
float Percentile(std::span<const float> sorted, float p);

struct FrameSample {
    float FrameMs = 0.0f; ///< from one frame to the next
    float CpuMs = 0.0f;   ///< from the start of a frame until it was drawn
    Engine::RenderStats Render = {};
};

/// Collects what frames cost, run by run. Adding a frame only appends; the arithmetic waits for the end of the run.
class FrameSampler {
public:
    FrameSampler();

    /// A frame time of half a second or more is a hitch, and is left out.
    void Add(const FrameSample& sample);
    const RunMetrics& EndRun(float durationSeconds);

    /// Fills in every measured figure of the report.
    void Summarize(PerfReport& report);

private:
    struct CounterSums {
        double SetPassCalls = 0.0;
        double DrawCalls = 0.0;
        double Batches = 0.0;
        double Triangles = 0.0;
        double ShadowCasters = 0.0;
        std::int64_t Frames = 0;
    };

    void SummarizeRuns(PerfReport& report) const;
    void SummarizeTimings(PerfReport& report);
    void SummarizeCounters(PerfReport& report) const;

    std::vector<RunMetrics> _runs;
    std::vector<float> _frameMs; ///< of the present run only
    std::vector<float> _gpuMs;
    std::vector<float> _cpuMs;
    std::vector<float> _mainMs;
    std::vector<float> _renderMs;
    CounterSums _counters;
};

} // namespace Tarnwick::Game
