#pragma once

#include "core/Countdown.h"

namespace Tarnwick::Core {
class RunTimeController;
}

namespace Tarnwick::Game {

/// Spaces hitstops out, so that a burst of kills does not turn into a stutter.
class HitstopGate {
public:
    explicit HitstopGate(Core::RunTimeController& time) : _time(time) {}

    void Request(float seconds);
    /// Runs on unscaled time: a hitstop must not lengthen its own spacing.
    void Tick(float unscaledDt) { _spacing.Tick(unscaledDt); }
    void Reset() { _spacing.Stop(); }

private:
    static constexpr float SpacingSeconds = 0.18f;

    Core::RunTimeController& _time;
    Core::Countdown _spacing;
};

} // namespace Tarnwick::Game
