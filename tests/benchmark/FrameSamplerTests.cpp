/*
 * Feeds hand-made frames to the sampler and checks the arithmetic of its report. Frames are added,
 * EndRun closes them into a run and returns that run's figures, and Summarize then fills the
 * report from the closed runs, so the tests call them in that order. The functions for ranks,
 * spread and mean are tested on their own first.
 */
#include "benchmark/plain/FrameSampler.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

// CPU time is set equal to frame time; a GPU time of zero stands for a frame without GPU timing.
FrameSample Frame(float milliseconds, float gpuMilliseconds = 0.0f) {
    FrameSample sample{.FrameMs = milliseconds, .CpuMs = milliseconds};
    sample.Render.GpuMilliseconds = gpuMilliseconds;
    sample.Render.DrawCalls = 10;
    return sample;
}

TEST(FrameSampler, TakesRanksAndDeviationsAsTheReportDefinesThem) {
    const std::vector<float> sorted{1.0f, 5.0f, 9.0f};
    EXPECT_EQ(Percentile(sorted, 0.5f), 5.0f);
    // The rank is rounded down and nothing is interpolated: 0.99 of the last index, 2, is 1.98, so
    // index 1 is taken.
    EXPECT_EQ(Percentile(sorted, 0.99f), 5.0f);
    EXPECT_EQ(Percentile(sorted, 1.0f), 9.0f);
    EXPECT_EQ(Percentile(std::vector{4.0f}, 0.3f), 4.0f);
    EXPECT_EQ(Percentile({}, 0.5f), 0.0f);
    EXPECT_EQ(StdDev(std::vector{2.0f}, 2.0f), 0.0f);
    // The squares are divided by the count: (1 + 1) / 2 gives 1, where dividing by the count less
    // one would give 1.41.
    EXPECT_EQ(StdDev(std::vector{2.0f, 4.0f}, 3.0f), 1.0f);
    EXPECT_EQ(Average({}), 0.0f);
}

TEST(FrameSampler, LeavesHitchesAndEmptyRunsOutOfTheFigures) {
    FrameSampler sampler;
    for (const float milliseconds : {20.0f, 10.0f, 600.0f, 0.005f}) {
        sampler.Add(Frame(milliseconds));
    }
    const RunMetrics first = sampler.EndRun(1.0f);
    EXPECT_EQ(first.frameCount, 2);
    EXPECT_EQ(first.avgFrameMs, 15.0f);
    EXPECT_EQ(first.maxFrameMs, 20.0f);
    sampler.Add(Frame(700.0f));
    EXPECT_EQ(sampler.EndRun(1.0f).avgFps, 0.0f);

    PerfReport report;
    sampler.Summarize(report);
    ASSERT_EQ(report.runs.size(), 2U);
    EXPECT_EQ(report.runs[1].runIndex, 2);
    EXPECT_EQ(report.measuredFrames, 2);
    EXPECT_EQ(report.minFrameMs, 10.0f);
    EXPECT_EQ(report.maxFrameMs, 20.0f);
    // The mean is taken over runs, and the empty one counts as 0: (66.7 + 0) / 2 is 33.3. The
    // frame and draw-call figures come from the two kept frames instead.
    EXPECT_FLOAT_EQ(report.avgFps, (1000.0f / 15.0f) / 2.0f);
    EXPECT_EQ(report.avgDrawCalls, 10.0f);
}

TEST(FrameSampler, SaysOnlyThatGpuTimingIsUnavailableWithoutIt) {
    FrameSampler withoutGpu;
    withoutGpu.Add(Frame(16.0f));
    withoutGpu.EndRun(1.0f);
    PerfReport report;
    withoutGpu.Summarize(report);
    EXPECT_FALSE(report.gpuTimingSupported);
    EXPECT_EQ(report.gpuTimingNote, "GPU timing is unavailable.");
    EXPECT_EQ(report.avgGpuFrameMs, 0.0f);
    EXPECT_EQ(report.stddevFps, 0.0f);
    EXPECT_EQ(report.avgCpuFrameMs, 16.0f);

    FrameSampler withGpu;
    withGpu.Add(Frame(16.0f, 12.0f));
    withGpu.EndRun(1.0f);
    PerfReport timed;
    withGpu.Summarize(timed);
    EXPECT_TRUE(timed.gpuTimingSupported);
    EXPECT_THAT(timed.gpuTimingNote, testing::HasSubstr("(1 GPU samples)"));
    EXPECT_EQ(timed.p99GpuFrameMs, 12.0f);
}

} // namespace
} // namespace Tarnwick::Game
