#pragma once

#include "core/Countdown.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Core {

/// Decides how fast game time runs: not at all while anyone holds a pause token, slowly during a hitstop.
class RunTimeController {
public:
    static constexpr float DefaultHitstopScale = 0.05f;

    using TimeScaleSetter = std::function<void(float)>;

    /// `setTimeScale` hears of every change. Without one the controller only answers those who ask it.
    explicit RunTimeController(TimeScaleSetter setTimeScale = {});

    bool IsPaused() const { return !_pauseTokens.empty(); }
    bool IsInHitstop() const { return !IsPaused() && _hitstop.IsRunning(); }
    float EffectiveTimeScale() const;

    /// Tokens compare exactly, and one held twice is held once. An empty token is ignored.
    void PushPause(std::string_view token);
    void PopPause(std::string_view token);
    /// Also ends a hitstop.
    void ClearAllPauses();

    /// Ignored while paused. Never cuts a running hitstop short, but does replace its scale.
    void TriggerHitstop(float durationSeconds, float scale = DefaultHitstopScale);
    /// Call every frame, paused or not, or a hitstop never ends.
    void TickUnscaled(float unscaledDt);
    /// Hands the current scale to the setter.
    void Sync() const;

private:
    TimeScaleSetter _setTimeScale;
    std::vector<std::string> _pauseTokens;
    Countdown _hitstop;
    float _hitstopScale = DefaultHitstopScale;
};

} // namespace Tarnwick::Core
