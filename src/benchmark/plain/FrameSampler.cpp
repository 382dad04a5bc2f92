/*
 * Turns single frames into the figures of a performance report, in two stages. Frame times belong
 * to the present run: EndRun sorts them, boils them down to one RunMetrics and clears them for the
 * next run. GPU and CPU timings and render counters instead pile up over the whole session and are
 * worked out only in Summarize. Summarize therefore has to come after the last EndRun, or the
 * frame times still waiting are missing from the report.
 */
#include "benchmark/plain/FrameSampler.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace Tarnwick::Game {
namespace {

constexpr std::size_t ExpectedFrames = 4096;
constexpr float ShortestFrameMs = 0.01f;
constexpr float HitchMs = 500.0f;
/// Anything less means that the platform did not tell.
constexpr float ShortestTimingMs = 0.0001f;

// The guard keeps a run without frames, whose mean is 0, from dividing by zero; 16 ms gives 62.5.
float FramesPerSecond(float frameMs) {
    return frameMs > 0.001f ? 1000.0f / frameMs : 0.0f;
}

void AddTiming(std::vector<float>& timings, float milliseconds) {
    if (milliseconds > ShortestTimingMs) {
        timings.push_back(milliseconds);
    }
}

} // namespace

float Average(std::span<const float> values) {
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    return values.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(values.size()));
}

float StdDev(std::span<const float> values, float mean) {
    if (values.size() < 2) {
        return 0.0f;
    }
    double sum = 0.0;
    for (const float value : values) {
        const auto difference = static_cast<double>(value - mean);
        sum += difference * difference;
    }
    // Divides by the count itself: 10 and 14 around a mean of 12 give 8 / 2 = 4, and so 2.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(values.size())));
}

float Percentile(std::span<const float> sorted, float p) {
    if (sorted.empty()) {
        return 0.0f;
    }
    const int last = static_cast<int>(sorted.size()) - 1;
    // Needs ascending values. With ten of them `last` is 9, so a p of 0.95 gives 8.55, floored to
    // index 8, and 1.0 gives the largest.
    return sorted[static_cast<std::size_t>(Clamp(FloorToInt(static_cast<float>(last) * p), 0, last))];
}

FrameSampler::FrameSampler() {
    for (std::vector<float>* samples : {&_frameMs, &_gpuMs, &_cpuMs, &_mainMs, &_renderMs}) {
        samples->reserve(ExpectedFrames);
    }
}

// A frame left out of the frame times still adds its timings and counters, so the runs' frame
// counts can add up to less than the counters' Frames.
void FrameSampler::Add(const FrameSample& sample) {
    if (sample.FrameMs > ShortestFrameMs && sample.FrameMs < HitchMs) {
        _frameMs.push_back(sample.FrameMs);
    }
    const Engine::RenderStats& render = sample.Render;
    AddTiming(_gpuMs, render.GpuMilliseconds);
    AddTiming(_cpuMs, sample.CpuMs);
    // What remains of the CPU time after the render thread's share; a remainder of zero or less is
    // dropped by AddTiming.
    AddTiming(_mainMs, sample.CpuMs - render.CpuMilliseconds);
    AddTiming(_renderMs, render.CpuMilliseconds);

    _counters.SetPassCalls += render.MaterialBinds;
    _counters.DrawCalls += render.DrawCalls;
    _counters.Batches += render.Batches;
    _counters.Triangles += render.Triangles;
    _counters.ShadowCasters += render.ShadowCasters;
    ++_counters.Frames;
}

// Sorting first is what lets the 0.0 and 1.0 percentiles serve as minimum and maximum. The
// returned reference points into `_runs`, so the next call may invalidate it.
const RunMetrics& FrameSampler::EndRun(float durationSeconds) {
    std::ranges::sort(_frameMs);
    const float mean = Average(_frameMs);
    _runs.push_back({.runIndex = static_cast<int>(_runs.size()) + 1,
                     .durationSeconds = durationSeconds,
                     .frameCount = static_cast<int>(_frameMs.size()),
                     .avgFps = FramesPerSecond(mean),
                     .avgFrameMs = mean,
                     .medianFrameMs = Percentile(_frameMs, 0.5f),
                     .p95FrameMs = Percentile(_frameMs, 0.95f),
                     .p99FrameMs = Percentile(_frameMs, 0.99f),
                     .minFrameMs = Percentile(_frameMs, 0.0f),
                     .maxFrameMs = Percentile(_frameMs, 1.0f)});
    _frameMs.clear();
    return _runs.back();
}

