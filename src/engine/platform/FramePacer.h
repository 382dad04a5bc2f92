#pragma once

#include <chrono>

namespace Tarnwick::Engine {

/// Measures frames by the wall clock, and holds them back to a frame rate.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the last call. A limit of 0 or less is none.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace Tarnwick::Engine
