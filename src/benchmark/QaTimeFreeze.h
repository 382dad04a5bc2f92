#pragma once

#include <optional>

namespace Tarnwick::Engine {
struct Context;
}

namespace Tarnwick::Game {

/// Pins the clock that every shader reads, and on request the game's clock too, until it is disabled or destroyed.
class QaTimeFreeze {
public:
    explicit QaTimeFreeze(const Engine::Context& context) : _context(context) {}
    ~QaTimeFreeze() { DisableQa0TimeFreeze(); }

    QaTimeFreeze(const QaTimeFreeze&) = delete;
    QaTimeFreeze& operator=(const QaTimeFreeze&) = delete;

    /// Calling it again moves the frozen time. Only disabling gives the time scale back.
    void EnableQa0TimeFreeze(float frozenTimeSec, bool freezeTimeScale);
    void DisableQa0TimeFreeze();

    bool IsQaTimeFreezeActive() const;

private:
    const Engine::Context& _context;
    std::optional<float> _savedTimeScale;
};

} // namespace Tarnwick::Game
