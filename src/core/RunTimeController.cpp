/*
 * Combines pause tokens and a hitstop timer into one time scale, which Sync passes to the setter
 * after each accepted change. A pause outranks a hitstop, yet the hitstop's timer keeps running
 * down beneath it.
 */
#include "core/RunTimeController.h"

#include <utility>

namespace Tarnwick::Core {

namespace {
constexpr float MinHitstopScale = 0.01f;
constexpr float MaxHitstopScale = 0.5f;
} // namespace

RunTimeController::RunTimeController(TimeScaleSetter setTimeScale) : _setTimeScale(std::move(setTimeScale)) {}

float RunTimeController::EffectiveTimeScale() const {
    if (IsPaused()) {
        return 0.0f;
    }
    return _hitstop.IsRunning() ? _hitstopScale : 1.0f;
}

void RunTimeController::PushPause(std::string_view token) {
    if (token.empty()) {
        return;
    }
    // Holding each token once lets a single PopPause release it, however often it was pushed.
    if (std::ranges::find(_pauseTokens, token) == _pauseTokens.end()) {
        _pauseTokens.emplace_back(token);
    }
    Sync();
}

void RunTimeController::PopPause(std::string_view token) {
    if (token.empty()) {
        return;
    }
    std::erase(_pauseTokens, token);
    Sync();
}

void RunTimeController::ClearAllPauses() {
    _pauseTokens.clear();
    _hitstop.Stop();
    Sync();
}

void RunTimeController::TriggerHitstop(float durationSeconds, float scale) {
    if (durationSeconds <= 0.0f || IsPaused()) {
        return;
    }
    _hitstop.ExtendTo(durationSeconds);
    // The floor keeps a hitstop from freezing time outright; only a pause gives 0.
    _hitstopScale = std::clamp(scale, MinHitstopScale, MaxHitstopScale);
    Sync();
}

void RunTimeController::TickUnscaled(float unscaledDt) {
    if (_hitstop.IsRunning()) {
        // A negative step would lengthen the hitstop, because the countdown subtracts it.
        _hitstop.Tick(std::max(0.0f, unscaledDt));
        Sync();
    }
}

void RunTimeController::Sync() const {
    if (_setTimeScale) {
        _setTimeScale(EffectiveTimeScale());
    }
}

} // namespace Tarnwick::Core
