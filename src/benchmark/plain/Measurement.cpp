/*
 * Times the benchmark in two coroutines that read the engine's real-time clock. The warm-up lets
 * frames pass and notes how many it took; the measuring coroutine then sends one sampler through
 * several timed runs, one sample per frame, and has it fill the same report at the end. Both work
 * across frames through co_await, so the run and the report handed in must outlive them.
 */
#include "benchmark/plain/Measurement.h"

#include "base/Log.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/plain/FrameSampler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Tarnwick::Game {
namespace {

constexpr float SecondsBetweenRuns = 0.5f;

class Stopwatch {
public:
    explicit Stopwatch(const Engine::Time& time) : _time(time), _start(time.RealSeconds()) {}

    float Seconds() const { return static_cast<float>(_time.RealSeconds() - _start); }
    void Restart() { _start = _time.RealSeconds(); }

private:
    const Engine::Time& _time;
    double _start;
};

/// Steps before everything else, and so knows how long the frame has been under way.
class FrameClock final : public Engine::Component {
public:
    explicit FrameClock(Engine::SceneObject& object) : Component(object, std::numeric_limits<int>::min()) {}

    float Milliseconds() const { return _stopwatch.Seconds() * 1000.0f; }

private:
    void Update() override { _stopwatch.Restart(); }

    Stopwatch _stopwatch{GetTime()};
};

Engine::Routine MeasureOneRun(const BenchmarkRun& run, const FrameClock& clock, FrameSampler& sampler) {
    const Engine::Time& time = run.Context.Time;
    const Stopwatch stopwatch(time);
    // The time is checked before a frame, so the frame that crosses the limit still counts and the
    // run ends a little late. That is why EndRun gets the real length and not the configured one.
    while (stopwatch.Seconds() < run.Config.MeasureSeconds) {
        // The first wait brings a new frame, in which the clock restarts; the second lets that
        // frame's work finish before it is read.
        co_await Engine::NextFrame();
        co_await Engine::EndOfFrame();
        sampler.Add({.FrameMs = time.UnscaledDeltaTime() * 1000.0f,
                     .CpuMs = clock.Milliseconds(),
                     .Render = run.Context.Render.Stats});
    }
    const RunMetrics& metrics = sampler.EndRun(stopwatch.Seconds());
    Log::Info("[QuarnBenchmark] Run {}/{} ({:.2f}s, {} frames): AvgFPS={:.1f}, AvgMs={:.3f}, P99Ms={:.3f}",
              metrics.runIndex, run.Config.Repetitions, metrics.durationSeconds, metrics.frameCount, metrics.avgFps,
              metrics.avgFrameMs, metrics.p99FrameMs);
}

} // namespace

Engine::Routine WarmUp(const BenchmarkRun& run, PerfReport& report) {
    const Stopwatch stopwatch(run.Context.Time);
    int frames = 0;
    // Both limits must be met. With 60 frames and 2 seconds asked for, 20 fps stops at 60 frames
    // after 3 seconds, and 120 fps goes on to 240 frames.
    for (; frames < run.Config.MinWarmupFrames || stopwatch.Seconds() < run.Config.WarmupSeconds; ++frames) {
        co_await Engine::NextFrame();
    }
    report.warmupFrames = frames;
    report.warmupSeconds = stopwatch.Seconds();
}

Engine::Routine MeasurePerformanceMultiRunCoroutine(const BenchmarkRun& run, PerfReport& report) {
    auto& clock = run.Scene.CreateObject("FrameClock").AddComponent<FrameClock>();
    FrameSampler sampler;
    for (int index = 0; index < run.Config.Repetitions; ++index) {
        const Stopwatch gap(run.Context.Time);
        // The pause separates runs, so the first starts without one.
        while (index > 0 && gap.Seconds() < SecondsBetweenRuns) {
            co_await Engine::NextFrame();
        }
        co_await MeasureOneRun(run, clock, sampler);
    }
    // The reference is dead after this, which is fine once the last run has been awaited; the
    // sampler keeps its own figures.
    clock.Object().Destroy();
    sampler.Summarize(report);
}

} // namespace Tarnwick::Game
