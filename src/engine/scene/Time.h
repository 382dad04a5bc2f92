#pragma once

#include <chrono>
#include <cstdint>

namespace Tarnwick::Engine {

/// The frame's times, latched when it begins: a pause taken in mid-frame shows from the next frame on.
class Time {
public:
    /// A slow frame advances the game by no more than this, so that nothing jumps through a wall.
    static constexpr float MaxFrameSeconds = 0.1f;

    explicit Time(std::uint32_t startTickCount = 0) : _startTickCount(startTickCount) {}

    /// Seconds of game time in this frame; 0 while paused.
    float DeltaTime() const { return _deltaTime; }
    /// Seconds that the last frame took, whatever the time scale.
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// The game clock: the sum of `DeltaTime`.
    double Now() const { return _now; }
    /// The sum of `UnscaledDeltaTime`.
    double UnscaledNow() const { return _unscaledNow; }
    /// Wall-clock seconds since start-up. The only reading here that is not latched.
    double RealSeconds() const;
    /// 1 during the first frame.
    std::int64_t FrameCount() const { return _frameCount; }
    /// A millisecond count for seeding generators. It repeats from run to run when the runtime is given a seed.
    std::uint32_t TickCount() const;

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    /// While above 0, every frame counts as exactly 1 / rate seconds, however long it took.
    int CaptureRate() const { return _captureRate; }
    /// Starting a capture moves both clocks and the frame count on to the next whole `CaptureEpochSeconds` and
    /// `CaptureEpochFrames`, and the rest of the frame under way steps as a captured one. How long the game ran before
    /// depends on the machine; from here on, nothing does, so an effect whose phase follows the clock looks the same
    /// in every run of a capture.
    void SetCaptureRate(int framesPerSecond);

    static constexpr double CaptureEpochSeconds = 2048.0;
    static constexpr std::int64_t CaptureEpochFrames = 65536;

    void BeginFrame(float measuredSeconds);

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::uint32_t _startTickCount;
    double _now = 0.0;
    double _unscaledNow = 0.0;
    std::int64_t _frameCount = 0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    int _captureRate = 0;
};

} // namespace Tarnwick::Engine
