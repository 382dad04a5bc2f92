#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Tarnwick::Engine {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due makes up for oversleeping, but never for a slow frame.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Tarnwick::Engine
