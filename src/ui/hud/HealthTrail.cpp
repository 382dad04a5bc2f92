/*
 * Turns successive health readings into the motion of a bar. Step compares the reading with the
 * last one to start a drain or a flash, eases the fill, and then lets the drain follow it.
 */
#include "ui/hud/HealthTrail.h"

#include <utility>

namespace Tarnwick::UI {

namespace {

constexpr float DrainHoldSeconds = 0.14f;

// Smaller changes of health go unremarked.
constexpr float LeastHit = 2.0f;
constexpr float LeastGain = 0.01f;
constexpr float LeastFlashingGain = 1.0f;

constexpr float FullFlashShare = 0.08f;
constexpr float FlashFadePerSecond = 1.25f;
constexpr float Imperceptible = 0.002f;

} // namespace

void DrainTrail::NoteHit(float fractionBefore) {
    _hold.Start(DrainHoldSeconds);
    // A second hit restarts the hold, and the max keeps it from shortening a trail that is still
    // running down.
    _fraction = std::max(_fraction, fractionBefore);
}

void DrainTrail::Follow(float fill, float dt) {
    if (_fraction <= fill) {
        _fraction = fill;
    } else if (_hold.IsRunning()) {
        _hold.Tick(dt);
    } else {
        _fraction = MoveTowards(_fraction, fill, _fallPerSecond * dt);
    }
}

float HealthTrail::Step(const HealthReading& health, float dt) {
    // The first step has no earlier health, so its change is zero and nothing drains or flashes.
    const float before = std::exchange(_lastHp, health.Hp).value_or(health.Hp);
    const float change = health.Hp - before;
    if (change < -LeastHit) {
        _drain.NoteHit(Clamp01(before / health.Max));
    } else if (change > LeastFlashingGain) {
        // A heal of 4 on 100 is half of the 8% share and adds half of the full flash.
        _healFlash = Clamp01(_healFlash + _tuning.FullFlash * Clamp01(change / (FullFlashShare * health.Max)));
    }

    _displayed = Lerp(_displayed, health.HpFraction(), _tuning.EaseRate * dt);
    // Easing alone would only creep closer, so the last small step is a snap.
    if (std::abs(_displayed - health.HpFraction()) < Imperceptible) {
        _displayed = health.HpFraction();
    }
    _drain.Follow(_displayed, dt);
    _healFlash = IsFlashing() ? std::max(0.0f, _healFlash - FlashFadePerSecond * dt) : 0.0f;
    return change > LeastGain ? change : 0.0f;
}

bool HealthTrail::IsFlashing() const {
    return _healFlash > Imperceptible;
}

} // namespace Tarnwick::UI
