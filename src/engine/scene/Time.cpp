#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Engine {

double Time::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

std::uint32_t Time::TickCount() const {
    return _startTickCount + static_cast<std::uint32_t>(static_cast<std::uint64_t>(_unscaledNow * 1000.0));
}

void Time::SetTimeScale(float scale) {
    _timeScale = std::max(0.0f, scale);
}

void Time::SetCaptureRate(int framesPerSecond) {
    const bool starts = _captureRate <= 0 && framesPerSecond > 0;
    _captureRate = framesPerSecond;
    if (!starts) {
        return;
    }
    const auto nextEpoch = [](double seconds) {
        return (std::floor(seconds / CaptureEpochSeconds) + 1.0) * CaptureEpochSeconds;
    };
    _now = nextEpoch(_now);
    _unscaledNow = nextEpoch(_unscaledNow);
    _frameCount = (_frameCount / CaptureEpochFrames + 1) * CaptureEpochFrames;
    // The frame under way was measured on the wall clock. What still steps in it steps as a captured frame, or the
    // first step of whatever a capture sets up would hang on how long that frame took.
    _unscaledDeltaTime = 1.0f / static_cast<float>(_captureRate);
    _deltaTime = _unscaledDeltaTime * _timeScale;
}

void Time::BeginFrame(float measuredSeconds) {
    const bool capturing = _captureRate > 0;
    _unscaledDeltaTime = capturing ? 1.0f / static_cast<float>(_captureRate) : measuredSeconds;
    _deltaTime = (capturing ? _unscaledDeltaTime : std::min(_unscaledDeltaTime, MaxFrameSeconds)) * _timeScale;
    _unscaledNow += static_cast<double>(_unscaledDeltaTime);
    _now += static_cast<double>(_deltaTime);
    ++_frameCount;
}

} // namespace Tarnwick::Engine