void FrameSampler::Summarize(PerfReport& report) {
    SummarizeRuns(report);
    SummarizeTimings(report);
    SummarizeCounters(report);
}

// Runs weigh the same whatever their length, since the averages are taken over the runs' own
// figures and not over their frames.
void FrameSampler::SummarizeRuns(PerfReport& report) const {
    const auto column = [this](float RunMetrics::*figure) {
        std::vector<float> values(_runs.size());
        std::ranges::transform(_runs, values.begin(), figure);
        return values;
    };
    report.runs = _runs;
    report.avgFps = Average(column(&RunMetrics::avgFps));
    report.stddevFps = StdDev(column(&RunMetrics::avgFps), report.avgFps);
    report.avgFrameMs = Average(column(&RunMetrics::avgFrameMs));
    report.stddevFrameMs = StdDev(column(&RunMetrics::avgFrameMs), report.avgFrameMs);
    report.medianFrameMs = Average(column(&RunMetrics::medianFrameMs));
    report.p95FrameMs = Average(column(&RunMetrics::p95FrameMs));
    report.p99FrameMs = Average(column(&RunMetrics::p99FrameMs));
    // Follows from the averaged 99th percentile: 20 ms gives 50 frames per second.
    report.onePercentLowFps = FramesPerSecond(report.p99FrameMs);

    for (const RunMetrics& run : _runs) {
        // An empty run has 0 as its minimum and would pull the report's minimum down to 0. The
        // report must come in with measuredFrames at 0, as that marks the first run that counts.
        if (run.frameCount > 0) {
            const bool isFirst = report.measuredFrames == 0;
            report.minFrameMs = isFirst ? run.minFrameMs : std::min(report.minFrameMs, run.minFrameMs);
            report.maxFrameMs = std::max(report.maxFrameMs, run.maxFrameMs);
            report.measuredFrames += run.frameCount;
        }
    }
}

// Sorts in place for the percentiles, hence not const; `_mainMs` and `_renderMs` are only averaged
// and stay unsorted.
void FrameSampler::SummarizeTimings(PerfReport& report) {
    std::ranges::sort(_gpuMs);
    report.avgGpuFrameMs = Average(_gpuMs);
    report.stddevGpuFrameMs = StdDev(_gpuMs, report.avgGpuFrameMs);
    report.p95GpuFrameMs = Percentile(_gpuMs, 0.95f);
    report.p99GpuFrameMs = Percentile(_gpuMs, 0.99f);
    report.gpuTimingSupported = !_gpuMs.empty();
    report.gpuTimingNote = report.gpuTimingSupported
                               ? fmt::format("GPU and CPU frame timestamps are active ({} GPU samples).", _gpuMs.size())
                               : "GPU timing is unavailable.";

    std::ranges::sort(_cpuMs);
    report.avgCpuFrameMs = Average(_cpuMs);
    report.stddevCpuFrameMs = StdDev(_cpuMs, report.avgCpuFrameMs);
    report.p95CpuFrameMs = Percentile(_cpuMs, 0.95f);
    report.p99CpuFrameMs = Percentile(_cpuMs, 0.99f);
    report.avgCpuMainThreadMs = Average(_mainMs);
    report.avgCpuRenderThreadMs = Average(_renderMs);
}

void FrameSampler::SummarizeCounters(PerfReport& report) const {
    // Divides by at least 1, so that without frames the averages come out as 0.
    const auto perFrame = [frames = std::max<std::int64_t>(_counters.Frames, 1)](double sum) {
        return static_cast<float>(sum / static_cast<double>(frames));
    };
    report.avgSetPassCalls = perFrame(_counters.SetPassCalls);
    report.avgDrawCalls = perFrame(_counters.DrawCalls);
    report.avgBatches = perFrame(_counters.Batches);
    report.avgTriangles = perFrame(_counters.Triangles);
    report.avgShadowCasters = perFrame(_counters.ShadowCasters);
}

} // namespace Tarnwick::Game
